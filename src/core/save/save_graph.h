// Maps the save records to and from the binary object graph of the save file. The classes are
// recorded unqualified under one fixed library name, and the lists as the platform class
// library's generic list of the record class, so that the bytes are those a .NET runtime writes
// for the same records. Reading checks every class, member and count the game relies on.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/save/save_records.h"
#include "platform/serial/nrbf_graph.h"

namespace savefile {

// The library every record class is recorded under; existing saves carry it.
inline constexpr const char* kLibrary =
    "Farmstead, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

platform::nrbf::Graph ToGraph(const GameData& data);

// The outcome of turning bytes or a graph into a GameData.
struct Loaded {
    std::shared_ptr<GameData> data;  // null on failure
    platform::nrbf::Error error;
    bool wrongRoot = false;  // the graph is readable but its root is not a GameData

    explicit operator bool() const { return data != nullptr; }
};

Loaded FromGraph(const platform::nrbf::Graph& graph);
// The same, taking the strings out of a graph that is not needed afterwards.
Loaded FromGraph(platform::nrbf::Graph&& graph);

// Records to bytes; appends to `out`.
bool Encode(const GameData& data, std::vector<uint8_t>& out, platform::nrbf::Error* error);
std::vector<uint8_t> Encode(const GameData& data);

// Bytes to records, within the reader's default bounds (1 MiB and so on).
Loaded Decode(std::span<const uint8_t> bytes);

}  // namespace savefile
