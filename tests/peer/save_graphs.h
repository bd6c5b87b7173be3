// The named save graphs of the interop tests and the save benchmark, built operation for
// operation as Graphs.cs builds them for the reference peer, so both sides hold the same lists
// (capacities and change counters included).
#pragma once
#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/save/save_records.h"

namespace save_graphs {

// A name added here needs a branch in Build, which otherwise throws, and a graph of the same name
// in the peer. The names also serve as file names and test names.
inline const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = {
        "fresh_farm", "spare_capacity", "empty_lists",    "null_members", "shared_string",
        "non_ascii",  "extreme_ints",   "shared_records", "large_farm",
    };
    return names;
}

// An objective without progress: the numbers and the flag not passed in are zero and false.
inline std::shared_ptr<GameplayObjectiveData> Objective(const std::string& name, int totalLevels,
                                                        int deliveryLevelPos) {
    return std::make_shared<GameplayObjectiveData>(name, 0, 0, totalLevels, 0, false,
                                                   deliveryLevelPos);
}

// Starts from a default list and adds one item, as the peer does. Building it with a set capacity
// could hold the same item and still change the saved bytes.
inline std::shared_ptr<GameplayObjectiveList> One(std::shared_ptr<GameplayObjectiveData> o) {
    auto list = std::make_shared<GameplayObjectiveList>();
    list->Add(std::move(o));
    return list;
}

inline std::shared_ptr<HomeBuildingData> Building(const std::string& name, bool unlocked,
                                                  std::shared_ptr<GameplayObjectiveList> goals) {
    return std::make_shared<HomeBuildingData>(name, unlocked, std::move(goals));
}

inline std::shared_ptr<HomeVehicleData> Vehicle(const std::string& name, int level) {
    return std::make_shared<HomeVehicleData>(name, level);
}

// Any of the three pointers may be null; NullMembers and SharedString rely on that. The four
// numbers are coins, hours, minutes and seconds, in that order.
inline std::shared_ptr<GameData> Save(std::shared_ptr<HomeBuildingList> buildings,
                                      std::shared_ptr<HomeVehicleList> vehicles,
                                      std::shared_ptr<TutorialData> tutorial, int coins, int hours,
                                      int mins, int secs) {
    return std::make_shared<GameData>(
        std::make_shared<GameProgressData>(std::move(buildings), std::move(vehicles),
                                           std::move(tutorial)),
        coins, hours, mins, secs);
}

// By the growth rule of .NET's List, capacity goes from 0 to 4 to 8, so six buildings leave two
// spare slots even in this simple graph.
inline std::shared_ptr<GameData> FreshFarm() {
    auto buildings = std::make_shared<HomeBuildingList>();
    buildings->Add(Building("WheatField", true, One(Objective("Wheat", 2, 1))));
    buildings->Add(Building("VegetablesFields", false, One(Objective("Vegetables", 2, 1))));
    buildings->Add(Building("Cows", false, One(Objective("Milk", 2, 1))));
    buildings->Add(Building("CheeseFactory", false, One(Objective("Cheese", 2, 1))));
    buildings->Add(Building("AppleFarm", false, One(Objective("Apples", 1, 0))));
    buildings->Add(Building("ChickenField", false, One(Objective("Chickens", 0, 1))));
    auto vehicles = std::make_shared<HomeVehicleList>();
    vehicles->Add(Vehicle("DeliveryTruck", 0));
    vehicles->Add(Vehicle("HarvestMachine", 0));
    return Save(buildings, vehicles, std::make_shared<TutorialData>(0, false), 300, 23, 59, 59);
}

