// Reads one MS-NRBF object graph from bytes. Accepts every record variant a .NET writer may use
// for such a graph (class records with or without member types, ClassWithId repeats, inline
// nested records, null runs, strings shared by reference, references to objects that come later,
// library records anywhere before their use) and refuses everything else with a message and the
// byte offset. Sizes, counts and nesting are bounded before anything is allocated.
#pragma once
#include <cstdint>
#include <span>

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

Result<Graph> Read(std::span<const uint8_t> bytes, const Limits& limits = {});

}  // namespace platform::nrbf
