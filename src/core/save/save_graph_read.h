// The record builder of the save (save_graph_read.cpp), for save_graph.cpp.
#pragma once
#include "core/save/save_graph.h"

namespace savefile {

// Builds the records of `graph`, taking its strings when `movable` is the same graph.
Loaded ReadRecords(const platform::nrbf::Graph& graph, platform::nrbf::Graph* movable);

}  // namespace savefile