// Lists whose length, capacity and change counter disagree. The order and kind of the calls are
// part of the data: a shorter route to the same items could save different bytes.
inline std::shared_ptr<GameData> SpareCapacity() {
    // Three items in five slots leave two empty ones at the end of the saved array.
    auto barnGoals = std::make_shared<GameplayObjectiveList>(5);
    barnGoals->Add(std::make_shared<GameplayObjectiveData>("Hay", 1, 2, 3, 4, true, 1));
    barnGoals->Add(std::make_shared<GameplayObjectiveData>("Straw", 0, 0, 2, 0, false, 1));
    barnGoals->Add(std::make_shared<GameplayObjectiveData>("Feed", 2, 1, 4, 7, false, 2));
    // Two items in 300 slots leave a run of 298 nulls.
    auto pondGoals = std::make_shared<GameplayObjectiveList>(300);
    pondGoals->Add(Objective("Fish", 3, 1));
    pondGoals->Add(Objective("Ducks", 2, 0));
    // The fifth Add outgrows a capacity of 4 and doubles it to 8, leaving three spare slots.
    auto grown = std::make_shared<GameplayObjectiveList>();
    for (int i = 0; i < 5; i++) grown->Add(Objective("Grown" + std::to_string(i), i, 0));
    auto cleared = std::make_shared<GameplayObjectiveList>();
    cleared->Add(Objective("Gone1", 1, 0));
    cleared->Add(Objective("Gone2", 1, 0));
    // Clear empties the list but keeps its capacity and counts as a change, so the list ends with
    // one item and the history of four calls.
    cleared->Clear();
    cleared->Add(Objective("Kept", 1, 0));

    // Traced through: Barn, Silo; Mill goes in front; Shed is added at index 3 and removed; Temp
    // takes index 3 and is replaced by Pond; Hut comes and goes. What remains is Mill, Barn, Silo,
    // Pond in ten slots.
    auto buildings = std::make_shared<HomeBuildingList>(10);
    buildings->Add(Building("Barn", true, barnGoals));
    buildings->Add(Building("Silo", false, grown));
    buildings->Insert(0, Building("Mill", true, cleared));
    buildings->Add(Building("Shed", false, One(Objective("Tools", 1, 0))));
    buildings->RemoveAt(3);
    buildings->Add(Building("Temp", false, One(Objective("Temporary", 1, 0))));
    // Set replaces an existing item, so Temp has to be added first to make index 3 valid.
    buildings->Set(3, Building("Pond", false, pondGoals));
    auto hut = Building("Hut", false, One(Objective("Roof", 1, 0)));
    buildings->Add(hut);
    buildings->Remove(hut);

    // One vehicle in 257 slots leaves 256 nulls, one more than a one-byte run count can hold, so
    // the format has to use its wider null record.
    auto vehicles = std::make_shared<HomeVehicleList>(257);
    vehicles->Add(Vehicle("Tractor", 3));
    return Save(buildings, vehicles, std::make_shared<TutorialData>(4, false), 1234, 5, 6, 7);
}

// Two empty objective lists made in different ways, one by default and one with capacity 0, next
// to a vehicle list that exists but holds nothing.
inline std::shared_ptr<GameData> EmptyLists() {
    auto buildings = std::make_shared<HomeBuildingList>();
    buildings->Add(Building("Empty", true, std::make_shared<GameplayObjectiveList>()));
    buildings->Add(Building("Bare", false, std::make_shared<GameplayObjectiveList>(0)));
    auto vehicles = std::make_shared<HomeVehicleList>();
    return Save(buildings, vehicles, std::make_shared<TutorialData>(7, true), 0, 0, 0, 0);
}

// Vehicles and tutorial are absent, not empty; a reader must bring them back as null, unlike the
// empty vehicle list of EmptyLists.
inline std::shared_ptr<GameData> NullMembers() {
    return Save(std::make_shared<HomeBuildingList>(), nullptr, nullptr, 10, 1, 2, 3);
}

// The records cannot share one string object, so on this side the three names are equal
// strings; only the reference peer's file shares one.
inline std::shared_ptr<GameData> SharedString() {
    const std::string name = "Orchard";
    auto buildings = std::make_shared<HomeBuildingList>();
    buildings->Add(Building(name, true, One(Objective(name, 2, 1))));
    auto vehicles = std::make_shared<HomeVehicleList>();
    vehicles->Add(Vehicle(name, 1));
    return Save(buildings, vehicles, nullptr, 50, 12, 0, 30);
}

