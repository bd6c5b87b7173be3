// The class metadata of the save's record classes and lists, as the save file records them:
// what the graph of a save is built from, and what the reader recognises a save's classes by.
// Internal to the save (save_graph.cpp and save_graph_read.cpp).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/save/save_graph.h"
#include "platform/serial/nrbf_reader.h"

namespace savefile {

// Built once, the first time it is asked for.
struct Schema {
    using ClassPtr = std::shared_ptr<const platform::nrbf::ClassInfo>;
    using TypePtr = std::shared_ptr<const platform::nrbf::TypeRef>;
    ClassPtr gameData, progress, building, objective, vehicle, tutorial;
    ClassPtr buildingList, objectiveList, vehicleList;
    TypePtr buildingItem, objectiveItem, vehicleItem;
    // All of the above, for the reader: a file's classes that equal these are read as these.
    platform::nrbf::Known known;

    static const Schema& Get();

  private:
    Schema();
};

}  // namespace savefile
