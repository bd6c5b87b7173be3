/*
 * Serializes an object graph into an NRBF stream appended to the caller's vector. Starting at the
 * root, nodes go through a queue: writing one node's values gives ids to the nodes it refers to
 * and queues the new objects and arrays, while new strings are written on the spot. Objects and
 * libraries draw their ids from one counter, so the order of lookups decides the numbers in the
 * output. A library record is emitted when its id is first asked for, which is why ids of
 * libraries are fetched before the record that needs them is begun. A class's metadata is written
 * in full once, and later objects of that class point back to it.
 */
#include "platform/serial/nrbf_writer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "platform/serial/nrbf_records.h"

namespace platform::nrbf {
namespace {

static_assert(std::endian::native == std::endian::little,
              "values are copied to the little-endian stream as they are");

// A class whose metadata is in the output already; metadataId is the id of the object whose record
// carried it.
struct WrittenClass {
    const ClassInfo* cls;
    int32_t metadataId;
};

// The writer's tables, kept from one write to the next (one set per thread) so that writing
// again allocates nothing for them.
struct Tables {
    // Indexed by node. 0 means the node has not been met, which works because the counter starts
    // at 1.
    std::vector<int32_t> ids;
    std::vector<NodeId> queue;
    std::vector<std::pair<const std::string*, int32_t>> libraries;
    std::vector<WrittenClass> classes;
    std::vector<int32_t> memberLibraries;

    // Runs in the Writer's constructor, before any table is read, so pointers left from an earlier
    // graph are never followed.
    void Reset(size_t nodes) {
        ids.assign(nodes, 0);
        queue.clear();
        libraries.clear();
        classes.clear();
        memberLibraries.clear();
    }
    // Lets go of memory an outsized graph needed.
    void Trim() {
        // The capacity of ids decides for both: a node is queued at most once, so the queue never
        // holds more entries than ids. Swapping with an empty vector frees the memory, which
        // clear() would not.
        if (ids.capacity() > (1u << 16)) {
            std::vector<int32_t>().swap(ids);
            std::vector<NodeId>().swap(queue);
        }
    }
};

class Writer {
  public:
    Writer(const Graph& graph, std::vector<uint8_t>& out, Tables& tables)
        : graph_(graph),
          out_(out),
          len_(out.size()),
          ids_(tables.ids),
          queue_(tables.queue),
          libraries_(tables.libraries),
          classes_(tables.classes),
          memberLibraries_(tables.memberLibraries) {
        tables.Reset(graph.nodes.size());
    }

    bool Run(Error* error) {
        if (graph_.root >= graph_.nodes.size()) return Fail(error, "root is not a node");
        // The root is looked up before anything else and so gets id 1, which the header has to
        // name.
        Lookup(graph_.root);
        Byte(kSerializedStreamHeader);
        Int32(ids_[graph_.root]);
        // After the root id come the header id, -1, and the format version as major 1 and minor 0.
        Int32(-1);
        Int32(1);
        Int32(0);
        const Node& root = graph_.nodes[graph_.root];
        if (root.kind == Node::Kind::String) {
            StringRecord(ids_[graph_.root], root.text);
        } else {
            queue_.push_back(graph_.root);
        }
        // The queue grows while this loop runs, so it goes by index and reads the size again each
        // round; iterators would not survive a reallocation. Cycles end because a node is queued
        // only at its first lookup.
        for (size_t head = 0; head < queue_.size(); ++head) {
            if (!WriteNode(queue_[head])) return Fail(error, problem_);
        }
        Byte(kMessageEnd);
        out_.resize(len_);
        return true;
    }

  private:
    // Cuts the vector to the bytes really written. What was written before the failure stays in
    // it, after whatever the caller had there.
    bool Fail(Error* error, const std::string& message) {
        if (error) *error = Error{message, -1};
        out_.resize(len_);
        return false;
    }
    bool Problem(std::string message) {
        problem_ = std::move(message);
        return false;
    }

