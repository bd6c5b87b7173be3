// The in-memory form of one MS-NRBF object graph (the .NET remoting binary format): class
// objects with their class metadata, strings, one-dimensional arrays, primitive values, nulls
// and references between nodes. The reader produces it, the writer consumes it; the save
// records map to and from it. Nodes are addressed by their index in Graph::nodes, so shared
// objects and cycles are plain indices and need no ownership.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/serial/arena.h"

namespace platform::nrbf {

// The format's primitive type codes (PrimitiveTypeEnumeration).
enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// The format's member type codes (BinaryTypeEnumeration).
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

const char* PrimitiveTypeName(PrimitiveType type);
// Bytes one value of the type takes on the wire; 0 for types that are not fixed-size
// (Char is UTF-8 of 1 to 4 bytes, Decimal is a string) or not values at all.
int PrimitiveSize(PrimitiveType type);

// The declared type of a member or of an array's elements. `primitive` is set for Primitive and
// PrimitiveArray; `className` for SystemClass and Class; `library` (the library's full name) for
// Class only.
struct TypeRef {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;
    std::string library;

    static TypeRef Primitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static TypeRef String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static TypeRef Object() { return {BinaryType::Object, PrimitiveType::None, {}, {}}; }
    static TypeRef SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}};
    }
    static TypeRef Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
    }
    bool operator==(const TypeRef&) const = default;
};

struct MemberInfo {
    std::string name;
    TypeRef type;
    bool operator==(const MemberInfo&) const = default;
};

// A class's metadata as the format records it. `library` is empty for classes of the platform's
// own class library ("system classes"). Objects of one class share one ClassInfo.
struct ClassInfo {
    std::string name;
    std::string library;
    std::vector<MemberInfo> members;

    int MemberIndex(std::string_view member) const;
    bool operator==(const ClassInfo&) const = default;
};

using NodeId = uint32_t;

// One member value or array element: null, a primitive (its bits in `bits`, reinterpreted per
// `primitive`) or a reference to a node of the graph.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Node };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    NodeId node = 0;
    uint64_t bits = 0;

    static Value Null() { return {}; }
    static Value Ref(NodeId id) { return {Kind::Node, PrimitiveType::None, id, 0}; }
    static Value Int32(int32_t v) {
        return {Kind::Primitive, PrimitiveType::Int32, 0, static_cast<uint32_t>(v)};
    }
    static Value Boolean(bool v) {
        return {Kind::Primitive, PrimitiveType::Boolean, 0, v ? 1u : 0u};
    }
    static Value Int64(int64_t v) {
        return {Kind::Primitive, PrimitiveType::Int64, 0, static_cast<uint64_t>(v)};
    }
    static Value Double(double v);
    static Value Single(float v);
    // Any primitive from its raw little-endian bits (integers sign- or zero-extended as stored).
    static Value Raw(PrimitiveType type, uint64_t bits) { return {Kind::Primitive, type, 0, bits}; }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsNode() const { return kind == Kind::Node; }
    bool Is(PrimitiveType type) const { return kind == Kind::Primitive && primitive == type; }
    int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    bool AsBoolean() const { return bits != 0; }
    int64_t AsInt64() const { return static_cast<int64_t>(bits); }
    double AsDouble() const;
    float AsSingle() const;
    bool operator==(const Value&) const = default;
};

// A node's member values or elements. In a graph that has an arena (every graph the reader
// and the save build) they live in it; copies live on the heap.
using ValueList = std::vector<Value, ArenaAllocator<Value>>;

struct Node {
    enum class Kind : uint8_t { Object, String, Array };
    Kind kind = Kind::Object;
    uint32_t offset = 0;               // where the node's record starts in the bytes read
    const ClassInfo* cls = nullptr;    // Object: its class, kept alive by the graph
    const TypeRef* element = nullptr;  // Array: the element type, kept alive by the graph
    std::string text;                  // String: UTF-8
    ValueList values;                  // Object: one per member; Array: the elements

    Node() = default;
    explicit Node(Arena* arena) : values(ArenaAllocator<Value>(arena)) {}
};

// Owns its nodes, the classes and element types they point to (shared with whoever else holds
// them), and the arena their value lists live in. Clear() empties it for reuse and keeps the
// memory. Copies are independent of the original.
class Graph {
  public:
    std::vector<Node> nodes;
    NodeId root = 0;

    Graph();
    Graph(const Graph& other);
    Graph(Graph&& other) noexcept;
    Graph& operator=(const Graph& other);
    Graph& operator=(Graph&& other) noexcept;
    ~Graph();

    NodeId AddObject(std::shared_ptr<const ClassInfo> cls, std::vector<Value> values);
    // For classes that outlive the graph (static metadata, or kept with Keep()).
    NodeId AddObject(const ClassInfo* cls, std::initializer_list<Value> values);
    NodeId AddString(std::string text);
    NodeId AddString(std::string_view text);
    NodeId AddString(const char* text) { return AddString(std::string_view(text)); }
    NodeId AddArray(std::shared_ptr<const TypeRef> element, std::vector<Value> values);
    // For element types that outlive the graph.
    NodeId AddArray(const TypeRef* element, std::span<const Value> values);
    // A node of the kind with its value list in the arena (and nothing else set).
    NodeId AddNode(Node::Kind kind, uint32_t offset = 0);

    // Keeps the metadata alive as long as the graph and returns it, for Node::cls or
    // Node::element; keeping the same one twice keeps it once.
    const ClassInfo* Keep(std::shared_ptr<const ClassInfo> cls);
    const TypeRef* Keep(std::shared_ptr<const TypeRef> type);
    // The same without looking for it first, for metadata the graph cannot hold yet.
    const ClassInfo* Own(std::shared_ptr<const ClassInfo> cls);
    const TypeRef* Own(std::shared_ptr<const TypeRef> type);

    // No nodes, no root; the memory stays for the next graph.
    void Clear();

    Arena* arena() { return arena_.get(); }

  private:
    std::unique_ptr<Arena> arena_;
    std::vector<std::shared_ptr<const ClassInfo>> classes_;
    std::vector<std::shared_ptr<const TypeRef>> types_;
};

// What went wrong, and where in the input bytes when it came from reading.
struct Error {
    std::string message;
    int64_t offset = -1;  // byte offset in the input, or -1 when there is none

    // "at byte N: message" or just the message.
    std::string Describe() const;
};

// A value or an error.
template <class T>
class Result {
  public:
    Result(T value) : ok_(true), value_(std::move(value)) {}
    Result(Error error) : ok_(false), error_(std::move(error)) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    T& value() { return value_; }
    const T& value() const { return value_; }
    const Error& error() const { return error_; }

  private:
    bool ok_;
    T value_{};
    Error error_;
};

}  // namespace platform::nrbf
