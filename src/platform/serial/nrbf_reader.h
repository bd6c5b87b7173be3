// Reads one MS-NRBF object graph from bytes. Accepts every record variant a .NET writer may use
// for such a graph (class records with or without member types, ClassWithId repeats, inline
// nested records, null runs, strings shared by reference, references to objects that come later,
// library records anywhere before their use) and refuses everything else with a message and the
// byte offset. Sizes, counts and nesting are bounded before anything is allocated. The graph's
// strings are copies: the input may go once reading returns.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/serial/nrbf_graph.h"

namespace platform::nrbf {

struct Limits {
    size_t maxInputBytes = 1u << 20;       // the whole input
    uint32_t maxStringBytes = 64u * 1024;  // one string, in UTF-8 bytes
    uint32_t maxMembers = 1024;            // members of one class
    uint32_t maxArrayLength = 1u << 20;    // elements of one array
    uint64_t maxTotalValues = 1u << 20;    // member values and array elements of the whole graph
    uint32_t maxDepth = 32;                // records nested inline in other records
};

// Metadata the caller holds already: the classes and array element types it expects to meet. A
// class record or element type equal to one of them is read as that very object (no copy is
// made, and the caller can tell its classes by address); the graph keeps a reference to it.
struct Known {
    std::vector<std::shared_ptr<const ClassInfo>> classes;
    std::vector<std::shared_ptr<const TypeRef>> types;
};

Result<Graph> Read(std::span<const uint8_t> bytes, const Limits& limits = {},
                   const Known* known = nullptr);

// The same into `graph`, which is cleared first and keeps its memory from earlier reads. On
// failure `graph` holds an unspecified part of the input and `*error` says what went wrong.
bool ReadInto(std::span<const uint8_t> bytes, Graph& graph, Error* error, const Limits& limits = {},
              const Known* known = nullptr);

}  // namespace platform::nrbf