    // `n` bytes at the end of what is written so far. The output grows in steps; its length is
    // set right when the writing ends.
    uint8_t* Room(size_t n) {
        // len_ never exceeds the vector's size, so the subtraction cannot wrap. The first byte
        // into an empty vector makes it 0 + 1 + 256 = 257 bytes long. The returned pointer holds
        // only until the next call, which may move the storage.
        if (out_.size() - len_ < n) out_.resize(std::max(out_.size() * 2, len_ + n + 256));
        uint8_t* p = out_.data() + len_;
        len_ += n;
        return p;
    }
    void Byte(uint8_t b) { *Room(1) = b; }
    void Int32(int32_t v) { std::memcpy(Room(4), &v, 4); }
    // Stores the low `size` bytes of `bits`: 0x1234 with size 2 becomes 34 12. The default case
    // copies 8 bytes, so size must be 1, 2, 4 or 8 to stay within the room asked for.
    void Raw(uint64_t bits, int size) {
        uint8_t* p = Room(size);
        switch (size) {  // fixed-size stores of the little-endian value
            case 1:
                *p = static_cast<uint8_t>(bits);
                break;
            case 2: {
                uint16_t v = static_cast<uint16_t>(bits);
                std::memcpy(p, &v, 2);
                break;
            }
            case 4: {
                uint32_t v = static_cast<uint32_t>(bits);
                std::memcpy(p, &v, 4);
                break;
            }
            default:
                std::memcpy(p, &bits, 8);
        }
    }
    void String(const std::string& s) {
        uint8_t* p = Room(5 + s.size());  // the length takes at most 5 bytes
        uint8_t* start = p;
        uint32_t n = static_cast<uint32_t>(s.size());
        // Seven bits per byte, lowest first, with the top bit set while more follow. A length of
        // 300 gives AC 02: the low seven bits are 0x2C, plus 0x80, and 300 >> 7 is 2. Of the 5
        // bytes set aside 3 are then given back, which is possible because nothing else was
        // written in between.
        while (n >= 0x80) {
            *p++ = static_cast<uint8_t>(n | 0x80);
            n >>= 7;
        }
        *p++ = static_cast<uint8_t>(n);
        std::memcpy(p, s.data(), s.size());
        len_ -= 5 - static_cast<size_t>(p - start);  // give back what the length did not take
    }
    void StringRecord(int32_t id, const std::string& text) {
        Byte(kBinaryObjectString);
        Int32(id);
        String(text);
    }

    // The formatter's id lookup: a node met for the first time takes the counter's value, and
    // every lookup moves the counter on, also for nodes that already have their id, unless it is
    // the same node as the lookup just before. Returns whether the node is new.
    bool Lookup(NodeId node) {
        // With nodes 0, 1, 1, 0, 2 looked up in turn, node 0 gets 1 and node 1 gets 2; the repeat
        // of 1 costs nothing, the return to 0 uses up 3, and node 2 gets 4. Skipping a lookup that
        // seems needless would therefore renumber everything after it.
        if (previous_ == static_cast<int64_t>(node)) return false;
        previous_ = node;
        int32_t id = next_id_++;
        if (ids_[node] != 0) return false;
        ids_[node] = id;
        return true;
    }

    // Writes a record when the library is new, so it must not be called halfway through another
    // record. A known library returns early and leaves the counter and previous_ alone.
    int32_t LibraryId(const std::string& library) {
        for (const auto& [name, id] : libraries_)
            if (name == &library || *name == library) return id;
        // Below -1, so it equals no node index: -2 for the first library, -3 for the second. The
        // next node lookup then moves the counter even if it is for the same node as before.
        previous_ = -2 - static_cast<int64_t>(libraries_.size());
        int32_t id = next_id_++;
        libraries_.emplace_back(&library, id);
        Byte(kBinaryLibrary);
        Int32(id);
        String(library);
        return id;
    }

