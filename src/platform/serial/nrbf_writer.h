// Writes an object graph in MS-NRBF, record for record as the Mono runtime's binary formatter
// writes the same graph: the root first, then every further object in the order it was first
// referenced (breadth first), strings inline where first met, class metadata once per class
// (ClassWithId afterwards), a library record just before its first use, arrays of records as
// single-dimensional arrays with runs of nulls folded, and one id counter shared by objects and
// libraries.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/serial/nrbf_graph.h"

namespace platform::nrbf {

// Appends the encoding of `graph` to `out`. Fails (leaving `out` in an unspecified state) when
// the graph is malformed: a dangling node index, a value count that does not match the class,
// a primitive of the wrong type for its member, a Decimal.
bool WriteTo(const Graph& graph, std::vector<uint8_t>& out, Error* error);

Result<std::vector<uint8_t>> Write(const Graph& graph);

}  // namespace platform::nrbf
