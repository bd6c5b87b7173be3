// The level table is the one place a level is described: every row complete, names unique, its
// play scripts present, and the farm built from it (each building's run, the level pictures, the
// truck's departure) agreeing with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "audio/scene_audio.h"
#include "content/build_list.h"
#include "content/home_buildings.h"
#include "farm/gameplay_objective.h"
#include "farm/home_building.h"
#include "farm/home_ui_manager.h"
#include "farm/home_vehicle.h"
#include "farm_fixture.h"
#include "platform/log.h"
#include "platform/ui/picture.h"

namespace {
using content::LevelRow;
using content::Levels;
using content::home::BuildingRow;
using content::home::BuildingRows;
using platform::SceneObject;

// Turns a script's bare name into its path under the source tree: "x" becomes
// <root>/scripts/play/x.txt. With the variable unset the root is the working directory, so the
// tests must then be started from the source root to find the scripts.
std::filesystem::path PlayScript(const char* name) {
    const char* source = std::getenv("FARMSTEAD_SOURCE_DIR");
    // getenv gives null for an unset variable, and a path must not be built from a null pointer,
    // hence the "." in its place.
    return std::filesystem::path(source ? source : ".") / "scripts" / "play" /
           (std::string(name) + ".txt");
}

TEST(LevelTable, EveryRowHasEveryFieldAndUniqueNames) {
    // An empty table would let the loop below pass without checking a thing.
    ASSERT_GT(content::LevelCount(), 0);
    ASSERT_EQ(static_cast<int>(Levels().size()), content::LevelCount());
    // These sets live across the whole loop. insert().second is false when the value is already
    // there, which is how a duplicate shows.
    std::set<std::string> names, hints, scripts;
    for (const LevelRow& row : Levels()) {
        SCOPED_TRACE(row.number);
        // Compares addresses: the lookup must lead to this very row. It also catches a repeated
        // number, because one lookup cannot return both rows that carry it.
        EXPECT_EQ(content::FindLevel(row.number), &row);
        // ASSERT rather than EXPECT, since the next line builds a std::string from the pointer. A
        // failed ASSERT ends the test, so later rows then go unchecked.
        ASSERT_NE(row.name, nullptr);
        EXPECT_TRUE(names.insert(row.name).second) << "two levels named " << row.name;
        EXPECT_NE(row.build, nullptr);
        EXPECT_NE(row.audio, nullptr);
        ASSERT_NE(row.hint, nullptr);
        const content::LevelHint hint = row.hint();
        EXPECT_TRUE(hint.prefab) << "the hint makes nothing";
        EXPECT_TRUE(hints.insert(hint.prefab.name).second)
            << "two hints named " << hint.prefab.name;
        EXPECT_FALSE(hint.layout.markers.empty());
        ASSERT_NE(row.badge, nullptr);
        EXPECT_NE(row.badge->symbol, nullptr);
        ASSERT_NE(row.playedAt, nullptr);
        // Only asks for some text here; that the place exists on the farm is checked by the test
        // of where levels are played.
        EXPECT_STRNE(row.playedAt, "");
        // Win and lose scripts share one set, so a level that names the same script for both fails
        // just like two levels that share one.
        for (const char* script : {row.winScript, row.loseScript}) {
            ASSERT_NE(script, nullptr);
            EXPECT_TRUE(scripts.insert(script).second) << script << " named twice";
            EXPECT_TRUE(std::filesystem::is_regular_file(PlayScript(script)))
                << "no play script " << PlayScript(script);
        }
    }
}

TEST(LevelTable, ANumberOutsideTheTableIsAnErrorNotAnotherLevel) {
    std::vector<std::string> errors;
    // The sink writes into a local vector, so the previous one must be back before the test
    // returns. That is why the checks up to the restore are EXPECTs, which do not leave early.
    auto previous = platform::Log::SetSink([&](platform::LogLevel level, const std::string& text) {
        if (level == platform::LogLevel::Error) errors.push_back(text);
    });
    // The nearest misses on both sides of the table: 0 just below the first number and
    // LevelCount() + 1 just above the last.
    EXPECT_EQ(content::FindLevel(0), nullptr);
    EXPECT_EQ(content::FindLevel(content::LevelCount() + 1), nullptr);
    // The layout of an unknown level is still an object that can be read, only without markers.
    EXPECT_TRUE(content::HintLayout(content::LevelCount() + 1).markers.empty());
    platform::Log::SetSink(previous);
    // One error for each of the three lookups above. The size is asserted first because errors[1],
    // the line of the second lookup, is read next.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[1].find("no level " + std::to_string(content::LevelCount() + 1)),
              std::string::npos)
        << errors[1];
}

// Every level is played somewhere on the farm, and every building's run is made of table rows.
TEST(LevelTable, EveryLevelIsPlayedAtAFarmBuildingOrTheDeliveryTruck) {
    // Holds std::string so that the lookup by playedAt compares text and not pointers; the
    // std::string around kDeliveryTruck below does the same for ==.
    std::set<std::string> buildings;
    for (const BuildingRow& b : BuildingRows())
        EXPECT_TRUE(buildings.insert(b.name).second) << "two buildings named " << b.name;
    for (const LevelRow& row : Levels())
        EXPECT_TRUE(buildings.count(row.playedAt) ||
                    row.playedAt == std::string(content::kDeliveryTruck))
            << "level " << row.number << " is played at " << row.playedAt
            << ", which the farm does not have";
    for (const BuildingRow& b : BuildingRows()) {
        const content::home::BuildingRun run = content::home::RunOf(b);
        EXPECT_GE(run.length, 1) << b.name;
        EXPECT_LE(run.deliveryPosition, run.length) << b.name;
        // A run may have no level scenes at all, and this loop then has nothing to check, while
        // its length must still be at least 1.
        for (int scene : run.levelScenes) EXPECT_NE(content::FindLevel(scene), nullptr) << b.name;
    }
}

