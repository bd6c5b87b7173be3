/*
 * Maps record type codes to text for messages, with the label built on top of the name lookup, and
 * checks UTF-8 in two stages: a quick scan over the leading ASCII, then a decoding loop from the
 * first other byte on.
 */
#include "platform/serial/nrbf_text.h"

#include <cstring>

#include "platform/serial/nrbf_records.h"

namespace platform::nrbf {

const char* RecordName(uint8_t type) {
    switch (type) {
        case kSerializedStreamHeader:
            return "SerializationHeader";
        case kClassWithId:
            return "ClassWithId";
        case kSystemClassWithMembers:
            return "SystemClassWithMembers";
        case kClassWithMembers:
            return "ClassWithMembers";
        case kSystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case kClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case kBinaryObjectString:
            return "BinaryObjectString";
        case kBinaryArray:
            return "BinaryArray";
        case kMemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case kMemberReference:
            return "MemberReference";
        case kObjectNull:
            return "ObjectNull";
        case kMessageEnd:
            return "MessageEnd";
        case kBinaryLibrary:
            return "BinaryLibrary";
        case kObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case kObjectNullMultiple:
            return "ObjectNullMultiple";
        case kArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case kArraySingleObject:
            return "ArraySingleObject";
        case kArraySingleString:
            return "ArraySingleString";
        case kMethodCall:
            return "MethodCall";
        case kMethodReturn:
            return "MethodReturn";
        default:
            return nullptr;
    }
}

std::string RecordLabel(uint8_t type) {
    const char* name = RecordName(type);
    std::string hex = "0x";
    const char* digits = "0123456789ABCDEF";
    hex += digits[type >> 4];
    hex += digits[type & 15];
    // The name is tested first because std::string must not be built from a null pointer. The hex
    // has two digits even for small codes, so type 1 gives 0x01.
    return name ? std::string(name) + " (" + hex + ")" : "unknown record type " + hex;
}

bool ValidUtf8(const uint8_t* s, size_t n) {
    size_t i = 0;
    for (;;) {  // plain ASCII, eight bytes at a time
        while (i + 8 <= n) {
            // The copy through memcpy allows any alignment of s + i. The mask picks the top bit of
            // each of the eight bytes, so a single test finds a non-ASCII byte, and the byte loop
            // below walks up to it.
            uint64_t word;
            std::memcpy(&word, s + i, 8);
            if (word & 0x8080808080808080ull) break;
            i += 8;
        }
        while (i < n && s[i] < 0x80) ++i;
        if (i >= n || s[i] >= 0x80) break;
    }
    while (i < n) {
        uint8_t c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        uint32_t cp;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // n - i counts the lead byte too, so extra + 1 bytes are needed. E2 82 at the end of the
        // input has 2 left with extra at 2, and is refused before s[i + k] can read past the end.
        if (n - i <= static_cast<size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            uint8_t cc = s[i + k];
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The smallest code point allowed for each number of continuation bytes. C0 80 decodes to
        // 0, below 0x80, and is refused as overlong; E2 82 AC decodes to 0x20AC, not below 0x800,
        // and passes.
        static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace platform::nrbf
