// The reader's state, shared by the two files that read records: nrbf_reader.cpp (the stream,
// objects, arrays and values) and nrbf_read_classes.cpp (libraries, class metadata and types).
// Internal to the reader; everyone else uses nrbf_reader.h.
//
// Strings of metadata (class, member and library names) are first read as views of the input
// and only copied when a class is new: a class that matches one the caller already knows is
// read as that very object, so a file of known classes costs no metadata allocations at all.
// Member values go to the graph's arena.
#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/serial/nrbf_reader.h"
#include "platform/serial/nrbf_records.h"

namespace platform::nrbf::reading {

static_assert(std::endian::native == std::endian::little,
              "values are copied from the little-endian stream as they are");

// Object id to node. Writers number objects densely from 1, so small ids live in a vector and
// only stray large or negative ones go to a hash map.
class IdTable {
  public:
    static constexpr NodeId kNone = ~NodeId{0};

    // Empty, for ids below `denseLimit` in the vector; keeps the memory.
    void Reset(size_t denseLimit) {
        limit_ = denseLimit;
        dense_.clear();
        sparse_.clear();
    }
    void Reserve(size_t ids) { dense_.reserve(std::min(ids, limit_)); }
    // Lets go of memory an outsized input needed.
    void Trim() {
        if (dense_.capacity() > kKeep) std::vector<NodeId>().swap(dense_);
    }

    NodeId Find(int32_t id) const {
        if (id >= 0 && static_cast<size_t>(id) < limit_)
            return static_cast<size_t>(id) < dense_.size() ? dense_[id] : kNone;
        auto it = sparse_.find(id);
        return it == sparse_.end() ? kNone : it->second;
    }
    // False when the id is taken already.
    bool Add(int32_t id, NodeId node) {
        if (id >= 0 && static_cast<size_t>(id) < dense_.size()) {
            if (dense_[id] != kNone) return false;
            dense_[id] = node;
            return true;
        }
        return AddOutside(id, node);
    }

  private:
    bool AddOutside(int32_t id, NodeId node);  // an id past the vector's end, or a stray one

    static constexpr size_t kKeep = 1u << 16;
    size_t limit_ = 0;
    std::vector<NodeId> dense_;
    std::unordered_map<int32_t, NodeId> sparse_;
};

// A member's or an array's declared type as it stands in the input (names are views of it).
struct TypeView {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string_view className;
    std::string_view library;

    bool Matches(const TypeRef& t) const {
        return type == t.type && primitive == t.primitive && className == t.className &&
               library == t.library;
    }
    TypeRef Copy() const { return {type, primitive, std::string(className), std::string(library)}; }
};

struct MemberView {
    std::string_view name;
    TypeView type;
};

// A class record's metadata as it stands in the input.
struct ClassView {
    std::string_view name;
    std::string_view library;
    std::vector<MemberView> members;

    bool Matches(const ClassInfo& c) const;
};

struct Fixup {
    Value* slot;  // in the arena: stays put while nodes are added
    int32_t id;
    int64_t offset;
};

// A known class's metadata as a typed class record encodes it (all after the object id), with
// the library ids left out: a record whose bytes are these, with ids of the right libraries
// in the gaps, is that class without a single name to check.
struct Signature {
    uint8_t record = 0;  // the record type that carries it
    std::string bytes;   // with four zero bytes where each library id goes
    std::vector<std::pair<uint32_t, std::string>> libraries;  // id offset in `bytes`, the name
    uint32_t longestString = 0;
    uint32_t members = 0;
};

// The reader's tables, kept from one read to the next (one set per thread) so that reading
// again allocates nothing for them.
struct Tables {
    IdTable objects;
    std::vector<std::pair<int32_t, std::string_view>> libraries;
    std::vector<const TypeRef*> elementTypes;  // element types met so far
    ClassView cls;                             // the class record being read
    std::vector<bool> keptKnown;               // per known class: the graph holds it
    std::vector<Fixup> fixups;
    // The signatures of the known classes, built when the known classes change. The classes
    // are held so that no other class can take the address of one while it is signed.
    std::vector<std::shared_ptr<const ClassInfo>> signed_;
    std::vector<Signature> signatures;  // per known class; an empty one for a class never fast

