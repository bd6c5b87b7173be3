/*
 * Turns a serialized byte stream into a Graph in one forward pass, followed by a pass that fills
 * in references. ReadInto prepares the graph and the per-thread tables, and Reader::Run checks the
 * header and loops over the top-level records. ObjectRecord dispatches on the record type; objects
 * and arrays read their contents through ValueRecord, which calls ObjectRecord again for nested
 * records. All of them advance the shared position pos_ and return false once an error is
 * recorded, which ends the read. A reference may name an object that comes later, so it is queued
 * and resolved after the last record.
 */
#include "platform/serial/nrbf_reader.h"

#include <algorithm>
#include <new>
#include <string>
#include <type_traits>

#include "platform/check.h"
#include "platform/serial/nrbf_reading.h"
#include "platform/serial/nrbf_text.h"

namespace platform::nrbf {
namespace reading {

// Member values are filled in place while nested records add nodes: a node's value list must
// move with it, never be copied.
static_assert(std::is_nothrow_move_constructible_v<Node>);

namespace {
// Bytes of one value on the wire by primitive type code; 0 for Char, Decimal, String and codes
// that are not values.
constexpr uint8_t kSize[19] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8, 0, 0};
}  // namespace

// Ids from 0 up to limit_ index a vector directly; negative or larger ones go into a map, so one
// huge id cannot force a huge vector. Returns false when the id is already taken.
bool IdTable::AddOutside(int32_t id, NodeId node) {
    if (id >= 0 && static_cast<size_t>(id) < limit_) {
        // Growth at least doubles, so ids arriving in sequence do not resize each time: with 100
        // slots, id 100 gives max(101, 200) = 200. New slots hold kNone, which marks an id as
        // undefined.
        if (static_cast<size_t>(id) >= dense_.size())
            dense_.resize(std::max<size_t>(static_cast<size_t>(id) + 1, dense_.size() * 2), kNone);
        if (dense_[id] != kNone) return false;
        dense_[id] = node;
        return true;
    }
    return sparse_.emplace(id, node).second;
}

// The size checks and the header come before anything is reserved, so input that is no stream at
// all fails cheaply.
bool Reader::Run() {
    if (size_ == 0) return FailAt(0, "the input is empty");
    if (size_ > limits_.maxInputBytes)
        return FailAt(0, "the input is " + std::to_string(size_) +
                             " bytes, more than the limit of " +
                             std::to_string(limits_.maxInputBytes));
    if (!Header()) return false;
    // Has to run before the first class record, since KnownBySignature walks the signatures this
    // call prepares.
    if (known_) SignKnownClasses();
    // A record takes at least 6 bytes; saves average near 28 a node.
    graph_.nodes.reserve(size_ / 24 + 8);
    // These are estimates, not bounds: 2400 bytes reserve 108 nodes and 64 fixups. The node vector
    // may still grow and move its nodes, so nothing may hold a Node reference across a nested
    // read.
    fixups_.reserve(size_ / 40 + 4);
    objects_.Reserve(size_ / 24 + 8);
    for (;;) {
        // ObjectRecord reads its type byte without a bounds check and relies on this test, as it
        // does on the one in ValueRecord.
        if (pos_ >= size_) return Fail("the input ends before the MessageEnd record");
        uint8_t type = data_[pos_];
        if (type == kMessageEnd) {
            ++pos_;
            break;
        }
        if (type == kBinaryLibrary) {
            if (!Library()) return false;
            continue;
        }
        if (!IsObjectRecord(type))
            return Fail(RecordLabel(type) + " where an object record was expected");
        // A top-level object's index is not needed here. Its id is in objects_, and references and
        // the root find it there.
        NodeId ignored;
        if (!ObjectRecord(0, &ignored)) return false;
    }
    if (pos_ != size_)
        return Fail(std::to_string(size_ - pos_) + " unexpected bytes after the MessageEnd record");
    // Runs only after MessageEnd, when every id the stream defines is known. Each slot points into
    // a value list, not into a Node, so it is still valid after the node vector has grown.
    for (const Fixup& f : fixups_) {
        NodeId target = objects_.Find(f.id);
        if (target == IdTable::kNone)
            return FailAt(
                static_cast<size_t>(f.offset),
                "reference to object " + std::to_string(f.id) + ", which the input never defines");
        f.slot->node = target;
    }
    // The header gives the root by object id, so it too can be resolved only now. Offset 1 in the
    // error is where the header stores that id, right after its type byte.
    NodeId root = objects_.Find(rootId_);
    if (root == IdTable::kNone)
        return FailAt(1, "the root object " + std::to_string(rootId_) + " is never defined");
    graph_.root = root;
    return true;
}

// Rejecting negatives here is what lets callers cast the result to an unsigned type. The error
// points at the number, not past it.
bool Reader::Count(int32_t* v, const char* what) {
    size_t at = pos_;
    if (!I32(v, what)) return false;
    if (*v < 0) return FailAt(at, std::string("negative ") + what + " " + std::to_string(*v));
    return true;
}

// Reads a length prefix of one to five bytes, then that many bytes of UTF-8. The result is a view
// into the input, so text that must outlive the bytes has to be copied. The prefix C8 01 gives 72
// + (1 << 7) = 200.
bool Reader::String(std::string_view* out, const char* what) {
    size_t at = pos_;
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        uint8_t b;
        if (!U8(&b, what)) return false;
        // The fifth byte may add only three bits to the 28 already read, which caps the length at
        // 2^31 - 1. The mask also covers the continuation bit, so a sixth byte is never read.
        if (shift == 28 && (b & 0xF8) != 0)
            return FailAt(at, std::string("malformed length of ") + what);
        length |= uint32_t(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    if (length > limits_.maxStringBytes)
        return FailAt(at, std::string(what) + " of " + std::to_string(length) +
                              " bytes exceeds the limit of " +
                              std::to_string(limits_.maxStringBytes));
    // Written as a subtraction because pos_ + length could wrap where size_t is 32 bits; pos_ does
    // not exceed size_.
    if (size_ - pos_ < length)
        return FailAt(at, std::string(what) + " of " + std::to_string(length) +
                              " bytes runs past the end of the input");
    if (!ValidUtf8(data_ + pos_, length))
        return FailAt(at, std::string(what) + " is not valid UTF-8");
    *out = std::string_view(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return true;
}

// Counts values over the whole graph, since many arrays could each stay within maxArrayLength and
// still add up. Callers charge the budget before they resize a value list, so a refused record
// allocates no values.
bool Reader::Budget(uint64_t values, size_t at) {
    total_values_ += values;
    if (total_values_ > limits_.maxTotalValues)
        return FailAt(
            at, "the graph holds more than " + std::to_string(limits_.maxTotalValues) + " values");
    return true;
}

// The header is 17 bytes: the type, then root id, header id, major and minor version. The major
// version therefore starts at offset 9, the position the version error gives. The header id is
// read only to step over it.
bool Reader::Header() {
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
        return FailAt(
            9, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    return true;
}

// `at` is the start of the record, so a duplicate is reported where the second definition begins.
bool Reader::Define(int32_t id, NodeId node, size_t at) {
    if (!objects_.Add(id, node))
        return FailAt(at, "object id " + std::to_string(id) + " is defined twice");
    return true;
}

// Lets through codes 1 to 16 except the gap at 4, and String only on request. Decimal passes here
// although Primitive cannot read it, so it fails only when a value of that type is reached.
bool Reader::PrimitiveCode(PrimitiveType* out, bool allowString) {
    size_t at = pos_;
    uint8_t code;
    if (!U8(&code, "a primitive type code")) return false;
    bool known = (code >= 1 && code <= 18 && code != 4);
    PrimitiveType t = static_cast<PrimitiveType>(code);
    if (!known || t == PrimitiveType::Null || (t == PrimitiveType::String && !allowString))
        return FailAt(at, "invalid primitive type code " + std::to_string(code));
    *out = t;
    return true;
}

// Fixed-size types go through one load by width, Char is decoded on its own, and anything else is
// refused. Values are zero-extended: an Int32 of -1 is stored as 0xFFFFFFFF, the same bits
// Value::Int32 makes, so the two compare equal.
bool Reader::Primitive(PrimitiveType type, Value* out) {
    size_t at = pos_;
    const uint8_t code = static_cast<uint8_t>(type);
    const int size = code < sizeof kSize ? kSize[code] : 0;
    if (size != 0) {
        if (!Need(size, "a primitive value")) return false;
        const uint8_t* p = data_ + pos_;
        uint64_t bits;
        switch (size) {  // fixed-size loads of the little-endian value
            case 1:
                // Any nonzero byte becomes 1, so the result equals Value::Boolean(true), whose
                // comparison looks at the bits.
                bits = type == PrimitiveType::Boolean ? (*p != 0) : *p;
                break;
            case 2: {
                // memcpy because a value can start at any address in the input, aligned or not.
                uint16_t v;
                std::memcpy(&v, p, 2);
                bits = v;
                break;
            }
            case 4: {
                uint32_t v;
                std::memcpy(&v, p, 4);
                bits = v;
                break;
            }
            default:
                std::memcpy(&bits, p, 8);
        }
        pos_ += size;
        *out = Value::Raw(type, bits);
        return true;
    }
    if (type == PrimitiveType::Char) {
        if (!Need(1, "a Char value")) return false;
        uint8_t c = data_[pos_];
        // The lead byte alone gives the length. A stray continuation byte also ends up as 4, and
        // both cases are turned down below.
        size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
        if (!Need(len, "a Char value")) return false;
        // A Char is a single UTF-16 unit, so a four-byte sequence, which encodes a code point
        // above U+FFFF, cannot be one.
        if (!ValidUtf8(data_ + pos_, len) || len == 4) return FailAt(at, "invalid Char value");
        // Joins the payload bits of the lead and continuation bytes. C3 A9 gives 3 << 6 | 0x29 =
        // 233, which is U+00E9.
        uint32_t cp = len == 1   ? c
                      : len == 2 ? (c & 0x1Fu) << 6 | (data_[pos_ + 1] & 0x3Fu)
                                 : (c & 0x0Fu) << 12 | (data_[pos_ + 1] & 0x3Fu) << 6 |
                                       (data_[pos_ + 2] & 0x3Fu);
        pos_ += len;
        *out = Value::Raw(type, cp);
        return true;
    }
    return FailAt(at,
                  std::string("primitive type ") + PrimitiveTypeName(type) + " is not supported");
}

// A record that defines an object, a string or an array, at the top level (depth 0) or nested
// inline as a member value or element.
bool Reader::ObjectRecord(uint32_t depth, NodeId* out) {
    size_t at = pos_;
    // Every level of nesting is a level of recursion, so this bounds the stack as well. With a
    // limit of 2, depths 0, 1 and 2 are read and 3 is refused.
    if (depth > limits_.maxDepth)
        return Fail("records nested deeper than " + std::to_string(limits_.maxDepth));
    uint8_t type = data_[pos_++];
    switch (type) {
        case kBinaryObjectString: {
            int32_t id;
            std::string_view text;
            if (!I32(&id, "a BinaryObjectString record") || !String(&text, "a string"))
                return false;
            NodeId node = graph_.AddNode(Node::Kind::String, static_cast<uint32_t>(at));
            graph_.nodes[node].text.assign(text);
            *out = node;
            return Define(id, node, at);
        }
        case kClassWithId: {
            int32_t id, metadataId;
            if (!I32(&id, "a ClassWithId record") || !I32(&metadataId, "a ClassWithId record"))
                return false;
            // The metadata id names an earlier object whose class is reused. Unlike a reference it
            // cannot wait for a later definition, because the class decides how the following
            // bytes are read. Strings and arrays have no cls and are refused.
            NodeId owner = objects_.Find(metadataId);
            if (owner == IdTable::kNone || !graph_.nodes[owner].cls)
                return FailAt(at, "ClassWithId refers to the class of object " +
                                      std::to_string(metadataId) + ", which is not known yet");
            return ClassValues(id, graph_.nodes[owner].cls, depth, at, out);
        }
        case kSystemClassWithMembers:
        case kClassWithMembers:
        case kSystemClassWithMembersAndTypes:
        case kClassWithMembersAndTypes:
            return ClassRecord(type, at, depth, out);
        case kBinaryArray:
            return BinaryArray(depth, at, out);
        case kArraySinglePrimitive:
        case kArraySingleObject:
        case kArraySingleString: {
            int32_t id, length;
            const char* what = RecordName(type);
            if (!I32(&id, what)) return false;
            // Kept for ArrayValues, so that a length that is too large is reported at the length
            // field and not at the start of the record.
            size_t lengthAt = pos_;
            if (!Count(&length, "array length")) return false;
            TypeView element;
            if (type == kArraySinglePrimitive) {
                element.type = BinaryType::Primitive;
                if (!PrimitiveCode(&element.primitive, false)) return false;
            } else {
                element.type = type == kArraySingleObject ? BinaryType::Object : BinaryType::String;
            }
            return ArrayValues(id, ResolveType(element), length, lengthAt, depth, at, out);
        }
        default:
            return FailAt(at, RecordLabel(type) + " where an object record was expected");
    }
}

// Reads the general array header and reduces it to the same element type and length that the short
// array records give, so ArrayValues handles both. `at` is the type byte, which puts the shape
// code at at + 5.
bool Reader::BinaryArray(uint32_t depth, size_t at, NodeId* out) {
    int32_t id, rank;
    uint8_t shape;
    if (!I32(&id, "a BinaryArray record") || !U8(&shape, "a BinaryArray record")) return false;
    size_t rankAt = pos_;
    if (!I32(&rank, "a BinaryArray record")) return false;
    // Only one-dimensional arrays (plain or jagged, with or without a zero lower bound).
    if (shape > 5) return FailAt(at + 5, "invalid array shape " + std::to_string(shape));
    // Past this point the rank is exactly 1, so one length follows and, for shapes 3 and 4, one
    // lower bound.
    if (shape == 2 || shape == 5 || rank != 1)
        return FailAt(rankAt, "multi-dimensional arrays are not supported");
    size_t lengthAt = pos_;
    int32_t length;
    if (!Count(&length, "array length")) return false;
    // The bound has to be consumed even though only 0 is accepted, since the element type comes
    // right after it.
    if (shape == 3 || shape == 4) {
        size_t boundAt = pos_;
        int32_t lower;
        if (!I32(&lower, "a BinaryArray record")) return false;
        if (lower != 0)
            return FailAt(boundAt, "arrays with a nonzero lower bound are not supported");
    }
    TypeView element;
    size_t typeAt = pos_;
    uint8_t t;
    if (!U8(&t, "a BinaryArray record")) return false;
    if (t > static_cast<uint8_t>(BinaryType::PrimitiveArray))
        return FailAt(typeAt, "invalid element type code " + std::to_string(t));
    element.type = static_cast<BinaryType>(t);
    if (!TypeInfo(&element)) return false;
    return ArrayValues(id, ResolveType(element), length, lengthAt, depth, at, out);
}

// Creates the node first and then fills its members in the order of cls->members, which is the
// only guide to the bytes: primitive members are raw values without a type byte, the others are
// records. A class without members reads nothing more.
bool Reader::ClassValues(int32_t id, const ClassInfo* cls, uint32_t depth, size_t at, NodeId* out) {
    if (!Budget(cls->members.size(), at)) return false;
    NodeId node = graph_.AddNode(Node::Kind::Object, static_cast<uint32_t>(at));
    // Defined, and given its class below, before the members are read, so a nested ClassWithId
    // record can already name this object as the source of its class.
    if (!Define(id, node, at)) return false;
    Node& n = graph_.nodes[node];
    n.cls = cls;
    // The list gets its final size now and must not be resized afterwards: `values` and the queued
    // fixups point into it.
    n.values.resize(cls->members.size());
    Value* values = n.values.data();  // `n` may move as members add nodes; its values do not
    const size_t count = cls->members.size();
    for (size_t i = 0; i < count; ++i) {
        const TypeRef& t = cls->members[i].type;
        if (t.type != BinaryType::Primitive) {
            if (!ValueRecord(depth, &values[i])) return false;
        } else if (t.primitive == PrimitiveType::Int32 && size_ - pos_ >= 4) {
            uint32_t v;  // the commonest member of all, read here
            std::memcpy(&v, data_ + pos_, 4);
            pos_ += 4;
            values[i] = Value::Raw(PrimitiveType::Int32, v);
        } else if (!Primitive(t.primitive, &values[i])) {
            return false;
        }
    }
    *out = node;
    return true;
}

// Fills one array from a length that Count has already found non-negative. Primitive elements
// follow each other as raw values; all others are records, where a single null record can cover
// several elements.
bool Reader::ArrayValues(int32_t id, const TypeRef* element, int32_t length, size_t lengthAt,
                         uint32_t depth, size_t at, NodeId* out) {
    uint32_t n = static_cast<uint32_t>(length);
    if (n > limits_.maxArrayLength)
        return FailAt(lengthAt, "array length " + std::to_string(n) + " exceeds the limit of " +
                                    std::to_string(limits_.maxArrayLength));
    const bool primitive = element->type == BinaryType::Primitive;
    if (primitive) {
        int size = PrimitiveSize(element->primitive);
        // Each primitive element takes at least its fixed size, or one byte for Char, so the
        // length can be tested before memory is set aside: 1000 Int32 elements need 4000 bytes.
        // The product is taken in 64 bits so that it cannot wrap.
        if (static_cast<uint64_t>(n) * (size ? size : 1) > size_ - pos_)
            return FailAt(lengthAt,
                          "array length " + std::to_string(n) + " runs past the end of the input");
    }
    // For arrays of records this and maxArrayLength are the only bounds on memory, since a null
    // run of a few bytes can stand for millions of elements.
    if (!Budget(n, lengthAt)) return false;
    NodeId node = graph_.AddNode(Node::Kind::Array, static_cast<uint32_t>(at));
    if (!Define(id, node, at)) return false;
    graph_.nodes[node].element = element;
    graph_.nodes[node].values.resize(n);
    Value* values = graph_.nodes[node].values.data();
    uint32_t i = 0;
    while (i < n) {
        if (primitive) {
            if (!Primitive(element->primitive, &values[i])) return false;
            ++i;
            continue;
        }
        if (!Need(1, "an array element")) return false;
        uint8_t type = data_[pos_];
        // Null runs are handled here and not in ValueRecord, which fills exactly one slot and
        // cannot move `i` forward.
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
            // Keeps i from passing n. With 10 elements and 4 filled, a run of 6 completes the
            // array and a run of 7 is an error.
            if (run == 0 || run > n - i)
                return FailAt(runAt, "a run of " + std::to_string(run) + " nulls does not fit " +
                                         std::to_string(n - i) + " remaining elements");
            i += run;  // the elements are already null
            continue;
        }
        if (!ValueRecord(depth, &values[i])) return false;
        ++i;
    }
    *out = node;
    return true;
}

// A member value or element that is a record of its own.
bool Reader::ValueRecord(uint32_t depth, Value* out) {
    // Loops only for library records, which may stand in front of the value that needs them and
    // fill no slot themselves. Every other record either completes the value or fails.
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
                *out = Value::Ref(0);
                fixups_.push_back({out, id, static_cast<int64_t>(at)});
                return true;
            }
            // The value carries its own type code here, so a primitive can sit in a slot that is
            // not declared as one, such as an Object member.
            case kMemberPrimitiveTyped: {
                ++pos_;
                PrimitiveType t;
                return PrimitiveCode(&t, false) && Primitive(t, out);
            }
            case kBinaryLibrary:
                if (!Library()) return false;
                continue;
            default: {
                if (!IsObjectRecord(type))
                    return FailAt(at, RecordLabel(type) + " where a member value was expected");
                NodeId inner;
                // The only place where the depth grows: the contents of an object or array are
                // read at its own depth, and a record nested among them is one deeper.
                if (!ObjectRecord(depth + 1, &inner)) return false;
                *out = Value::Ref(inner);
                return true;
            }
        }
    }
}

}  // namespace reading

