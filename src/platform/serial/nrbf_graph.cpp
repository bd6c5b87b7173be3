/*
 * Builds and reads the pieces of a graph: values stored as raw bits, nodes appended to one vector,
 * and errors turned into text. A value carries its type tag beside 64 bits, and floating-point
 * numbers are copied in and out bit by bit, so NaN payloads and negative zero are kept. Nodes
 * refer to each other by index, which stays valid as the vector grows.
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
    return "unknown";
}

// The reader takes 0 to mean that it cannot read a value by width: it decodes Char before asking
// and refuses the other such types.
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
        default:
            return 0;
    }
}

int ClassInfo::MemberIndex(std::string_view member) const {
    // Linear search; with duplicate names the first member wins, and -1 means there is none.
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].name == member) return static_cast<int>(i);
    return -1;
}

Value Value::Double(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return Raw(PrimitiveType::Double, bits);
}

// The 32 bits are zero-extended, so 1.0f is held as 0x3F800000. The upper half has to stay zero
// because Value's equality compares all 64 bits, and the reader stores a Single the same way.
Value Value::Single(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return Raw(PrimitiveType::Single, bits);
}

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

// Does not check that there is one value per member; the caller ensures it. Keep the returned
// index rather than a reference to the node, since a later Add may reallocate the vector.
NodeId Graph::AddObject(std::shared_ptr<const ClassInfo> cls, std::vector<Value> values) {
    Node n;
    n.kind = Node::Kind::Object;
    n.cls = std::move(cls);
    n.values = std::move(values);
    nodes.push_back(std::move(n));
    return static_cast<NodeId>(nodes.size() - 1);
}

NodeId Graph::AddString(std::string text) {
    Node n;
    n.kind = Node::Kind::String;
    n.text = std::move(text);
    nodes.push_back(std::move(n));
    return static_cast<NodeId>(nodes.size() - 1);
}

NodeId Graph::AddArray(std::shared_ptr<const TypeRef> element, std::vector<Value> values) {
    Node n;
    n.kind = Node::Kind::Array;
    n.element = std::move(element);
    n.values = std::move(values);
    nodes.push_back(std::move(n));
    return static_cast<NodeId>(nodes.size() - 1);
}

std::string Error::Describe() const {
    // Offset 0 is a real position, the first byte, so only negative offsets leave out the prefix.
    if (offset < 0) return message;
    return "at byte " + std::to_string(offset) + ": " + message;
}

}  // namespace platform::nrbf