    void Reset(size_t inputBytes) {
        objects.Reset(inputBytes + 2);
        libraries.clear();
        elementTypes.clear();
        cls.members.clear();
        keptKnown.clear();
        fixups.clear();
    }
    // After a read: lets go of memory an outsized input needed, and of the views of it.
    void Trim() {
        objects.Trim();
        if (fixups.capacity() > (1u << 14)) std::vector<Fixup>().swap(fixups);
        libraries.clear();
        cls.name = cls.library = {};
        cls.members.clear();
    }
};

class Reader {
  public:
    Reader(std::span<const uint8_t> bytes, Graph& graph, Tables& tables, const Limits& limits,
           const Known* known)
        : data_(bytes.data()),
          size_(bytes.size()),
          limits_(limits),
          known_(known),
          graph_(graph),
          objects_(tables.objects),
          libraries_(tables.libraries),
          elementTypes_(tables.elementTypes),
          class_(tables.cls),
          keptKnown_(tables.keptKnown),
          fixups_(tables.fixups),
          tables_(tables) {
        tables.Reset(size_);
    }

    bool Run();
    const Error& error() const { return error_; }

  private:
    static bool IsObjectRecord(uint8_t t) {
        return (t >= kClassWithId && t <= kBinaryArray) ||
               (t >= kArraySinglePrimitive && t <= kArraySingleString);
    }

    bool Fail(std::string message) { return FailAt(pos_, std::move(message)); }
    [[gnu::cold]] bool FailAt(size_t at, std::string message) {
        if (error_.offset < 0) error_ = Error{std::move(message), static_cast<int64_t>(at)};
        return false;
    }
    [[gnu::cold, gnu::noinline]] bool Truncated(const char* what) {
        return Fail(std::string("the input ends inside ") + what);
    }
    bool Need(size_t n, const char* what) {
        if (size_ - pos_ < n) [[unlikely]]
            return Truncated(what);
        return true;
    }

    bool U8(uint8_t* v, const char* what) {
        if (!Need(1, what)) return false;
        *v = data_[pos_++];
        return true;
    }
    bool I32(int32_t* v, const char* what) {
        if (!Need(4, what)) return false;
        std::memcpy(v, data_ + pos_, 4);
        pos_ += 4;
        return true;
    }
    bool Count(int32_t* v, const char* what);
    // A length-prefixed UTF-8 string, as a view of the input.
    bool String(std::string_view* out, const char* what);
    bool Budget(uint64_t values, size_t at);

    // nrbf_reader.cpp: the stream, objects, arrays and values.
    bool Header();
    bool Define(int32_t id, NodeId node, size_t at);
    bool ObjectRecord(uint32_t depth, NodeId* out);
    bool BinaryArray(uint32_t depth, size_t at, NodeId* out);
    bool ClassValues(int32_t id, const ClassInfo* cls, uint32_t depth, size_t at, NodeId* out);
    bool ArrayValues(int32_t id, const TypeRef* element, int32_t length, size_t lengthAt,
                     uint32_t depth, size_t at, NodeId* out);
    bool ValueRecord(uint32_t depth, Value* out);
    bool PrimitiveCode(PrimitiveType* out, bool allowString);
    bool Primitive(PrimitiveType type, Value* out);

    // nrbf_read_classes.cpp: libraries, class metadata and types.
    bool Library();
    bool LibraryName(int32_t id, size_t at, std::string_view* out);
    bool ClassRecord(uint8_t type, size_t at, uint32_t depth, NodeId* out);
    bool ClassHead(int32_t* objectId);
    bool MemberTypes();
    bool TypeInfo(TypeView* t);
    // A known class whose signature the record at pos_ has (past its object id), read past; or
    // null with pos_ unmoved.
    const ClassInfo* KnownBySignature(uint8_t type);
    void SignKnownClasses();
    // The class of the record just read: a known one, or a new one the graph keeps.
    const ClassInfo* ResolveClass();
    // The element type: a known one, one met before in this input, or a new one.
    const TypeRef* ResolveType(const TypeView& t);

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    Limits limits_;
    const Known* known_;
    Graph& graph_;
    Error error_;
    int32_t rootId_ = 0;
    uint64_t total_values_ = 0;
    IdTable& objects_;
    std::vector<std::pair<int32_t, std::string_view>>& libraries_;
    std::vector<const TypeRef*>& elementTypes_;
    ClassView& class_;
    std::vector<bool>& keptKnown_;
    std::vector<Fixup>& fixups_;
    Tables& tables_;
};

}  // namespace platform::nrbf::reading
