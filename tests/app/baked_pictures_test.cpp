// The native game's baked pictures: every picture its scenes paint is in the set, as painted, so
// the game starts (and opens each level) without painting any.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/baked_assets.h"
#include "content/build_list.h"
#include "core/level/level_setup.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui/picture.h"
#include "platform/ui/picture_bake.h"
#include "support/runtime_fixture.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {
class BakedPicturesTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        PictureRegistry::Clear();
        folder_ = testing_support::FreshTestFolder("farmstead-baked");
        std::filesystem::create_directories(folder_);
        DataFolder::SetPath(folder_.string());
        previous_ = Log::SetSink([](LogLevel, const std::string&) {});
        content::RegisterScenes();
    }
    void TearDown() override {
        Log::SetSink(previous_);
        Runtime::Reset();
        PictureRegistry::Clear();
        std::filesystem::remove_all(folder_);
        RuntimeTest::TearDown();
    }
    // Loads every scene of the build list and plays a few frames of each, as the bake does.
    void BuildEveryScene() {
        for (int i = 0; i < rt().sceneCount(); ++i) {
            ASSERT_TRUE(rt().LoadSceneNow(rt().sceneName(i))) << rt().sceneName(i);
            Frames(3);
        }
    }
    // Pictures painted in this process (font atlases aside: the fonts bake on their own).
    static std::string Painted() {
        std::string names;
        for (int id = 1; id <= PictureRegistry::Count(); ++id) {
            const Picture p{static_cast<uint32_t>(id)};
            const std::string& name = PictureRegistry::Name(p);
            if (!PictureRegistry::Baked(p) && name.rfind("FontAtlas", 0) != 0) names += name + " ";
        }
        return names;
    }
    std::filesystem::path folder_;
    Log::Sink previous_;
};
}  // namespace

TEST_F(BakedPicturesTest, TheFarmAndEveryLevelStartWithoutPainting) {
    size_t size = 0;
    const uint8_t* set = app::BakedPictures(&size);
    ASSERT_TRUE(AddPictureSet(set, size));
    // The game's own start: the boot scene, then the farm's first frames.
    ASSERT_TRUE(rt().LoadSceneNow(content::kBootScene));
    Frames(3);
    EXPECT_EQ(Painted(), "");
    BuildEveryScene();
    EXPECT_EQ(Painted(), "");
}

TEST_F(BakedPicturesTest, EveryBakedPictureIsAsTheScenesPaintIt) {
    BuildEveryScene();
    size_t size = 0;
    const uint8_t* set = app::BakedPictures(&size);
    // The baked set read into a registry of its own is compared picture by picture with the one
    // painted here.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> painted;
    for (int id = 1; id <= PictureRegistry::Count(); ++id) {
        const Picture p{static_cast<uint32_t>(id)};
        painted.emplace_back(PictureRegistry::Name(p), p.bitmap()->pixels());
    }
    PictureRegistry::Clear();
    ASSERT_TRUE(AddPictureSet(set, size));
    int compared = 0;
    for (const auto& [name, pixels] : painted) {
        if (name.rfind("FontAtlas", 0) == 0 || name.empty()) continue;
        const Picture baked = PictureRegistry::Find(name);
        ASSERT_TRUE(baked) << name << " is painted but not baked";
        EXPECT_TRUE(baked.bitmap()->pixels() == pixels) << name << " is baked otherwise";
        ++compared;
    }
    EXPECT_GT(compared, 50);
}
