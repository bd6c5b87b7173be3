// The reader's checks and names that do not depend on its state: record type names for messages
// and the UTF-8 check every string read passes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::nrbf {

// The record type's name, or null for a code the format does not define.
const char* RecordName(uint8_t type);
// "ClassWithId (0x01)", or "unknown record type 0x20".
std::string RecordLabel(uint8_t type);
// Whether `s` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool ValidUtf8(const uint8_t* s, size_t n);

}  // namespace platform::nrbf
