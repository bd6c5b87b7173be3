/*
 * Describes the save's classes and lists as serialization metadata: each class's name, library and
 * typed members. Get builds the one shared Schema on first use; its constructor fills the class
 * and element-type pointers, then gathers those same pointers into `known` for the reader. The
 * members stand in the order save_records.h declares them, and the two must be changed together.
 */
#include "core/save/save_schema.h"

namespace savefile {
namespace {

using platform::nrbf::ClassInfo;
using platform::nrbf::MemberInfo;
using platform::nrbf::PrimitiveType;
using platform::nrbf::TypeRef;

// The generic list of the platform class library, of a record class of ours.
std::string ListName(const std::string& element) {
    // The outer brackets enclose the list of generic arguments, the inner ones a single argument
    // written as class name, comma, library.
    return "System.Collections.Generic.List`1[[" + element + ", " + kLibrary + "]]";
}

// The result is const and shared, so a Schema field and the entry for it in `known` point to one
// object.
std::shared_ptr<const ClassInfo> Class(std::string name, std::string library,
                                       std::vector<MemberInfo> members) {
    return std::make_shared<const ClassInfo>(
        ClassInfo{std::move(name), std::move(library), std::move(members)});
}
std::shared_ptr<const ClassInfo> List(const std::string& element) {
    // These are the private fields of the .NET List: its backing array, the number of slots in use
    // and a change counter. The array can be longer than _size, so _size alone tells how many
    // entries are real.
    return Class(ListName(element), "",
                 {{"_items", TypeRef::Class(element + "[]", kLibrary)},
                  {"_size", TypeRef::Primitive(PrimitiveType::Int32)},
                  {"_version", TypeRef::Primitive(PrimitiveType::Int32)}});
}

}  // namespace

const Schema& Schema::Get() {
    // A function-local static is initialised once, even when threads race to the first call, and
    // later calls return the same object.
    static const Schema schema;
    return schema;
}

Schema::Schema() {
    const auto i32 = TypeRef::Primitive(PrimitiveType::Int32);
    const auto boolean = TypeRef::Primitive(PrimitiveType::Boolean);
    gameData = Class("GameData", kLibrary,
                     {{"gameProgressData", TypeRef::Class("GameProgressData", kLibrary)},
                      {"coins", i32},
                      {"hours", i32},
                      {"mins", i32},
                      {"secs", i32}});
    // A member's list type must carry the same name as the list's own class description below,
    // which is why both get it from ListName.
    progress = Class("GameProgressData", kLibrary,
                     {{"buildings", TypeRef::SystemClass(ListName("HomeBuildingData"))},
                      {"vehicles", TypeRef::SystemClass(ListName("HomeVehicleData"))},
                      {"tutorialData", TypeRef::Class("TutorialData", kLibrary)}});
    building = Class("HomeBuildingData", kLibrary,
                     {{"name", TypeRef::String()},
                      {"isUnlocked", boolean},
                      {"objectives", TypeRef::SystemClass(ListName("GameplayObjectiveData"))}});
    objective = Class("GameplayObjectiveData", kLibrary,
                      {{"name", TypeRef::String()},
                       {"progress", i32},
                       {"maxLevelUnlocked", i32},
                       {"totalLevels", i32},
                       {"timesCompleted", i32},
                       {"hasRewardToClaim", boolean},
                       {"deliveryLevelPos", i32}});
    vehicle =
        Class("HomeVehicleData", kLibrary, {{"name", TypeRef::String()}, {"upgradeLevel", i32}});
    tutorial = Class("TutorialData", kLibrary, {{"_currentStep", i32}, {"_isFinished", boolean}});
    buildingList = List("HomeBuildingData");
    objectiveList = List("GameplayObjectiveData");
    vehicleList = List("HomeVehicleData");
    // A TypeRef only names the element class; its members are described by the matching ClassInfo
    // above.
    buildingItem = std::make_shared<const TypeRef>(TypeRef::Class("HomeBuildingData", kLibrary));
    objectiveItem =
        std::make_shared<const TypeRef>(TypeRef::Class("GameplayObjectiveData", kLibrary));
    vehicleItem = std::make_shared<const TypeRef>(TypeRef::Class("HomeVehicleData", kLibrary));
    // Has to come after the assignments above: the pointers are copied here, so one that was still
    // null would stay null in `known`. A class or element type added to the schema needs an entry
    // here too.
    known.classes = {gameData, progress,     building,      objective,  vehicle,
                     tutorial, buildingList, objectiveList, vehicleList};
    known.types = {buildingItem, objectiveItem, vehicleItem};
}

}  // namespace savefile
