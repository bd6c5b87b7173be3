// Pictures painted at build time. A build step builds every scene once, so that each painter has
// run, and writes what the picture registry then holds into a picture set; the game embeds the set
// and registers it before anything is painted, so a picture that content asks for by name is
// found (its pixels read only when a renderer first wants them) instead of painted at start-up.
//
// A set: "FSPICS01", a uint32 count, then for each picture a uint32 name length, int32 width and
// height, four floats of nine-slice border, the name, zero bytes to the next multiple of 4, and
// width * height * 4 pixel bytes (Bitmap::pixels()). Numbers as they lie in memory (little-endian
// on every machine the game is built for): the set is made and read by the same build.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/picture.h"

namespace platform {

// The set of `pictures` as bytes.
std::vector<uint8_t> MakePictureSet(const std::vector<Picture>& pictures);

// Registers every picture of the set at `data` (which must live as long as the process: the
// pixels stay where they are until drawn). False, registering nothing, when the bytes are not a
// whole set.
bool AddPictureSet(const uint8_t* data, size_t size);

}  // namespace platform
