// The drawn game, read back from the GLES 3 backend: pixels sampled where named objects are seen
// (the automation runner's projection) on the fresh farm, after a tap on the wheat field and in
// the Fill the Milk level, and the level feedback that must be seen: reward coins flying above the
// win panel, milk rising in the bottle, praise drawn on one line; and that mipmaps, made only for
// pictures drawn shrunk, leave the frame as it was. Needs a display and a GLES 3
// context (xvfb-run with Mesa); without them the tests skip, except in CI (CI set), where they
// fail.
#include <GLFW/glfw3.h>

#include <cstdlib>
#include <memory>

#include "app/window/hidden_gl.h"
#include "content/farm_fixture.h"
#include "core/feedback/feedback_as_ui.h"
#include "core/level/next_level_button.h"
#include "core/level/ui_manager.h"
#include "minigames/milk/bottle.h"
#include "minigames/milk/bottle_manager.h"
#include "platform/camera.h"
#include "platform/media/mesh_renderer.h"
#include "platform/render/draw_list.h"
#include "platform/render/font.h"
#include "platform/ui/rect_transform.h"

using namespace platform;

namespace {

app::window::HiddenGl& Context() {
    return app::window::SharedHiddenGl();
}

class ScreenshotTest : public farm_test::FarmTest {
  protected:
    void SetUp() override {
        if (!Context().backend) {
            if (std::getenv("CI")) FAIL() << "no GL in CI: " << Context().why;
            GTEST_SKIP() << Context().why;
        }
        FarmTest::SetUp();
    }
    void Capture() {
        render::BuildDrawList(list);
        Context().backend->Submit(list);
        ASSERT_TRUE(Context().backend->ReadPixels(pixels, width, height));
    }
    Vec4 Pixel(Vec2 p) const {
        int x = std::clamp(static_cast<int>(p.x), 0, width - 1);
        int y = std::clamp(static_cast<int>(p.y), 0, height - 1);
        const uint8_t* px = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        return Vec4(px[0], px[1], px[2], px[3]) / 255.0f;
    }
    Vec2 At(const std::string& name) {
        SceneObject* o = Find(name);
        EXPECT_TRUE(o) << name;
        if (!o) return Vec2(-1);
        auto p = automation::ScreenPointOf(*o);
        EXPECT_TRUE(p) << name << " is not on screen";
        return p ? *p : Vec2(-1);
    }
    static float Distance(const Vec4& a, const Vec4& b) { return glm::length(Vec3(a) - Vec3(b)); }
    // The picture's own colour at its centre, as drawn by an opaque image.
    static Vec4 PictureCentre(const std::string& name) {
        auto* image = Widget<Image>(name);
        EXPECT_TRUE(image && image->picture) << name;
        if (!image || !image->picture) return Vec4(-1);
        const Bitmap* b = image->picture.bitmap();
        return b->GetPixel(b->width() / 2, b->height() / 2) * image->color;
    }
    // Inside a label's rectangle there are pixels of the text's colour and pixels far from it.
    void ExpectText(const std::string& name) {
        auto* text = Widget<Text>(name);
        ASSERT_TRUE(text) << name;
        ASSERT_FALSE(text->text.empty()) << name;
        Rect r = text->rectTransform()->screenRect();
        int near = 0, far = 0;
        for (int j = 0; j < 20; ++j)
            for (int i = 0; i < 40; ++i) {
                Vec4 p = Pixel({r.x + r.width * (i + 0.5f) / 40, r.y + r.height * (j + 0.5f) / 20});
                float d = Distance(p, text->color);
                near += d < 0.15f;
                far += d > 0.5f;
            }
        EXPECT_GT(near, 5) << name << " shows no pixels of its colour";
        EXPECT_GT(far, 5) << name << " shows no background";
    }

