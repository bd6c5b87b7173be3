// Builds MS-NRBF byte streams by hand for reader tests: little-endian integers, length-prefixed
// strings and the common record heads.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace nrbf_test {

// Each call returns the object, so a record reads as one chain. Nothing checks the result, so
// tests can build broken streams too.
class Bytes {
  public:
    Bytes& U8(int v) {
        b.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    // Takes 64 bits so that 0x80000000 can be passed, and keeps the low 32, which read back as
    // -2147483648.
    Bytes& I32(int64_t v) {
        uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
        return *this;
    }
    Bytes& Raw(std::initializer_list<int> bytes) {
        for (int x : bytes) U8(x);
        return *this;
    }
    // The length goes out seven bits at a time, lowest first, with the top bit set while more
    // follow: 300 becomes AC 02.
    Bytes& Str(const std::string& s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            U8(static_cast<int>((n & 0x7F) | 0x80));
            n >>= 7;
        }
        U8(static_cast<int>(n));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Header(int root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Bytes& Library(int id, const std::string& name) { return U8(0x0C).I32(id).Str(name); }
    Bytes& String(int id, const std::string& s) { return U8(0x06).I32(id).Str(s); }
    Bytes& Ref(int id) { return U8(0x09).I32(id); }
    Bytes& End() { return U8(0x0B); }
    // ClassWithMembersAndTypes with Int32 members only.
    Bytes& IntClass(int id, const std::string& name, std::initializer_list<std::string> members,
                    int library) {
        // Names come first, then a kind byte per member, then a primitive code per member; the
        // caller appends the values.
        U8(0x05).I32(id).Str(name).I32(static_cast<int64_t>(members.size()));
        for (const auto& m : members) Str(m);
        for (size_t i = 0; i < members.size(); ++i) U8(0);
        for (size_t i = 0; i < members.size(); ++i) U8(8);
        return I32(library);
    }

    std::vector<uint8_t> b;
};

}  // namespace nrbf_test