// The runs as the save records them (a change here changes every player's save).
TEST(LevelTable, TheBuildingsRunsAreTheSavedOnes) {
    // One building's expected run, written out by hand so that a change in the tables cannot
    // change the expectation with it.
    struct Case {
        const char* building;
        std::vector<int> scenes;
        int length, delivery;
    };
    // Listed in table order. The length is stated apart from the scenes because it need not be
    // their count: ChickenField has no scenes and a length of 1.
    const Case cases[] = {
        {"WheatField", {4, 1}, 2, 1}, {"VegetablesFields", {5, 1}, 2, 1},
        {"Cows", {2, 1}, 2, 1},       {"CheeseFactory", {3, 1}, 2, 1},
        {"AppleFarm", {6}, 1, 0},     {"ChickenField", {}, 1, 1},
    };
    // Both lists are walked with one index below, so their sizes must agree first. A building
    // added to the table fails here until its run is listed above.
    ASSERT_EQ(BuildingRows().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const BuildingRow& row = BuildingRows()[i];
        // Stops at the first name out of place, because the runs after it would be compared with
        // those of another building.
        ASSERT_STREQ(row.name, cases[i].building);
        const content::home::BuildingRun run = content::home::RunOf(row);
        EXPECT_EQ(run.levelScenes, cases[i].scenes) << row.name;
        EXPECT_EQ(run.length, cases[i].length) << row.name;
        EXPECT_EQ(run.deliveryPosition, cases[i].delivery) << row.name;
    }
}

// Adds nothing to the farm fixture but a suite name of its own: googletest does not allow TEST and
// TEST_F in one suite, and LevelTable uses TEST.
class LevelTableFarm : public farm_test::FarmTest {};

// The farm as built: its buildings are the table's, in order, each objective carries its run
// with one picture per level (the level's own badge), and the truck's departure opens the levels
// played at it, with its sound.
TEST_F(LevelTableFarm, TheFarmIsWiredFromTheTables) {
    OpenFarm();
    SceneObject* farm = Find("Farm");
    ASSERT_NE(farm, nullptr);
    std::vector<std::string> built;
    // Keeps only the direct children that are buildings, in child order. Comparing the vectors
    // then checks names, count and order in one go.
    for (int i = 0; i < farm->transform().childCount(); ++i) {
        SceneObject* child = farm->transform().GetChildObject(i);
        if (child->GetComponent<HomeBuilding>()) built.push_back(child->name);
    }
    std::vector<std::string> rows;
    for (const BuildingRow& b : BuildingRows()) rows.push_back(b.name);
    EXPECT_EQ(built, rows);

    for (const BuildingRow& b : BuildingRows()) {
        SCOPED_TRACE(b.name);
        auto* objective = Find(std::string("Farm/") + b.name)->GetComponent<GameplayObjective>();
        ASSERT_NE(objective, nullptr);
        const content::home::BuildingRun run = content::home::RunOf(b);
        EXPECT_EQ(objective->levelScenes, run.levelScenes);
        EXPECT_EQ(objective->GetTotalLevels(), run.length);
        EXPECT_EQ(objective->GetDeliveryLevelposition(), run.deliveryPosition);
        // Position i in the run must show the picture of the level played there: WheatField's run
        // starts with level 4, so its position 0 must show "FarmLevel4".
        for (size_t i = 0; i < run.levelScenes.size(); ++i) {
            const std::string picture = "FarmLevel" + std::to_string(run.levelScenes[i]);
            EXPECT_EQ(objective->GetSpriteByPos(static_cast<int>(i)).id,
                      platform::PictureRegistry::Find(picture).id)
                << picture;
        }
    }
    for (const LevelRow& row : Levels()) {
        SCOPED_TRACE(row.number);
        SceneObject* at = Find(std::string("Farm/") + row.playedAt);
        ASSERT_NE(at, nullptr);
        // A level may be played at a building or at the truck, which is a vehicle, so either
        // component will do.
        EXPECT_TRUE(at->GetComponent<HomeBuilding>() || at->GetComponent<HomeVehicle>());
        // Equal ids above do not show that a picture is registered; this does, for each level in
        // the table.
        EXPECT_TRUE(platform::PictureRegistry::Find("FarmLevel" + std::to_string(row.number)));
    }
    auto* home = rt().FindComponent<HomeUIManager>(true);
    ASSERT_NE(home, nullptr);
    // The whole map is compared, so an extra transition fails as well as a missing one.
    EXPECT_EQ(home->sceneTransitions.dictionary,
              (std::map<int, std::string>{{1, "DeliveryTruck"}}));
    // The truck's sound goes with the same level.
    auto* audio = rt().FindComponent<HomeAudio>(true);
    ASSERT_NE(audio, nullptr);
    // The same level 1 as the key above, but held as text here, so the two have to be changed
    // together.
    EXPECT_EQ(audio->DeliveryLevelID, "1");
}

}  // namespace
