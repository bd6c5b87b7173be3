/*
 * Tests the step between save bytes and game records. Many tests make a graph from a small farm,
 * alter it, write it out and decode it, then compare the records or the error with what is
 * expected. Decode is also held against the plain path, which reads a graph and turns it into
 * records, over cuts and random changes of a valid save. Records or item arrays that are referred
 * to twice must stay one object after loading. The last tests leave the bytes aside and check how
 * a record list grows and how finished runs are corrected.
 */
#include "core/save/save_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <random>

#include "platform/serial/nrbf_reader.h"
#include "platform/serial/nrbf_writer.h"

using namespace platform::nrbf;

namespace {

std::shared_ptr<GameData> Farm() {
    auto buildings = std::make_shared<HomeBuildingList>();
    for (const char* name : {"WheatField", "Cows"}) {
        auto goals = std::make_shared<GameplayObjectiveList>();
        goals->Add(std::make_shared<GameplayObjectiveData>(std::string(name) + "Goal", 1, 0, 2, 3,
                                                           false, 1));
        buildings->Add(std::make_shared<HomeBuildingData>(name, true, goals));
    }
    auto vehicles = std::make_shared<HomeVehicleList>();
    vehicles->Add(std::make_shared<HomeVehicleData>("DeliveryTruck", 2));
    return std::make_shared<GameData>(
        std::make_shared<GameProgressData>(buildings, vehicles,
                                           std::make_shared<TutorialData>(3, false)),
        300, 23, 59, 59);
}

// Matches the start of the class name, since the name of a list class goes on after the record
// class in it. Returns the first match in node order. With no match the test is marked as failed
// but goes on with node 0.
NodeId FindClass(const Graph& g, const std::string& prefix) {
    for (NodeId i = 0; i < g.nodes.size(); ++i)
        if (g.nodes[i].kind == Node::Kind::Object && g.nodes[i].cls->name.rfind(prefix, 0) == 0)
            return i;
    ADD_FAILURE() << "no node of class " << prefix;
    return 0;
}

// The name must be a member of the node's class, as the index is used unchecked. The result refers
// into the graph, so assigning to it changes the graph.
Value& Member(Graph& g, NodeId node, const std::string& name) {
    return g.nodes[node].values[g.nodes[node].cls->MemberIndex(name)];
}

// Gives one member of the node's class another primitive type, and the node a value of it.
void Retype(Graph& g, NodeId node, const std::string& member, PrimitiveType type, Value v) {
    // Works on a copy, because nodes of one class share its description. This node alone switches
    // to the copy, and Keep hands it to the graph so that it outlives this function.
    auto cls = std::make_shared<ClassInfo>(*g.nodes[node].cls);
    int index = cls->MemberIndex(member);
    cls->members[index].type = TypeRef::Primitive(type);
    g.nodes[node].cls = g.Keep(cls);
    g.nodes[node].values[index] = v;
}

const std::string kBuildingList = "System.Collections.Generic.List`1[[HomeBuildingData";
const std::string kVehicleList = "System.Collections.Generic.List`1[[HomeVehicleData";

TEST(SaveGraph, RefusesGraphsTheGameCannotLoad) {
    // The message is looked for as a part of the error text. wrongRoot tells a stream whose root
    // is not a GameData of this library from one whose contents are bad.
    struct Case {
        const char* name;
        std::function<void(Graph&)> change;
        const char* message;
        bool wrongRoot;
    };
    const Case cases[] = {
        {"root_of_another_class", [](Graph& g) { g.root = FindClass(g, "TutorialData"); },
         "the root is an object of class TutorialData, not GameData", true},
        {"root_string", [](Graph& g) { g.root = g.AddString("GameData"); }, "the root is a string",
         true},
        {"root_of_another_library",
         [](Graph& g) {
             auto cls = std::make_shared<ClassInfo>(*g.nodes[g.root].cls);
             cls->library = "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
             g.nodes[g.root].cls = g.Keep(cls);
         },
         "not GameData of library Farmstead", true},
        {"no_progress", [](Graph& g) { Member(g, g.root, "gameProgressData") = Value::Null(); },
         "GameData.gameProgressData is null", false},
        {"no_buildings",
         [](Graph& g) { Member(g, FindClass(g, "GameProgressData"), "buildings") = Value::Null(); },
         "GameProgressData.buildings is null", false},
        {"buildings_of_vehicles",
         [](Graph& g) {
             Member(g, FindClass(g, "GameProgressData"), "buildings") =
                 Value::Ref(FindClass(g, kVehicleList));
         },
         "GameProgressData.buildings is an object of class System.Collections.Generic.List`1[["
         "HomeVehicleData",
         false},
        {"cycle_back_to_buildings",
         [](Graph& g) {
             // The building's objectives now lead back to the list that holds the building. The
             // expected message is that of the class check at this member, which ends the walk
             // before it can go round.
             Member(g, FindClass(g, "HomeBuildingData"), "objectives") =
                 Value::Ref(FindClass(g, kBuildingList));
         },
         "HomeBuildingData.objectives is an object of class System.Collections.Generic.List`1[["
         "HomeBuildingData",
         false},
        {"count_of_2g",
         [](Graph& g) { Member(g, FindClass(g, kBuildingList), "_size") = Value::Int32(INT_MAX); },
         "_size is 2147483647 for an array of 4", false},
        {"negative_count",
         [](Graph& g) { Member(g, FindClass(g, kVehicleList), "_size") = Value::Int32(-1); },
         "_size is -1 for an array of 4", false},
        {"items_not_an_array",
         [](Graph& g) {
             // The right side of an assignment is evaluated first, so the new string node is in
             // the graph before Member takes its reference into it.
             Member(g, FindClass(g, kBuildingList), "_items") = Value::Ref(g.AddString("x"));
         },
         "_items is not an array", false},
        {"null_entry",
         [](Graph& g) {
             // Entry 1 is in use, as the list counts two buildings. The array has 4 places, and
             // the two behind the count may be empty.
             g.nodes[Member(g, FindClass(g, kBuildingList), "_items").node].values[1] =
                 Value::Null();
         },
         "HomeBuildingData list entry 1 is null", false},
        {"entry_of_another_class",
         [](Graph& g) {
             g.nodes[Member(g, FindClass(g, kBuildingList), "_items").node].values[0] =
                 Value::Ref(FindClass(g, "HomeVehicleData"));
         },
         "HomeBuildingData list entry 0 is an object of class HomeVehicleData", false},
        {"null_name",
         [](Graph& g) { Member(g, FindClass(g, "GameplayObjectiveData"), "name") = Value::Null(); },
         "GameplayObjectiveData.name is null", false},
        {"bool_for_int",
         [](Graph& g) { Retype(g, g.root, "coins", PrimitiveType::Boolean, Value::Boolean(true)); },
         "GameData.coins is not an Int32", false},
        {"int_for_bool",
         [](Graph& g) {
             Retype(g, FindClass(g, "HomeBuildingData"), "isUnlocked", PrimitiveType::Int32,
                    Value::Int32(1));
         },
         "HomeBuildingData.isUnlocked is not a Boolean", false},
        {"missing_member",
         [](Graph& g) {
             auto cls = std::make_shared<ClassInfo>(*g.nodes[g.root].cls);
             // The member, here secs, and its value go together: a node holds its values in the
             // order of its class's members, and taking one alone would put the two out of step.
             cls->members.pop_back();
             g.nodes[g.root].cls = g.Keep(cls);
             g.nodes[g.root].values.pop_back();
         },
         "GameData has no member secs", false},
    };
    for (const Case& c : cases) {
        // Each case starts from a new graph, so no change adds to another. Writing the changed
        // graph must succeed, so that the refusal comes from decoding.
        Graph g = savefile::ToGraph(*Farm());
        c.change(g);
        auto bytes = Write(g);
        ASSERT_TRUE(bytes) << c.name << ": " << bytes.error().message;
        savefile::Loaded loaded = savefile::Decode(bytes.value());
        ASSERT_FALSE(loaded) << c.name;
        EXPECT_NE(loaded.error.message.find(c.message), std::string::npos)
            << c.name << ": " << loaded.error.Describe();
        EXPECT_EQ(loaded.wrongRoot, c.wrongRoot) << c.name;
        EXPECT_GT(loaded.error.offset, 0) << c.name;
    }
}

// A writer may record a class's members in another order: members are found by name, once per
// class, and the records read the same.
TEST(SaveGraph, ReadsRecordsWhoseClassListsTheMembersInAnotherOrder) {
    Graph g = savefile::ToGraph(*Farm());
    NodeId objective = FindClass(g, "GameplayObjectiveData");
    auto reversed = std::make_shared<ClassInfo>(*g.nodes[objective].cls);
    std::reverse(reversed->members.begin(), reversed->members.end());
    const ClassInfo* shuffled = g.Keep(reversed);
    const ClassInfo* original = g.nodes[objective].cls;
    for (Node& n : g.nodes) {
        if (n.kind != Node::Kind::Object || n.cls != original) continue;
        n.cls = shuffled;
        // Values are found by position, so they turn round with the members; changing the class
        // alone would put values under other members' names.
        std::reverse(n.values.begin(), n.values.end());
    }
    auto bytes = Write(g);
    ASSERT_TRUE(bytes) << bytes.error().Describe();
    savefile::Loaded loaded = savefile::Decode(bytes.value());
    ASSERT_TRUE(loaded) << loaded.error.Describe();
    const auto& goal = *(*(*loaded.data->gameProgressData->buildings)[1]->objectives)[0];
    EXPECT_EQ(goal.name, "CowsGoal");
    EXPECT_EQ(goal.progress, 1);
    EXPECT_EQ(goal.totalLevels, 2);
    EXPECT_EQ(goal.timesCompleted, 3);
    EXPECT_EQ(goal.deliveryLevelPos, 1);
}

// Decode reads the save's own classes by their bytes; whatever the input, it must decide as the
// plain reader followed by the record check does: the same records, or the same message at the
// same byte. Truncations and random changes of a valid save, compared both ways.
TEST(SaveGraph, DecodeDecidesAsThePlainReaderOnEveryDamagedSave) {
    const std::vector<uint8_t> valid = savefile::Encode(*Farm());
    // A failed ASSERT leaves just this lambda, so the loops below go on and the remaining inputs
    // are still compared. The label says which input failed.
    auto both = [](const std::vector<uint8_t>& bytes, const std::string& label) {
        savefile::Loaded fast = savefile::Decode(bytes);
        savefile::Loaded plain;
        if (auto graph = Read(bytes)) {
            plain = savefile::FromGraph(graph.value());
        } else {
            plain.error = graph.error();
        }
        ASSERT_EQ(bool(fast), bool(plain)) << label << ": " << plain.error.Describe();
        if (fast) {
            // Comparing the encoded bytes takes in the fields, the list state and the sharing of
            // records in one check.
            EXPECT_EQ(savefile::Encode(*fast.data), savefile::Encode(*plain.data)) << label;
        } else {
            EXPECT_EQ(fast.error.Describe(), plain.error.Describe()) << label;
            EXPECT_EQ(fast.wrongRoot, plain.wrongRoot) << label;
        }
    };
    for (size_t n = 0; n < valid.size(); ++n)
        both(std::vector<uint8_t>(valid.begin(), valid.begin() + n), "cut at " + std::to_string(n));
    std::mt19937 rng(31);
    for (int i = 0; i < 3000; ++i) {
        std::vector<uint8_t> bytes = valid;
        // Makes one to three changes: i = 4 gives 1 + 4 % 3 = 2, and as 4 is even, each flips one
        // bit, while an odd i puts in random bytes. A change can leave a byte as it was or undo an
        // earlier one, so an input may still be valid; both ways must then give equal records.
        for (int k = 0; k < 1 + i % 3; ++k) {  // a random byte or one bit flipped
            uint8_t& b = bytes[rng() % bytes.size()];
            b = static_cast<uint8_t>(i % 2 ? rng() : b ^ (1u << (rng() % 8)));
        }
        both(bytes, "change " + std::to_string(i));
    }
}

TEST(SaveGraph, KeepsSharedRecordsSharedAndListStateIntact) {
    auto data = Farm();
    auto& buildings = *data->gameProgressData->buildings;
    // The list now has three entries but two distinct records. The third must come back as the
    // same object as the first, not as an equal copy.
    buildings.Add(buildings[0]);  // the same record twice
    // Changing the capacity does not count as a change of the list: the version read back is 3,
    // from the three Adds alone.
    buildings.SetCapacity(9);
    auto loaded = savefile::Decode(savefile::Encode(*data));
    ASSERT_TRUE(loaded) << loaded.error.Describe();
    const auto& read = *loaded.data->gameProgressData->buildings;
    ASSERT_EQ(read.Count(), 3);
    EXPECT_EQ(read.Capacity(), 9);
    EXPECT_EQ(read.Version(), 3);
    EXPECT_EQ(read[0], read[2]);
    EXPECT_NE(read[0], read[1]);
    EXPECT_EQ(read[1]->objectives->Items()[0]->name, "CowsGoal");
    EXPECT_EQ(loaded.data->gameProgressData->tutorialData->_currentStep, 3);
}

// Another writer may let two lists share one item array: their entries are then shared records,
// whole in both lists.
TEST(SaveGraph, ListsSharingAnItemArrayShareWholeEntries) {
    Graph g = savefile::ToGraph(*Farm());
    std::vector<NodeId> lists;
    for (NodeId i = 0; i < g.nodes.size(); ++i)
        if (g.nodes[i].kind == Node::Kind::Object &&
            g.nodes[i].cls->name.find("List`1[[GameplayObjectiveData") != std::string::npos)
            lists.push_back(i);
    ASSERT_EQ(lists.size(), 2u);
    // Both lists count one entry, so the first list's array suits the second too. The second
    // building thereby shows WheatFieldGoal in place of its own goal.
    Member(g, lists[1], "_items") = Member(g, lists[0], "_items");
    auto bytes = Write(g);
    ASSERT_TRUE(bytes) << bytes.error().Describe();
    for (bool plain : {false, true}) {
        savefile::Loaded loaded = plain ? savefile::FromGraph(Read(bytes.value()).value())
                                        : savefile::Decode(bytes.value());
        ASSERT_TRUE(loaded) << loaded.error.Describe();
        const auto& buildings = *loaded.data->gameProgressData->buildings;
        const auto& first = (*buildings[0]->objectives)[0];
        EXPECT_EQ(first, (*buildings[1]->objectives)[0]);
        EXPECT_EQ(first->name, "WheatFieldGoal");
    }
}

TEST(RecordList, GrowsAsThePlatformListDoes) {
    // The first Add makes room for 4, and a full list doubles: the fifth Add gives 8 and the ninth
    // 16. The version goes up by one for each Add, whether or not the capacity grows.
    RecordList<HomeVehicleData> list;
    std::vector<std::pair<int, int>> seen;  // capacity, version after each Add
    for (int i = 0; i < 9; ++i) {
        list.Add(std::make_shared<HomeVehicleData>("v", i));
        seen.emplace_back(list.Capacity(), list.Version());
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{
                        {4, 1}, {4, 2}, {4, 3}, {4, 4}, {8, 5}, {8, 6}, {8, 7}, {8, 8}, {16, 9}}));
    list.SetCapacity(2);  // never below the count
    EXPECT_EQ(list.Capacity(), 9);
    EXPECT_EQ(list.Version(), 9);
    // Counts as one change, from 9 to 10, and keeps the capacity but empties the places, so the
    // list no longer keeps the old records alive.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 9);
    EXPECT_EQ(list.Version(), 10);
    EXPECT_EQ(list.Items()[0], nullptr);
}