    bool Primitive(PrimitiveType type, const Value& v) {
        // Values in primitive slots carry no type of their own in the stream, so one of another
        // type would be read back wrongly or shift all that follows.
        if (v.kind != Value::Kind::Primitive || v.primitive != type)
            return Problem(std::string("expected a primitive ") + PrimitiveTypeName(type));
        if (type == PrimitiveType::Boolean) {
            Byte(v.bits ? 1 : 0);
            return true;
        }
        // Char has no fixed width here: it is written as UTF-8 in one to three bytes. 0x20AC
        // becomes E2 82 AC. Three bytes reach up to 0xFFFF, the most a .NET char can hold.
        if (type == PrimitiveType::Char) {
            uint32_t c = static_cast<uint32_t>(v.bits);
            if (c < 0x80) {
                Byte(static_cast<uint8_t>(c));
            } else if (c < 0x800) {
                Byte(static_cast<uint8_t>(0xC0 | (c >> 6)));
                Byte(static_cast<uint8_t>(0x80 | (c & 0x3F)));
            } else if (c < 0x10000) {
                Byte(static_cast<uint8_t>(0xE0 | (c >> 12)));
                Byte(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
                Byte(static_cast<uint8_t>(0x80 | (c & 0x3F)));
            } else {
                return Problem("Char value out of range");
            }
            return true;
        }
        int size = PrimitiveSize(type);
        if (size == 0)
            return Problem(std::string("cannot write primitive ") + PrimitiveTypeName(type));
        Raw(v.bits, size);
        return true;
    }

    // A value in a slot that is not typed as a primitive: a record of its own.
    bool ValueRecord(const Value& v) {
        switch (v.kind) {
            case Value::Kind::Null:
                Byte(kObjectNull);
                return true;
            case Value::Kind::Primitive:
                Byte(kMemberPrimitiveTyped);
                Byte(static_cast<uint8_t>(v.primitive));
                return Primitive(v.primitive, v);
            case Value::Kind::Node:
                break;
        }
        // ids_ has one entry per node, so this check must come before Lookup indexes it.
        if (v.node >= graph_.nodes.size()) return Problem("reference to a missing node");
        bool isNew = Lookup(v.node);
        int32_t id = ids_[v.node];
        // Only the first mention of a string carries its text; later ones fall through to a
        // reference with the same id.
        if (isNew && graph_.nodes[v.node].kind == Node::Kind::String) {
            StringRecord(id, graph_.nodes[v.node].text);
            return true;
        }
        // The reference goes out now and the object's record follows when the queue reaches it, so
        // the stream may refer to ids that are defined later.
        if (isNew) queue_.push_back(v.node);
        Byte(kMemberReference);
        Int32(id);
        return true;
    }

    // Takes the shortest record that can hold the count: 1 needs one byte, 2 to 255 need two, and
    // 256 or more need five. The count must not be 0; Elements checks that before calling.
    void NullRun(uint32_t count) {
        if (count == 1) {
            Byte(kObjectNull);
        } else if (count < 256) {
            Byte(kObjectNullMultiple256);
            Byte(static_cast<uint8_t>(count));
        } else {
            Byte(kObjectNullMultiple);
            Int32(static_cast<int32_t>(count));
        }
    }

    // Nulls are held back until a value or the end of the array comes, so null, null, A turns into
    // a run of 2 followed by A's record. Both flushes are needed, or trailing nulls would be lost.
    // Members of a class do not come this way: each null among them gets its own record.
    bool Elements(const ValueList& values) {
        uint32_t nulls = 0;
        for (const Value& v : values) {
            if (v.IsNull()) {
                ++nulls;
                continue;
            }
            if (nulls) NullRun(nulls);
            nulls = 0;
            if (!ValueRecord(v)) return false;
        }
        if (nulls) NullRun(nulls);
        return true;
    }

    // Writes what the type byte alone leaves open; other types add nothing. The library id is
    // passed in because fetching it here could put a library record inside the record being
    // written.
    void TypeInfo(const TypeRef& t, int32_t libraryId) {
        switch (t.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                Byte(static_cast<uint8_t>(t.primitive));
                break;
            case BinaryType::SystemClass:
                String(t.className);
                break;
            case BinaryType::Class:
                String(t.className);
                Int32(libraryId);
                break;
            default:
                break;
        }
    }

    bool WriteNode(NodeId index) {
        const Node& node = graph_.nodes[index];
        int32_t id = ids_[index];
        if (node.kind == Node::Kind::Array) return WriteArray(node, id);
        if (node.kind == Node::Kind::String) {
            StringRecord(id, node.text);
            return true;
        }
        const ClassInfo* cls = node.cls;
        if (!cls) return Problem("object without a class");
        // The values are written without a count, and a reader takes as many as the class has
        // members, so the two must agree.
        if (node.values.size() != cls->members.size())
            return Problem("object of " + cls->name + " has " + std::to_string(node.values.size()) +
                           " values for " + std::to_string(cls->members.size()) + " members");
        int32_t metadataId = 0;
        // The same pointer is the quick case. Equal classes held as separate objects also share
        // metadata, with name and library compared before the whole.
        for (const WrittenClass& w : classes_) {
            if (w.cls == cls ||
                (w.cls->name == cls->name && w.cls->library == cls->library && *w.cls == *cls)) {
                metadataId = w.metadataId;
                break;
            }
        }
        if (metadataId != 0) {
            Byte(kClassWithId);
            Int32(id);
            Int32(metadataId);
        } else {
            // Own library first, then those of the members in order: each new one takes the next
            // id, so changing this order changes the numbering.
            int32_t ownLibrary = cls->library.empty() ? 0 : LibraryId(cls->library);
            memberLibraries_.assign(cls->members.size(), 0);
            for (size_t i = 0; i < cls->members.size(); ++i) {
                const TypeRef& t = cls->members[i].type;
                if (t.type == BinaryType::Class) memberLibraries_[i] = LibraryId(t.library);
            }
            Byte(cls->library.empty() ? kSystemClassWithMembersAndTypes
                                      : kClassWithMembersAndTypes);
            Int32(id);
            String(cls->name);
            Int32(static_cast<int32_t>(cls->members.size()));
            for (const MemberInfo& m : cls->members) String(m.name);
            for (const MemberInfo& m : cls->members) Byte(static_cast<uint8_t>(m.type.type));
            for (size_t i = 0; i < cls->members.size(); ++i)
                TypeInfo(cls->members[i].type, memberLibraries_[i]);
            // A system class has no library, and its record type ends without this field.
            if (!cls->library.empty()) Int32(ownLibrary);
            classes_.push_back({cls, id});
        }
        for (size_t i = 0; i < cls->members.size(); ++i) {
            const TypeRef& t = cls->members[i].type;
            bool ok = t.type == BinaryType::Primitive ? Primitive(t.primitive, node.values[i])
                                                      : ValueRecord(node.values[i]);
            // Puts the class and member in front of the message left by the failed write, giving
            // text such as "Class.member: expected a primitive ...".
            if (!ok) return Problem(cls->name + "." + cls->members[i].name + ": " + problem_);
        }
        return true;
    }

    bool WriteArray(const Node& node, int32_t id) {
        if (!node.element) return Problem("array without an element type");
        const TypeRef& t = *node.element;
        int32_t length = static_cast<int32_t>(node.values.size());
        switch (t.type) {
            case BinaryType::Primitive: {
                Byte(kArraySinglePrimitive);
                Int32(id);
                Int32(length);
                Byte(static_cast<uint8_t>(t.primitive));
                // Elements follow one another bare, without null runs or record types, so a null
                // among them is an error.
                for (const Value& v : node.values)
                    if (!Primitive(t.primitive, v)) return false;
                return true;
            }
            case BinaryType::Object:
                Byte(kArraySingleObject);
                Int32(id);
                Int32(length);
                return Elements(node.values);
            case BinaryType::String:
                Byte(kArraySingleString);
                Int32(id);
                Int32(length);
                return Elements(node.values);
            // Element types without a compact array record, such as classes, take the general
            // form, which spells out rank and type. The library id comes first, while no record is
            // open.
            default: {
                int32_t library = t.type == BinaryType::Class ? LibraryId(t.library) : 0;
                Byte(kBinaryArray);
                Int32(id);
                Byte(0);  // single-dimensional
                Int32(1);
                Int32(length);
                Byte(static_cast<uint8_t>(t.type));
                TypeInfo(t, library);
                return Elements(node.values);
            }
        }
    }

    const Graph& graph_;
    std::vector<uint8_t>& out_;
    size_t len_;  // bytes of `out_` written
    std::vector<int32_t>& ids_;
    std::vector<NodeId>& queue_;
    std::vector<std::pair<const std::string*, int32_t>>& libraries_;  // names in the graph
    std::vector<WrittenClass>& classes_;
    std::vector<int32_t>& memberLibraries_;
    std::string problem_;
    int32_t next_id_ = 1;
    int64_t previous_ = -1;  // the node (or, below -1, the library) of the last id lookup
};

}  // namespace

// Threads do not share tables, so writes on different threads do not disturb each other. Trim runs
// after a failed write too.
bool WriteTo(const Graph& graph, std::vector<uint8_t>& out, Error* error) {
    thread_local Tables tables;
    Writer writer(graph, out, tables);
    const bool ok = writer.Run(error);
    tables.Trim();
    return ok;
}

Result<std::vector<uint8_t>> Write(const Graph& graph) {
    std::vector<uint8_t> out;
    // A first guess that spares early reallocations: 10 nodes reserve 496 bytes. It sets only the
    // capacity, so the writer still starts at length 0.
    out.reserve(256 + graph.nodes.size() * 24);
    Error error;
    if (!WriteTo(graph, out, &error)) return error;
    return out;
}

}  // namespace platform::nrbf
