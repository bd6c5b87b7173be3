// Record type codes of MS-NRBF (RecordTypeEnumeration), shared by the reader and the writer.
#pragma once
#include <cstdint>

namespace platform::nrbf {

// These values are the bytes that open each record in the stream, so changing one breaks
// compatibility with existing data, not just between reader and writer.
inline constexpr uint8_t kSerializedStreamHeader = 0x00;
inline constexpr uint8_t kClassWithId = 0x01;
// Codes 0x02 and 0x03 carry member names without types; the writer picks 0x04 or 0x05 instead.
inline constexpr uint8_t kSystemClassWithMembers = 0x02;
inline constexpr uint8_t kClassWithMembers = 0x03;
inline constexpr uint8_t kSystemClassWithMembersAndTypes = 0x04;
inline constexpr uint8_t kClassWithMembersAndTypes = 0x05;
inline constexpr uint8_t kBinaryObjectString = 0x06;
inline constexpr uint8_t kBinaryArray = 0x07;
inline constexpr uint8_t kMemberPrimitiveTyped = 0x08;
inline constexpr uint8_t kMemberReference = 0x09;
inline constexpr uint8_t kObjectNull = 0x0A;
inline constexpr uint8_t kMessageEnd = 0x0B;
inline constexpr uint8_t kBinaryLibrary = 0x0C;
// The run length here is one byte, so 255 nulls fit and 256 need kObjectNullMultiple with its
// four-byte count.
inline constexpr uint8_t kObjectNullMultiple256 = 0x0D;
inline constexpr uint8_t kObjectNullMultiple = 0x0E;
inline constexpr uint8_t kArraySinglePrimitive = 0x0F;
inline constexpr uint8_t kArraySingleObject = 0x10;
inline constexpr uint8_t kArraySingleString = 0x11;
inline constexpr uint8_t kMethodCall = 0x15;
inline constexpr uint8_t kMethodReturn = 0x16;

}  // namespace platform::nrbf