inline std::shared_ptr<GameData> NonAscii() {
    auto buildings = std::make_shared<HomeBuildingList>();
    // Character and byte counts differ here: "Weizenfeld Ü" has 12 characters but 13 bytes in
    // UTF-8, and the cow takes four bytes there and two units in a .NET string. This source file
    // must stay UTF-8.
    buildings->Add(Building("Weizenfeld Ü", true, One(Objective("Kühe 🐄", 2, 1))));
    buildings->Add(Building("牛舍", false, One(Objective("Ærø — café", 1, 0))));
    auto vehicles = std::make_shared<HomeVehicleList>();
    vehicles->Add(Vehicle("Трактор", 2));
    return Save(buildings, vehicles, std::make_shared<TutorialData>(1, false), 300, 23, 59, 59);
}

inline std::shared_ptr<GameData> ExtremeInts() {
    auto buildings = std::make_shared<HomeBuildingList>();
    // Built without Objective, which would fix several of these fields at zero. The values cover
    // both ends of int, the number next to the lower end, and small negatives.
    buildings->Add(Building("Edge", true,
                            One(std::make_shared<GameplayObjectiveData>(
                                "Limits", -5, INT_MAX, INT_MIN, -2147483647, true, -1))));
    auto vehicles = std::make_shared<HomeVehicleList>();
    vehicles->Add(Vehicle("Min", INT_MIN));
    vehicles->Add(Vehicle("Max", INT_MAX));
    return Save(buildings, vehicles, std::make_shared<TutorialData>(INT_MAX, true), INT_MIN,
                INT_MAX, -1, 0);
}

inline std::shared_ptr<GameData> SharedRecords() {
    auto goals = One(Objective("Shared", 2, 1));
    auto buildings = std::make_shared<HomeBuildingList>();
    // Both buildings hold the same list object, and the truck is added twice below. The pointers
    // are copied, not moved or rebuilt, because separate equal records would save as more objects
    // and change the bytes.
    buildings->Add(Building("Left", true, goals));
    buildings->Add(Building("Right", false, goals));
    auto truck = Vehicle("Truck", 1);
    auto vehicles = std::make_shared<HomeVehicleList>();
    vehicles->Add(truck);
    vehicles->Add(truck);
    return Save(buildings, vehicles, std::make_shared<TutorialData>(2, false), 99, 3, 2, 1);
}

inline std::shared_ptr<GameData> LargeFarm() {
    auto buildings = std::make_shared<HomeBuildingList>();
    for (int b = 0; b < 50; b++) {
        auto goals = std::make_shared<GameplayObjectiveList>();
        for (int o = 0; o < 5; o++) {
            // The values follow from the indices alone, so both sides get the same ones. For b = 7
            // and o = 3 the record is Objective7_3 with 2, 3, 4, 24, true, 1. In total there are
            // 250 objectives.
            goals->Add(std::make_shared<GameplayObjectiveData>(
                "Objective" + std::to_string(b) + "_" + std::to_string(o), (b + o) % 4, o, 4,
                b * 3 + o, (b + o) % 2 == 0, 1));
        }
        buildings->Add(Building("Building" + std::to_string(b), b % 3 != 0, goals));
    }
    auto vehicles = std::make_shared<HomeVehicleList>();
    for (int v = 0; v < 10; v++) vehicles->Add(Vehicle("Vehicle" + std::to_string(v), v));
    return Save(buildings, vehicles, std::make_shared<TutorialData>(6, true), 987654, 11, 22, 33);
}

// Returns a newly built graph on each call, so a caller can change its result without affecting
// another's.
inline std::shared_ptr<GameData> Build(const std::string& name) {
    if (name == "fresh_farm") return FreshFarm();
    if (name == "spare_capacity") return SpareCapacity();
    if (name == "empty_lists") return EmptyLists();
    if (name == "null_members") return NullMembers();
    if (name == "shared_string") return SharedString();
    if (name == "non_ascii") return NonAscii();
    if (name == "extreme_ints") return ExtremeInts();
    if (name == "shared_records") return SharedRecords();
    if (name == "large_farm") return LargeFarm();
    throw std::invalid_argument("unknown graph " + name);
}

}  // namespace save_graphs