namespace {
// Records nest by recursion: a depth limit above this could run out of stack on a crafted input.
constexpr uint32_t kDeepestLimit = 256;
// The caller may pass no error object. The offset is -1 because the complaint is about the
// arguments, not about a position in the input.
bool Refuse(Error* error, const char* what) {
    if (error) *error = Error{what, -1};
    return false;
}
}  // namespace

// Leaves the graph complete on success and empty on failure, whatever it held before. The tables
// are kept per thread, so repeated reads reuse their memory and the signatures of the known
// classes without locking.
bool ReadInto(std::span<const uint8_t> bytes, Graph& graph, Error* error, const Limits& limits,
              const Known* known) {
    thread_local reading::Tables tables;
    graph.Clear();
    PLATFORM_DEBUG_CHECK(limits.maxDepth <= kDeepestLimit,
                         "nrbf: ReadInto with a depth limit of " + std::to_string(limits.maxDepth) +
                             " (at most " + std::to_string(kDeepestLimit) + ")",
                         Refuse(error, "the depth limit is more than the reader can nest"));
    bool ok = false;
    // Running out of memory is reported like any other failed read; other exceptions pass through.
    // The reader's error is copied inside the block because the reader is destroyed at its end.
    try {
        reading::Reader reader(bytes, graph, tables, limits, known);
        ok = reader.Run();
        if (!ok && error) *error = reader.error();
    } catch (const std::bad_alloc&) {
        if (error) *error = Error{"out of memory while reading", -1};
    }
    // Comes after the block, when the reader that works on these tables is gone, and runs for
    // failed reads too.
    tables.Trim();
    // A read that stopped halfway can hold references still set to the placeholder node 0, so none
    // of it may reach the caller.
    if (!ok) graph.Clear();
    return ok;
}

// Builds a new graph for each call. A caller that reads often can use ReadInto with one graph
// instead and keep its memory between reads.
Result<Graph> Read(std::span<const uint8_t> bytes, const Limits& limits, const Known* known) {
    Graph graph;
    Error error;
    if (!ReadInto(bytes, graph, &error, limits, known)) return error;
    return graph;
}

}  // namespace platform::nrbf
