// The sound device of the window build: the audio backend interface over OpenAL. Each voice is an
// OpenAL source playing a buffer made from its clip (cached by clip id and version, 16-bit PCM);
// sources come from a fixed pool, and when all are busy a new voice takes the source of the least
// important one that is not more important than itself, else it stays silent (voice 0).
#pragma once
#include <memory>
#include <string>

#include "platform/media/audio_backend.h"

namespace platform::openal {

// Opens the default device. Null, with `why` saying so, when there is none.
std::unique_ptr<AudioBackend> OpenDevice(std::string& why);

// Installs the device as the game's audio backend; with no device prints one line on standard
// error and leaves the headless (silent) backend in place. Returns whether sound is on.
bool InstallOpenAl();

}  // namespace platform::openal
