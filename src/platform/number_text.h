// Floating-point numbers to and from text, with the contract of std::to_chars/std::from_chars:
// the shortest text that reads back as the same value ("0.1", "1e+20", "-0", "inf", "nan"), no
// locale, no leading blanks or '+'. Standard libraries that provide the floating-point overloads
// are used directly; older ones (the browser toolchain's libc++) get an equivalent built on the C
// library, so every build writes the same digits into logs and files.
#pragma once
#include <charconv>

namespace platform {

std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);

// The C-library forms, built everywhere so the native tests can hold them to the standard ones.
std::to_chars_result PortableToChars(char* first, char* last, float value);
std::to_chars_result PortableToChars(char* first, char* last, double value);
std::from_chars_result PortableFromChars(const char* first, const char* last, double& value);

}  // namespace platform