    render::DrawList list;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

TEST_F(ScreenshotTest, FreshFarmShowsBuildingsCoinsTutorialTextAndSky) {
    OpenFarm();
    Capture();
    ASSERT_EQ(width, 1080);
    ASSERT_EQ(height, 1920);

    // The sky above the farm is the camera's clear colour.
    Vec4 sky = Camera::main()->backgroundColor;
    EXPECT_LT(Distance(Pixel({540, 1915}), sky), 0.02f);

    // Every building with a model in view shows that model's colour, lit.
    int checked = 0;
    for (const char* name :
         {"WheatField", "VegetablesFields", "Cows", "CheeseFactory", "AppleFarm", "ChickenField"}) {
        auto models = Find(name)->GetComponentsInChildren<MeshRenderer>();
        auto point = automation::ScreenPointOf(*Find(name));
        if (models.empty() || !point || point->x < 0 || point->x >= width || point->y < 0 ||
            point->y >= height)
            continue;
        // The model under the building's centre: the last one drawn there (models do not overlap).
        Vec4 pixel = Pixel(*point);
        bool match = false;
        for (MeshRenderer* m : models) {
            Vec4 base = m->mesh()->colors.front() * m->sharedMaterial()->color;
            for (float k = 0.5f; k <= 1.05f && !match; k += 0.01f)
                match = Distance(pixel, base * k) < 0.06f;
        }
        EXPECT_TRUE(match) << name << " does not show its colours at " << point->x << ","
                           << point->y;
        ++checked;
    }
    EXPECT_GE(checked, 3);

    // The coin display and the tutorial box show their pictures.
    EXPECT_LT(Distance(Pixel(At("HomeUI/CoinDisplay/CoinIcon")),
                       PictureCentre("HomeUI/CoinDisplay/CoinIcon")),
              0.08f);
    EXPECT_LT(Distance(Pixel(At("TutorialBox")), PictureCentre("TutorialBox")), 0.08f);
    ExpectText("HomeUI/CoinDisplay/Coins");
}

TEST_F(ScreenshotTest, TapOnTheWheatFieldShowsTheLevel) {
    OpenFarm();
    Script(
        "tap TutorialBox\nframes 2\ntap TutorialBox\nwait 1\ntap WheatField\nwait 1.2\n"
        "expect-scene SCE_Level4\nwait 1.2\n");  // past the level's fade-in
    Capture();
    EXPECT_LT(Distance(Pixel(At("PlayButton")), PictureCentre("PlayButton")), 0.08f);
    ExpectText("PlayButton/Label");
}

TEST_F(ScreenshotTest, MilkLevelShowsItsMachineAndPlayButton) {
    TutorialDone();
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Level2"));
    RunSeconds(1.0f);
    Capture();
    // Above the belt the dairy room's back wall stands where the sky would be.
    Vec4 sky = Camera::main()->backgroundColor;
    EXPECT_GT(Distance(Pixel({540, 1100}), sky), 0.1f);
    EXPECT_TRUE(rt().Find("DairyRoom"));
    EXPECT_LT(Distance(Pixel(At("PlayButton")), PictureCentre("PlayButton")), 0.08f);
    EXPECT_GT(list.triangleCount(), 100);
}

// The reward's coins fly above the win panel's dim: each coin in flight shows the coin picture's
// own colours, and the "+N" reads on its chip.
TEST_F(ScreenshotTest, RewardCoinsFlyAboveTheWinPanel) {
    TutorialDone();
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Level2"));
    RunSeconds(1.0f);
    ASSERT_TRUE(UIManager::Instance);
    UIManager::Instance->PlayLevel();
    UIManager::Instance->LevelCompletedUI(true);
    RunSeconds(2.2f);  // the panel has faded in
    NextLevelButton::OnCollectCoinStart.Raise(20, nullptr);
    RunSeconds(0.7f);
    Capture();
    int seen = 0, flying = 0;
    for (SceneObject* c : Find("CollectCoinsDisplay/CoinFlight")->transform().children()) {
        if (c->name != "FlyingCoin" || c->transform().localScale().x < 0.95f) continue;
        auto at = automation::ScreenPointOf(*c);
        if (!at) continue;
        ++flying;
        const Bitmap* b = c->GetComponent<Image>()->picture.bitmap();
        seen += Distance(Pixel(*at), b->GetPixel(b->width() / 2, b->height() / 2)) < 0.1f;
    }
    // Coins in flight may overlap one another's centres; under the dim none would match.
    EXPECT_GE(flying, 3);
    EXPECT_GE(seen, flying - 2) << "coins in flight are dimmed or hidden";
    ExpectText("CollectCoinsDisplay/CollectChip/CollectText");
}

// A short pour leaves milk part way up the bottle, seen through the glass: white at the milk's
// middle, the glass's own colour a little above its top.
TEST_F(ScreenshotTest, MilkRisesInPlainViewInTheBottle) {
    TutorialDone();
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Level2"));
    Script("wait 1\ntap PlayButton\nwait 0.5\nhold 1.4\nwait 0.8\n");
    BottleManager* bottles = BottleManager::Instance.get();
    ASSERT_TRUE(bottles);
    SceneObject* bottle = bottles->currentBottle.get();
    ASSERT_TRUE(bottle);
    FTM_Bottle* filling = bottle->GetComponent<FTM_Bottle>();
    SceneObject* milk = filling->milk.get();
    const float level = milk->transform().localScale().z;  // milk units
    ASSERT_GT(level, 0.2f);
    ASSERT_LT(level, 0.8f);
    Capture();
    const Camera* cam = Camera::main();
    auto screen = [&](float height) {  // bottle units above its base, on its axis
        return Vec2(
            cam->WorldToScreenPoint(bottle->transform().TransformPoint(Vec3(0, height, 0))));
    };
    const float top = filling->bandBase + level * filling->bandUnit;
    const Vec4 inMilk = Pixel(screen(0.5f * top)), above = Pixel(screen(top + 0.12f));
    // Milk: a light, colourless grey where lit; the glass behind is blue.
    const auto light = [](Vec4 p) { return std::min({p.x, p.y, p.z}); };
    const auto tint = [](Vec4 p) { return std::max({p.x, p.y, p.z}) - std::min({p.x, p.y, p.z}); };
    EXPECT_GT(light(inMilk), 0.55f) << "no milk in the bottle";
    EXPECT_LT(tint(inMilk), 0.08f) << "no milk in the bottle";
    EXPECT_GT(tint(above), 0.12f) << "the glass above the milk does not show";
    EXPECT_GT(Distance(inMilk, above), 0.15f) << "the milk's top does not show";
}

// A praise text draws on one line: its pixels, taken back into the text's own (turned) frame,
// span the text's width and one line's height.
TEST_F(ScreenshotTest, PraiseDrawsOnOneLine) {
    TutorialDone();
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Level2"));
    RunSeconds(1.0f);
    auto* feedback = rt().FindComponent<FeedbackAsUI>(true);
    ASSERT_TRUE(feedback);
    const Vec4 marker(1, 0, 1, 1);  // a colour nothing else on screen has
    feedback->hitTextsColor = {marker};
    for (int i = 0; i < 40 && feedback->textVFXs().empty(); ++i) feedback->PlayHitVFX();
    ASSERT_EQ(feedback->textVFXs().size(), 1u);
    RunSeconds(0.95f);  // the pop is over; the fade has not begun
    Capture();
    SceneObject* item = feedback->textVFXs().front().get();
    Text* text = item->GetComponentInChildren<Text>();
    Vec2 lo(1e9f), hi(-1e9f);
    int count = 0;
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2)
            if (Distance(Pixel({static_cast<float>(x), static_cast<float>(y)}), marker) < 0.3f) {
                const Vec2 local(text->transform().InverseTransformPoint(Vec3(x, y, 0)));
                lo = glm::min(lo, local);
                hi = glm::max(hi, local);
                ++count;
            }
    ASSERT_GT(count, 50) << "\"" << text->text << "\" is not drawn";
    const float wide = render::Font::Get(text->bold).MeasureLine(text->text, text->fontSize);
    EXPECT_GT(hi.x - lo.x, 0.8f * wide) << text->text;
    EXPECT_LT(hi.y - lo.y, 1.3f * static_cast<float>(text->fontSize)) << text->text;
}

// A picture gets its mipmaps the first time it is drawn shrunk, and a chain changes nothing where
// the picture is drawn at its size or larger: the farm at 1080 x 1920 is the same frame from a
// backend that has chains for every picture (made by a half-size frame first) and from a fresh
// one that has them only for the pictures this frame shrinks.
TEST_F(ScreenshotTest, MipmapsOnlyForPicturesDrawnShrunkAndTheFrameIsTheSame) {
    OpenFarm();
    render::BuildDrawList(list);
    ASSERT_EQ(list.width, 1080);

    gl::GlRenderBackend lazy;
    ASSERT_TRUE(lazy.ok()) << lazy.error();
    lazy.Submit(list);
    const gl::FrameStats atSize = lazy.stats();
    ASSERT_TRUE(lazy.ReadPixels(pixels, width, height));
    EXPECT_GT(atSize.texturesUploaded, 0);
    EXPECT_LT(atSize.texturesMipmapped, atSize.texturesUploaded) << "every picture was shrunk";

    gl::GlRenderBackend eager;
    ASSERT_TRUE(eager.ok()) << eager.error();
    eager.SetOutput(0, 540, 960);  // the hidden window's framebuffer: a half-size frame
    eager.Submit(list);
    EXPECT_EQ(eager.stats().texturesUploaded, atSize.texturesUploaded);
    EXPECT_GT(eager.stats().texturesMipmapped, atSize.texturesMipmapped);
    eager.SetOutput(0, 0, 0);  // back to the list's own size
    eager.Submit(list);
    EXPECT_EQ(eager.stats().texturesUploaded, 0);
    EXPECT_EQ(eager.stats().texturesMipmapped, 0);
    std::vector<uint8_t> withChains;
    int w = 0, h = 0;
    ASSERT_TRUE(eager.ReadPixels(withChains, w, h));
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);
    EXPECT_TRUE(withChains == pixels) << "a chain changed a picture drawn at its size";
}

}  // namespace
