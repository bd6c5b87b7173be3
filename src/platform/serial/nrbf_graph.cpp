/*
 * Builds and owns an object graph whose nodes refer to each other by index. The Add methods append
 * a node and return its position as the id; its value list is meant to take storage from the
 * graph's arena. Class and type descriptions are held by shared pointers in the graph, while nodes
 * point to them directly. Nodes are therefore cleared before the arena and the descriptions they
 * depend on.
 */
#include "platform/serial/nrbf_graph.h"

#include <cstring>

namespace platform::nrbf {

const char* PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::None:
            return "None";
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    // Reached when the enum holds a number that matches no enumerator, for instance one cast from
    // input.
    return "unknown";
}

int PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        // Zero means there is no fixed size, as with Char, Decimal and String, so it must not be
        // taken as a width to skip by.
        default:
            return 0;
    }
}

// Gives the first match in declaration order, or -1 when no member has that name.
int ClassInfo::MemberIndex(std::string_view member) const {
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].name == member) return static_cast<int>(i);
    return -1;
}

// The bit pattern is kept rather than the number converted, so NaN payloads and negative zero
// survive. 1.0 is held as 0x3FF0000000000000.
Value Value::Double(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return Raw(PrimitiveType::Double, bits);
}

// The 32-bit pattern sits in the low half of the wider field: 1.0f is held as 0x3F800000. AsSingle
// narrows by value to get it back, which works in either byte order.
Value Value::Single(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return Raw(PrimitiveType::Single, bits);
}

// Reads the bits as a double without looking at the value's type; the caller must know it.
double Value::AsDouble() const {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

float Value::AsSingle() const {
    uint32_t low = static_cast<uint32_t>(bits);
    float v;
    std::memcpy(&v, &low, sizeof v);
    return v;
}

// The arena is on the heap so that its address stays the same when the graph is moved, because
// allocators hold a pointer to it.
Graph::Graph() : arena_(std::make_unique<Arena>()) {}

// Copied value lists take heap storage, as copies through ArenaAllocator do, so they need neither
// arena; the new one serves nodes added later. Copying the shared pointers keeps the descriptions
// that the nodes point to alive.
Graph::Graph(const Graph& other)
    : nodes(other.nodes),
      root(other.root),
      arena_(std::make_unique<Arena>()),
      classes_(other.classes_),
      types_(other.types_) {}

// The arena moves along with the nodes that use it, leaving the other graph without one until
// Clear() makes a new one.
Graph::Graph(Graph&& other) noexcept
    : nodes(std::move(other.nodes)),
      root(other.root),
      arena_(std::move(other.arena_)),
      classes_(std::move(other.classes_)),
      types_(std::move(other.types_)) {}

Graph& Graph::operator=(const Graph& other) {
    // The copy is finished before this graph changes, so a failed allocation leaves it as it was.
    if (this != &other) *this = Graph(other);
    return *this;
}

Graph& Graph::operator=(Graph&& other) noexcept {
    if (this == &other) return *this;
    nodes.clear();  // before the arena their values live in goes
    nodes = std::move(other.nodes);
    root = other.root;
    arena_ = std::move(other.arena_);
    classes_ = std::move(other.classes_);
    types_ = std::move(other.types_);
    return *this;
}

Graph::~Graph() {
    // Ends the value lists while their arena still exists, whatever order the members are then
    // destroyed in.
    nodes.clear();
}

// Makes every node id and description pointer obtained from this graph invalid. The nodes go first
// because Reset() may free the blocks their values are in.
void Graph::Clear() {
    nodes.clear();
    root = 0;
    classes_.clear();
    types_.clear();
    if (arena_) {
        arena_->Reset();
    } else {
        arena_ = std::make_unique<Arena>();
    }
}

// Compares pointers, not contents: two equal descriptions made separately are both kept. Own()
// skips the search, for a description known to be new.
const ClassInfo* Graph::Keep(std::shared_ptr<const ClassInfo> cls) {
    for (const auto& known : classes_)
        if (known == cls) return known.get();
    return Own(std::move(cls));
}

const TypeRef* Graph::Keep(std::shared_ptr<const TypeRef> type) {
    for (const auto& known : types_)
        if (known == type) return known.get();
    return Own(std::move(type));
}

const ClassInfo* Graph::Own(std::shared_ptr<const ClassInfo> cls) {
    classes_.push_back(std::move(cls));
    // Points to the description itself and not into the list, so it stays valid as the list grows.
    return classes_.back().get();
}

const TypeRef* Graph::Own(std::shared_ptr<const TypeRef> type) {
    types_.push_back(std::move(type));
    return types_.back().get();
}

// Adding another node may move the existing ones, so callers hold on to the id and not to a
// reference.
NodeId Graph::AddNode(Node::Kind kind, uint32_t offset) {
    Node& n = nodes.emplace_back(arena_.get());
    n.kind = kind;
    n.offset = offset;
    return static_cast<NodeId>(nodes.size() - 1);
}

NodeId Graph::AddObject(std::shared_ptr<const ClassInfo> cls, std::vector<Value> values) {
    const ClassInfo* kept = Keep(std::move(cls));
    NodeId id = AddNode(Node::Kind::Object);
    nodes[id].cls = kept;
    nodes[id].values.assign(values.begin(), values.end());
    return id;
}

// Takes no ownership of `cls`: it must outlive the node, as a pointer returned by this graph's
// Keep() or Own() does until Clear().
NodeId Graph::AddObject(const ClassInfo* cls, std::initializer_list<Value> values) {
    NodeId id = AddNode(Node::Kind::Object);
    nodes[id].cls = cls;
    nodes[id].values.assign(values.begin(), values.end());
    return id;
}

NodeId Graph::AddString(std::string text) {
    NodeId id = AddNode(Node::Kind::String);
    nodes[id].text = std::move(text);
    return id;
}

NodeId Graph::AddString(std::string_view text) {
    NodeId id = AddNode(Node::Kind::String);
    nodes[id].text.assign(text);
    return id;
}

NodeId Graph::AddArray(std::shared_ptr<const TypeRef> element, std::vector<Value> values) {
    const TypeRef* kept = Keep(std::move(element));
    NodeId id = AddNode(Node::Kind::Array);
    nodes[id].element = kept;
    nodes[id].values.assign(values.begin(), values.end());
    return id;
}

// As with the raw-pointer AddObject, `element` must be kept alive elsewhere; the values are
// copied.
NodeId Graph::AddArray(const TypeRef* element, std::span<const Value> values) {
    NodeId id = AddNode(Node::Kind::Array);
    nodes[id].element = element;
    nodes[id].values.assign(values.begin(), values.end());
    return id;
}

std::string Error::Describe() const {
    // A negative offset means that no position is given, while 0 is a real one, the first byte.
    if (offset < 0) return message;
    return "at byte " + std::to_string(offset) + ": " + message;
}

}  // namespace platform::nrbf