TEST(GameProgressData, CorrectDataStartsFinishedRunsAgainInPlace) {
    auto data = Farm();
    auto& goals = *(*data->gameProgressData->buildings)[0]->objectives;
    goals[0]->progress = 5;
    goals[0]->totalLevels = 5;
    goals[0]->timesCompleted = 2;
    auto& other = *(*data->gameProgressData->buildings)[1]->objectives;
    // 4 of 5 is unfinished, so this goal keeps its progress and the count of 3 it got from Farm.
    other[0]->progress = 4;
    other[0]->totalLevels = 5;
    GameProgressData& result = data->gameProgressData->CorrectData();
    EXPECT_EQ(&result, data->gameProgressData.get());
    EXPECT_EQ(goals[0]->progress, 0);
    EXPECT_EQ(goals[0]->timesCompleted, 3);
    EXPECT_EQ(other[0]->progress, 4);
    EXPECT_EQ(other[0]->timesCompleted, 3);
    data->gameProgressData->CorrectData();
    EXPECT_EQ(goals[0]->timesCompleted, 3);  // idempotent
}

TEST(GameProgressData, CorrectDataLeavesARunWithItsRewardWaitingToTheCollection) {
    auto data = Farm();
    auto& goal = *(*(*data->gameProgressData->buildings)[0]->objectives)[0];
    goal.progress = 5;
    goal.totalLevels = 5;
    goal.timesCompleted = 2;
    // With a reward waiting, the run is counted when the reward is collected. Counting it here as
    // well would take 2 to 4 for one run, so the progress goes back to 0 and the count stays 2.
    goal.hasRewardToClaim = true;
    data->gameProgressData->CorrectData();
    EXPECT_EQ(goal.progress, 0);
    EXPECT_EQ(goal.timesCompleted, 2);
    EXPECT_TRUE(goal.hasRewardToClaim);
}

}  // namespace
