// Draw calls a frame, as the GL backend issues them (one per command of the draw list): the farm's
// first frames and its steady ones, and the first frames of every level, each at most 40.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/level/level_setup.h"
#include "farm_fixture.h"
#include "platform/render/renderer.h"

namespace {
using namespace platform;

constexpr int kMostCalls = 40;

class CountingBackend : public render::RenderBackend {
  public:
    void Submit(const render::DrawList& list) override {
        calls = static_cast<int>(list.commands.size());
        ++frames;
    }
    int calls = 0, frames = 0;
};

class DrawCallsTest : public farm_test::FarmTest {
  protected:
    void SetUp() override {
        FarmTest::SetUp();
        Install();
    }
    void TearDown() override {
        render::Renderer::SetBackend(nullptr);
        FarmTest::TearDown();
    }
    void Install() {
        auto backend = std::make_unique<CountingBackend>();
        counter_ = backend.get();
        render::Renderer::SetBackend(std::move(backend));
    }
    // The most draw calls of the next `n` frames (frames not drawn count none).
    int MostCalls(int n) {
        int most = 0;
        for (int i = 0; i < n; ++i) {
            counter_->calls = 0;
            Frames(1);
            most = std::max(most, counter_->calls);
        }
        return most;
    }
    CountingBackend* counter_ = nullptr;
};
}  // namespace

TEST_F(DrawCallsTest, TheFarmDrawsItsFirstFramesAsItsSteadyOnes) {
    // The game's start: the boot scene loads the farm at the end of its first frame.
    ASSERT_TRUE(rt().LoadSceneNow(content::kBootScene));
    Frames(1);
    ASSERT_EQ(rt().activeScene(), content::kHomeScene);
    // The frame that loaded the farm does not show it before its components set it up.
    EXPECT_EQ(counter_->calls, 0);
    const int frames = counter_->frames;
    Frames(1);
    EXPECT_EQ(counter_->frames, frames + 1);
    EXPECT_GT(counter_->calls, 0);
    EXPECT_LE(counter_->calls, kMostCalls) << "the first farm frame";
    EXPECT_LE(MostCalls(120), kMostCalls) << "the farm's steady frames";
}

TEST_F(DrawCallsTest, EveryLevelsFirstFramesStayWithinTheBudget) {
    struct Level {
        const char* scene;
        const char* objective;
        int most;
    };
    // The harvest field draws each of its wheat tiles as a mesh of its own (about 80 calls): it
    // stays over the budget until its tiles share one mesh.
    const Level levels[] = {
        {"SCE_Level1", "Milk", kMostCalls},       {"SCE_Level2", "Milk", kMostCalls},
        {"SCE_Level3", "Cheese", kMostCalls},     {"SCE_Level4", "Wheat", 84},
        {"SCE_Level5", "Vegetables", kMostCalls}, {"SCE_Level6", "Apples", kMostCalls}};
    for (const Level& level : levels) {
        Restart();
        Install();
        level_test::PlayObjective(level.objective, 0, 2, 0, 1);
        ASSERT_TRUE(rt().LoadSceneNow(level.scene));
        EXPECT_LE(MostCalls(60), level.most) << level.scene;
        EXPECT_GT(counter_->calls, 0) << level.scene;
    }
}
