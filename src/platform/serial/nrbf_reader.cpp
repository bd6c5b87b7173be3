/*
 * Parses a byte stream into a Graph in one forward pass. Run checks the size and the header, then
 * takes library and object records until the end marker; an object record reads its values through
 * ClassValues or ArrayValues, which come back to ObjectRecord for nested records. References may
 * point forward, so they are noted as fixups and turned into node indices after the last record.
 * Counts and lengths are checked against the limits before memory is allocated for them. The first
 * failure is kept in error_ and ends the reading.
 */
#include "platform/serial/nrbf_reader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>

#include "platform/serial/nrbf_records.h"

namespace platform::nrbf {
namespace {

// Returns null for a code outside the list; RecordLabel relies on that to word its message.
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

// Each half of the byte picks one hex digit: for 0x2A, 2 gives '2' and 10 gives 'A'. The code is
// shown even when the name is known.
std::string RecordLabel(uint8_t type) {
    const char* name = RecordName(type);
    std::string hex = "0x";
    const char* digits = "0123456789ABCDEF";
    hex += digits[type >> 4];
    hex += digits[type & 15];
    return name ? std::string(name) + " (" + hex + ")" : "unknown record type " + hex;
}

// Checks that `s` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool ValidUtf8(const uint8_t* s, size_t n) {
    size_t i = 0;
    for (;;) {  // plain ASCII, eight bytes at a time
        while (i + 8 <= n) {
            uint64_t word;
            std::memcpy(&word, s + i, 8);
            // The mask picks the top bit of each of the eight bytes, so the test works in either
            // byte order. A hit leaves the word to the byte-wise loop, which finds the exact
            // position.
            if (word & 0x8080808080808080ull) break;
            i += 8;
        }
        while (i < n && s[i] < 0x80) ++i;
        if (i >= n || s[i] >= 0x80) break;
    }
    // From the first non-ASCII byte on, characters are decoded one at a time, including any later
    // ASCII.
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
            // Reached by a continuation byte without a lead (0x80 to 0xBF) and by 0xF8 and above.
            return false;
        }
        // The lead byte and its continuation bytes must all fit: with 2 bytes left and extra 2,
        // three are needed, so the text is cut short.
        if (n - i <= static_cast<size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            uint8_t cc = s[i + k];
            if ((cc & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Smallest code point that needs that many extra bytes. C0 80 decodes to 0 with one extra
        // byte, below 0x80, and is refused as overlong.
        static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Object id to node. Writers number objects densely from 1, so small ids live in a vector and
// only stray large or negative ones go to a hash map.
class IdTable {
  public:
    // Marks an id with no node. It also fills the unused slots of the vector, so ids skipped by
    // the writer read as undefined.
    static constexpr NodeId kNone = ~NodeId{0};

    // Ids from 0 up to but not including the limit use the vector, the others the map. Find and
    // Add must split them by the same test, or an added id would not be found.
    explicit IdTable(size_t denseLimit) : limit_(denseLimit) {}

    NodeId Find(int32_t id) const {
        if (id >= 0 && static_cast<size_t>(id) < limit_)
            return static_cast<size_t>(id) < dense_.size() ? dense_[id] : kNone;
        auto it = sparse_.find(id);
        return it == sparse_.end() ? kNone : it->second;
    }
    // False when the id is taken already.
    bool Add(int32_t id, NodeId node) {
        if (id >= 0 && static_cast<size_t>(id) < limit_) {
            // Growing to at least double keeps ascending ids cheap: with 4 slots, id 4 asks for
            // max(5, 8) = 8. As ids here are below the limit, the vector stays under twice the
            // limit.
            if (static_cast<size_t>(id) >= dense_.size())
                dense_.resize(std::max<size_t>(static_cast<size_t>(id) + 1, dense_.size() * 2),
                              kNone);
            if (dense_[id] != kNone) return false;
            dense_[id] = node;
            return true;
        }
        // emplace leaves an existing entry as it is and reports false, which matches the duplicate
        // case above.
        return sparse_.emplace(id, node).second;
    }

  private:
    size_t limit_;
    std::vector<NodeId> dense_;
    std::unordered_map<int32_t, NodeId> sparse_;
};

// Holds the state of one parse. A parse method that returns false has already recorded the error,
// so callers just return false in turn.
class Reader {
  public:
    // The dense limit follows the input size: 100 bytes allow ids up to 101 in the vector, while
    // id 5000 goes to the map. A short input with a huge id therefore cannot force a huge table.
    Reader(std::span<const uint8_t> bytes, const Limits& limits)
        : data_(bytes.data()), size_(bytes.size()), limits_(limits), objects_(bytes.size() + 2) {}

    // Call once per Reader: success moves the graph out, and the position and tables are not
    // rewound.
    Result<Graph> Run() {
        if (size_ == 0) return Error{"the input is empty", 0};
        if (size_ > limits_.maxInputBytes)
            return Error{"the input is " + std::to_string(size_) +
                             " bytes, more than the limit of " +
                             std::to_string(limits_.maxInputBytes),
                         0};
        if (!Header()) return error_;
        // A rough guess of one node per 40 bytes, so 4000 bytes reserve 104 entries. Both vectors
        // still grow when it is too low.
        graph_.nodes.reserve(size_ / 40 + 4);
        fixups_.reserve(size_ / 40 + 4);
        for (;;) {
            if (pos_ >= size_) {
                Fail("the input ends before the MessageEnd record");
                return error_;
            }
            uint8_t type = data_[pos_];
            // The end marker is a single byte with no content; whatever follows it is reported as
            // an error below.
            if (type == kMessageEnd) {
                ++pos_;
                break;
            }
            if (type == kBinaryLibrary) {
                if (!Library()) return error_;
                continue;
            }
            // Nulls, references and typed primitives are valid only as a value inside an object or
            // array, so they are refused at the top level.
            if (!IsObjectRecord(type)) {
                Fail(RecordLabel(type) + " where an object record was expected");
                return error_;
            }
            // The node's index is not needed here, since ObjectRecord has entered it in the id
            // table.
            NodeId ignored;
            if (!ObjectRecord(0, &ignored)) return error_;
        }
        if (pos_ != size_) {
            Fail(std::to_string(size_ - pos_) + " unexpected bytes after the MessageEnd record");
            return error_;
        }
        // Runs only after the end marker, when every object id is known and each node has received
        // its values. Doing it earlier would fail on references to objects that come later in the
        // stream.
        for (const Fixup& f : fixups_) {
            NodeId target = objects_.Find(f.id);
            if (target == IdTable::kNone) {
                // The error points at the reference record itself, not at the end of the input
                // where the parse has stopped.
                error_ = Error{"reference to object " + std::to_string(f.id) +
                                   ", which the input never defines",
                               f.offset};
                return error_;
            }
            graph_.nodes[f.node].values[f.index].node = target;
        }
        // The header names the root by object id, and the object may come anywhere in the stream.
        // The error offset 1 is where that id is stored, right after the header's type byte.
        NodeId root = objects_.Find(rootId_);
        if (root == IdTable::kNone)
            return Error{"the root object " + std::to_string(rootId_) + " is never defined", 1};
        graph_.root = root;
        return std::move(graph_);
    }

  private:
    // A reference waiting for its target: values[index] of `node` is to point at object `id`, and
    // `offset` is where the reference was read. Indices are used because both the nodes and the
    // value vectors are moved while parsing goes on.
    struct Fixup {
        NodeId node;
        uint32_t index;
        int32_t id;
        int64_t offset;
    };

    // Relies on the numeric order of the record codes: the classes, the string and BinaryArray
    // form one run and the three single arrays another.
    static bool IsObjectRecord(uint8_t t) {
        return (t >= kClassWithId && t <= kBinaryArray) ||
               (t >= kArraySinglePrimitive && t <= kArraySingleString);
    }

    bool Fail(std::string message) { return FailAt(pos_, std::move(message)); }
    // The first error wins: a fresh Error has offset -1, so a negative offset means nothing was
    // recorded yet. It returns false so that callers can fail in one statement.
    bool FailAt(size_t at, std::string message) {
        if (error_.offset < 0) error_ = Error{std::move(message), static_cast<int64_t>(at)};
        return false;
    }
    // Compares with the bytes left rather than adding n to pos_, which could overflow. This needs
    // pos_ <= size_, which holds because bytes are consumed only after a check.
    bool Need(size_t n, const char* what) {
        if (size_ - pos_ < n) return Fail(std::string("the input ends inside ") + what);
        return true;
    }

    bool U8(uint8_t* v, const char* what) {
        if (!Need(1, what)) return false;
        *v = data_[pos_++];
        return true;
    }
    bool I32(int32_t* v, const char* what) {
        if (!Need(4, what)) return false;
        // Assembled byte by byte, lowest first, so the host's byte order does not matter: 2C 01 00
        // 00 gives 300.
        uint32_t u = uint32_t(data_[pos_]) | uint32_t(data_[pos_ + 1]) << 8 |
                     uint32_t(data_[pos_ + 2]) << 16 | uint32_t(data_[pos_ + 3]) << 24;
        pos_ += 4;
        *v = static_cast<int32_t>(u);
        return true;
    }
    bool Count(int32_t* v, const char* what) {
        // The start is saved so that a negative count is reported where the number begins, not
        // after it.
        size_t at = pos_;
        if (!I32(v, what)) return false;
        if (*v < 0) return FailAt(at, std::string("negative ") + what + " " + std::to_string(*v));
        return true;
    }

    // Reads a length followed by that many bytes of UTF-8. The length comes in groups of seven
    // bits, lowest first, with the top bit set while more follow: AC 02 is 44 + (2 << 7) = 300.
    bool String(std::string* out, const char* what) {
        size_t at = pos_;
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b;
            if (!U8(&b, what)) return false;
            // The fifth byte may hold only three more bits, which caps the length at 2^31 - 1. The
            // mask also covers the continue bit, so a sixth byte is never read.
            if (shift == 28 && (b & 0xF8) != 0)
                return FailAt(at, std::string("malformed length of ") + what);
            length |= uint32_t(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        // Both length checks come before the copy, so a false length cannot cause a large
        // allocation.
        if (length > limits_.maxStringBytes)
            return FailAt(at, std::string(what) + " of " + std::to_string(length) +
                                  " bytes exceeds the limit of " +
                                  std::to_string(limits_.maxStringBytes));
        if (size_ - pos_ < length)
            return FailAt(at, std::string(what) + " of " + std::to_string(length) +
                                  " bytes runs past the end of the input");
        if (!ValidUtf8(data_ + pos_, length))
            return FailAt(at, std::string(what) + " is not valid UTF-8");
        out->assign(reinterpret_cast<const char*>(data_ + pos_), length);
        pos_ += length;
        return true;
    }

    // Counts member values and array elements over the whole graph, before their vectors are
    // allocated. The limit per array is not enough alone, as a few bytes of null run can stand for
    // a great many elements and be repeated.
    bool Budget(uint64_t values, size_t at) {
        total_values_ += values;
        if (total_values_ > limits_.maxTotalValues)
            return FailAt(at, "the graph holds more than " +
                                  std::to_string(limits_.maxTotalValues) + " values");
        return true;
    }

    // The header takes 17 bytes: the type, then the root id, header id, major and minor version as
    // four-byte integers. The major version thus sits at byte 1 + 4 + 4 = 9. The header id is read
    // only to step over it.
    bool Header() {
        uint8_t type;
        if (!U8(&type, "the header")) return false;
        if (type != kSerializedStreamHeader)
            return FailAt(
                0, "not a binary serialization stream (first record is " + RecordLabel(type) + ")");
        int32_t headerId, major, minor;
        if (!I32(&rootId_, "the header") || !I32(&headerId, "the header") ||
            !I32(&major, "the header") || !I32(&minor, "the header"))
            return false;
        if (major != 1 || minor != 0)
            return FailAt(9, "unsupported format version " + std::to_string(major) + "." +
                                 std::to_string(minor));
        return true;
    }

    bool Library() {
        // Steps over the type byte, which the caller has only looked at, and keeps its position
        // for errors.
        size_t at = pos_++;
        int32_t id;
        std::string name;
        if (!I32(&id, "a BinaryLibrary record") || !String(&name, "a library name")) return false;
        for (const auto& lib : libraries_)
            if (lib.first == id)
                return FailAt(at, "library id " + std::to_string(id) + " is defined twice");
        libraries_.emplace_back(id, std::move(name));
        return true;
    }

    // Libraries get no fixups: the record must come before the first class that uses its id.
    bool LibraryName(int32_t id, size_t at, std::string* out) {
        for (const auto& lib : libraries_) {
            if (lib.first == id) {
                *out = lib.second;
                return true;
            }
        }
        return FailAt(at, "library id " + std::to_string(id) + " is not defined before its use");
    }

    bool PrimitiveCode(PrimitiveType* out, bool allowString) {
        size_t at = pos_;
        uint8_t code;
        if (!U8(&code, "a primitive type code")) return false;
        // Code 4 is a gap in the numbering. Decimal passes this test although Primitive refuses
        // its values, so a type may be declared Decimal as long as no value of it has to be read.
        bool known = (code >= 1 && code <= 18 && code != 4);
        PrimitiveType t = static_cast<PrimitiveType>(code);
        if (!known || t == PrimitiveType::Null || (t == PrimitiveType::String && !allowString))
            return FailAt(at, "invalid primitive type code " + std::to_string(code));
        *out = t;
        return true;
    }

    bool Primitive(PrimitiveType type, Value* out) {
        size_t at = pos_;
        if (type == PrimitiveType::Char) {
            if (!Need(1, "a Char value")) return false;
            uint8_t c = data_[pos_];
            // The lead byte gives the length. A stray continuation byte also ends up as 4 and is
            // refused with the real four-byte forms.
            size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
            if (!Need(len, "a Char value")) return false;
            // A .NET Char is one UTF-16 unit, so a four-byte character, above U+FFFF, does not fit
            // in it.
            if (!ValidUtf8(data_ + pos_, len) || len == 4) return FailAt(at, "invalid Char value");
            // The bytes are known to be valid here, so the bits can be joined directly: C3 A9
            // gives 3 << 6 | 0x29 = 0xE9.
            uint32_t cp = len == 1   ? c
                          : len == 2 ? (c & 0x1Fu) << 6 | (data_[pos_ + 1] & 0x3Fu)
                                     : (c & 0x0Fu) << 12 | (data_[pos_ + 1] & 0x3Fu) << 6 |
                                           (data_[pos_ + 2] & 0x3Fu);
            pos_ += len;
            *out = Value::Raw(type, cp);
            return true;
        }
        int size = PrimitiveSize(type);
        // Char was handled above, so of the types PrimitiveCode lets through this stops Decimal.
        if (size == 0)
            return FailAt(
                at, std::string("primitive type ") + PrimitiveTypeName(type) + " is not supported");
        if (!Need(size, "a primitive value")) return false;
        uint64_t bits = 0;
        // Lowest byte first, with the unused upper bits left zero: an Int16 of -1 becomes 0xFFFF,
        // not a 64-bit -1.
        for (int i = 0; i < size; ++i) bits |= uint64_t(data_[pos_ + i]) << (8 * i);
        pos_ += size;
        // Any nonzero byte counts as true. Storing it as 1 keeps the value equal to
        // Value::Boolean(true), as equality compares the bits.
        if (type == PrimitiveType::Boolean) bits = bits ? 1 : 0;
        *out = Value::Raw(type, bits);
        return true;
    }

    // Reads a class name, a member count and the member names.
    bool ClassHead(int32_t* objectId, ClassInfo* cls) {
        if (!I32(objectId, "a class record") || !String(&cls->name, "a class name")) return false;
        size_t at = pos_;
        int32_t count;
        if (!Count(&count, "member count")) return false;
        if (static_cast<uint32_t>(count) > limits_.maxMembers)
            return FailAt(at, "member count " + std::to_string(count) + " exceeds the limit of " +
                                  std::to_string(limits_.maxMembers));
        // Each name takes at least its length byte, so more members than bytes left cannot be
        // real. Testing this first keeps the resize below in proportion to the input.
        if (static_cast<size_t>(count) > size_ - pos_)
            return FailAt(
                at, "member count " + std::to_string(count) + " runs past the end of the input");
        cls->members.resize(count);
        for (auto& m : cls->members)
            if (!String(&m.name, "a member name")) return false;
        return true;
    }

    // Needs two passes, because the stream lists the type codes of all members first and their
    // details afterwards. An Int32 member followed by a String member is stored as 0, 1, then 8
    // for Int32; the String adds nothing.
    bool MemberTypes(ClassInfo* cls) {
        for (auto& m : cls->members) {
            size_t at = pos_;
            uint8_t t;
            if (!U8(&t, "member types")) return false;
            if (t > static_cast<uint8_t>(BinaryType::PrimitiveArray))
                return FailAt(at, "invalid member type code " + std::to_string(t));
            m.type.type = static_cast<BinaryType>(t);
        }
        for (auto& m : cls->members)
            if (!TypeInfo(&m.type)) return false;
        return true;
    }

    // Expects t->type to be set and reads only the details that this type has. The other fields
    // are left alone, so they must be in their default state on entry.
    bool TypeInfo(TypeRef* t) {
        switch (t->type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                return PrimitiveCode(&t->primitive, false);
            case BinaryType::SystemClass:
                return String(&t->className, "a class name");
            case BinaryType::Class: {
                if (!String(&t->className, "a class name")) return false;
                size_t at = pos_;
                int32_t lib;
                // The id is replaced by the library's name, so types compare equal whatever ids
                // the stream gave its libraries.
                return I32(&lib, "a class type") && LibraryName(lib, at, &t->library);
            }
            default:
                return true;
        }
    }

    bool Define(int32_t id, NodeId node, size_t at) {
        if (!objects_.Add(id, node))
            return FailAt(at, "object id " + std::to_string(id) + " is defined twice");
        return true;
    }

    // Returns an index because graph_.nodes may reallocate with each nested record; do not hold a
    // reference to a node across a read. The offset has 32 bits, so it is exact only for inputs
    // below 4 GiB.
    NodeId NewNode(Node::Kind kind, size_t at) {
        Node n;
        n.kind = kind;
        n.offset = static_cast<uint32_t>(at);
        graph_.nodes.push_back(std::move(n));
        return static_cast<NodeId>(graph_.nodes.size() - 1);
    }

    // A record that defines an object, a string or an array, at the top level (depth 0) or
    // nested inline as a member value or element.
    bool ObjectRecord(uint32_t depth, NodeId* out) {
        size_t at = pos_;
        // Nested records recurse, so this limit also bounds the call stack. The top level is depth
        // 0, so a limit of 2 allows three levels.
        if (depth > limits_.maxDepth)
            return Fail("records nested deeper than " + std::to_string(limits_.maxDepth));
        // Needs no bounds check: both callers have looked at this byte before calling.
        uint8_t type = data_[pos_++];
        switch (type) {
            case kBinaryObjectString: {
                int32_t id;
                std::string text;
                if (!I32(&id, "a BinaryObjectString record") || !String(&text, "a string"))
                    return false;
                NodeId node = NewNode(Node::Kind::String, at);
                graph_.nodes[node].text = std::move(text);
                *out = node;
                return Define(id, node, at);
            }
            // A further object of a class that was described earlier: it names an object that has
            // the metadata and carries only its own values.
            case kClassWithId: {
                int32_t id, metadataId;
                if (!I32(&id, "a ClassWithId record") || !I32(&metadataId, "a ClassWithId record"))
                    return false;
                NodeId owner = objects_.Find(metadataId);
                // Strings and arrays have no class, so naming one of them fails like an unknown
                // id. An enclosing object that is still being read works, because ClassValues
                // stores its class before its values.
                if (owner == IdTable::kNone || !graph_.nodes[owner].cls)
                    return FailAt(at, "ClassWithId refers to the class of object " +
                                          std::to_string(metadataId) + ", which is not known yet");
                // The class pointer is passed by value; a reference into the node would dangle
                // once nested records make the vector grow.
                return ClassValues(id, graph_.nodes[owner].cls, depth, at, out);
            }
            case kSystemClassWithMembers:
            case kClassWithMembers:
            case kSystemClassWithMembersAndTypes:
            case kClassWithMembersAndTypes: {
                auto cls = std::make_shared<ClassInfo>();
                int32_t id;
                if (!ClassHead(&id, cls.get())) return false;
                // Without type information the members keep the default type Object, so
                // ClassValues reads each value as a record of its own.
                bool typed =
                    type == kSystemClassWithMembersAndTypes || type == kClassWithMembersAndTypes;
                if (typed && !MemberTypes(cls.get())) return false;
                // The library id follows the member types, so it can be read only now. System
                // classes have none and keep an empty library name.
                if (type == kClassWithMembers || type == kClassWithMembersAndTypes) {
                    size_t libAt = pos_;
                    int32_t lib;
                    if (!I32(&lib, "a class record") || !LibraryName(lib, libAt, &cls->library))
                        return false;
                }
                return ClassValues(id, std::move(cls), depth, at, out);
            }
            case kBinaryArray:
                return BinaryArray(depth, at, out);
            case kArraySinglePrimitive:
            case kArraySingleObject:
            case kArraySingleString: {
                int32_t id, length;
                const char* what = RecordName(type);
                if (!I32(&id, what)) return false;
                // Kept so that a length over the limit is reported where it is stored, though for
                // primitives the type code is read in between.
                size_t lengthAt = pos_;
                if (!Count(&length, "array length")) return false;
                TypeRef element;
                if (type == kArraySinglePrimitive) {
                    element.type = BinaryType::Primitive;
                    if (!PrimitiveCode(&element.primitive, false)) return false;
                } else {
                    element.type =
                        type == kArraySingleObject ? BinaryType::Object : BinaryType::String;
                }
                return ArrayValues(id, Shared(element), length, lengthAt, depth, at, out);
            }
            default:
                return FailAt(at, RecordLabel(type) + " where an object record was expected");
        }
    }

    // Reads the general array record: id, shape, rank, length, an optional lower bound, then the
    // element type. Once these are checked it continues in ArrayValues like the single-array
    // records.
    bool BinaryArray(uint32_t depth, size_t at, NodeId* out) {
        int32_t id, rank;
        uint8_t shape;
        if (!I32(&id, "a BinaryArray record") || !U8(&shape, "a BinaryArray record")) return false;
        size_t rankAt = pos_;
        if (!I32(&rank, "a BinaryArray record")) return false;
        // Only one-dimensional arrays (plain or jagged, with or without a zero lower bound).
        if (shape > 5) return FailAt(at + 5, "invalid array shape " + std::to_string(shape));
        if (shape == 2 || shape == 5 || rank != 1)
            return FailAt(rankAt, "multi-dimensional arrays are not supported");
        size_t lengthAt = pos_;
        int32_t length;
        if (!Count(&length, "array length")) return false;
        // These two shapes store a lower bound after the length. It has to be read even when zero,
        // or the element type would be taken from the wrong byte.
        if (shape == 3 || shape == 4) {
            size_t boundAt = pos_;
            int32_t lower;
            if (!I32(&lower, "a BinaryArray record")) return false;
            if (lower != 0)
                return FailAt(boundAt, "arrays with a nonzero lower bound are not supported");
        }
        // Reused for each array record, so every field is reset below; a leftover name would make
        // equal types look different. A nested array may overwrite it, which does no harm because
        // Shared has made its own copy before any element is read.
        TypeRef& element = scratchType_;
        size_t typeAt = pos_;
        uint8_t t;
        if (!U8(&t, "a BinaryArray record")) return false;
        if (t > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            return FailAt(typeAt, "invalid element type code " + std::to_string(t));
        element.type = static_cast<BinaryType>(t);
        element.primitive = PrimitiveType::None;
        element.className.clear();
        element.library.clear();
        if (!TypeInfo(&element)) return false;
        return ArrayValues(id, Shared(element), length, lengthAt, depth, at, out);
    }

    // Arrays of one element type share one TypeRef.
    std::shared_ptr<const TypeRef> Shared(const TypeRef& t) {
        // Compares all the fields, so classes of the same name from different libraries get
        // separate entries.
        for (const auto& known : elementTypes_)
            if (*known == t) return known;
        elementTypes_.push_back(std::make_shared<const TypeRef>(t));
        return elementTypes_.back();
    }

    bool ClassValues(int32_t id, std::shared_ptr<const ClassInfo> cls, uint32_t depth, size_t at,
                     NodeId* out) {
        if (!Budget(cls->members.size(), at)) return false;
        NodeId node = NewNode(Node::Kind::Object, at);
        // The id and the class are stored before the values are read, since a nested ClassWithId
        // record may refer to this very object for its class.
        if (!Define(id, node, at)) return false;
        graph_.nodes[node].cls = cls;
        // Filled locally and moved into the node at the end, because nested records can reallocate
        // graph_.nodes and move the node meanwhile.
        std::vector<Value> values(cls->members.size());
        for (size_t i = 0; i < values.size(); ++i) {
            const TypeRef& t = cls->members[i].type;
            // A member declared primitive is stored as bare bytes with no record type in front;
            // anything else starts with a record type byte.
            bool ok = t.type == BinaryType::Primitive
                          ? Primitive(t.primitive, &values[i])
                          : ValueRecord(depth, node, static_cast<uint32_t>(i), &values[i]);
            if (!ok) return false;
        }
        graph_.nodes[node].values = std::move(values);
        *out = node;
        return true;
    }

    // Reads the elements of any one-dimensional array. `at` is the start of the record and
    // `lengthAt` that of its length, so each error points at the right place.
    bool ArrayValues(int32_t id, std::shared_ptr<const TypeRef> element, int32_t length,
                     size_t lengthAt, uint32_t depth, size_t at, NodeId* out) {
        uint32_t n = static_cast<uint32_t>(length);
        if (n > limits_.maxArrayLength)
            return FailAt(lengthAt, "array length " + std::to_string(n) + " exceeds the limit of " +
                                        std::to_string(limits_.maxArrayLength));
        // Only primitive arrays can be checked against the bytes left, as a null run packs many
        // elements into a few bytes. The product is taken in 64 bits: 1000 Int32 elements need
        // 4000 bytes. Types without a fixed size count as one byte each, the least they can take.
        if (element->type == BinaryType::Primitive) {
            int size = PrimitiveSize(element->primitive);
            if (static_cast<uint64_t>(n) * (size ? size : 1) > size_ - pos_)
                return FailAt(lengthAt, "array length " + std::to_string(n) +
                                            " runs past the end of the input");
        }
        if (!Budget(n, lengthAt)) return false;
        NodeId node = NewNode(Node::Kind::Array, at);
        if (!Define(id, node, at)) return false;
        // All elements start as null, so a null run only has to move the index forward.
        std::vector<Value> values(n);
        uint32_t i = 0;
        while (i < n) {
            if (element->type == BinaryType::Primitive) {
                if (!Primitive(element->primitive, &values[i])) return false;
                ++i;
                continue;
            }
            if (!Need(1, "an array element")) return false;
            uint8_t type = data_[pos_];
            // Null runs are accepted only here, between array elements. As a class member such a
            // record reaches ValueRecord and is refused.
            if (type == kObjectNullMultiple256 || type == kObjectNullMultiple) {
                size_t runAt = pos_++;
                uint32_t run;
                if (type == kObjectNullMultiple256) {
                    uint8_t b;
                    if (!U8(&b, "a null run")) return false;
                    run = b;
                } else {
                    int32_t c;
                    if (!Count(&c, "null run length")) return false;
                    run = static_cast<uint32_t>(c);
                }
                // With n = 10 and i = 7, a run of 4 is refused because only 3 elements remain. A
                // run of 0 is refused too, as it would stand for no element.
                if (run == 0 || run > n - i)
                    return FailAt(runAt, "a run of " + std::to_string(run) +
                                             " nulls does not fit " + std::to_string(n - i) +
                                             " remaining elements");
                i += run;  // the elements are already null
                continue;
            }
            if (!ValueRecord(depth, node, i, &values[i])) return false;
            ++i;
        }
        // Moved only after the loop, which still needs the element type.
        graph_.nodes[node].element = std::move(element);
        graph_.nodes[node].values = std::move(values);
        *out = node;
        return true;
    }

    // A member value or element that is a record of its own.
    bool ValueRecord(uint32_t depth, NodeId node, uint32_t index, Value* out) {
        // Repeats only after a library record, which defines a name but gives no value; every
        // other record returns.
        for (;;) {
            if (!Need(1, "a member value")) return false;
            size_t at = pos_;
            uint8_t type = data_[pos_];
            switch (type) {
                case kObjectNull:
                    ++pos_;
                    *out = Value::Null();
                    return true;
                case kMemberReference: {
                    ++pos_;
                    int32_t id;
                    if (!I32(&id, "a MemberReference record")) return false;
                    // The target may not be read yet, so the reference gets node 0 as a
                    // placeholder, which Run replaces through this fixup.
                    fixups_.push_back({node, index, id, static_cast<int64_t>(at)});
                    *out = Value::Ref(0);
                    return true;
                }
                // The value brings its own type code, as the member or element was not declared
                // primitive.
                case kMemberPrimitiveTyped: {
                    ++pos_;
                    PrimitiveType t;
                    return PrimitiveCode(&t, false) && Primitive(t, out);
                }
                // A library may be defined right before the nested object whose class needs it, so
                // it is taken here and the value is read next.
                case kBinaryLibrary:
                    if (!Library()) return false;
                    continue;
                default: {
                    if (!IsObjectRecord(type))
                        return FailAt(at, RecordLabel(type) + " where a member value was expected");
                    NodeId inner;
                    // The type byte has only been looked at, since ObjectRecord consumes it
                    // itself. The depth grows by one for each enclosing record.
                    if (!ObjectRecord(depth + 1, &inner)) return false;
                    *out = Value::Ref(inner);
                    return true;
                }
            }
        }
    }

    // Borrowed: the input must outlive the Reader. The finished graph holds copies and does not
    // point into it.
    const uint8_t* data_;
    size_t size_;
    // Next byte to read; never beyond size_, which the subtractions in the bounds checks depend
    // on.
    size_t pos_ = 0;
    Limits limits_;
    Graph graph_;
    Error error_;
    int32_t rootId_ = 0;
    uint64_t total_values_ = 0;
    IdTable objects_;
    // Id and name in order of definition, searched linearly; ids are unique because Library
    // refuses a second definition.
    std::vector<std::pair<int32_t, std::string>> libraries_;
    std::vector<std::shared_ptr<const TypeRef>> elementTypes_;
    TypeRef scratchType_;
    std::vector<Fixup> fixups_;
};

}  // namespace

// Running out of memory becomes an ordinary error without an offset, so Describe gives just the
// message. Other exceptions are not caught. On failure the partly built graph is discarded with
// the Reader.
Result<Graph> Read(std::span<const uint8_t> bytes, const Limits& limits) {
    try {
        Reader reader(bytes, limits);
        return reader.Run();
    } catch (const std::bad_alloc&) {
        return Error{"out of memory while reading", -1};
    }
}

}  // namespace platform::nrbf
