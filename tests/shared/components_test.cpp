/*
 * Runs small scene components on the live runtime and checks what they write to transforms, rects,
 * alphas and particle settings. The timed tests build objects, add a component, step the fixture's
 * 1/60 s clock and read back. The size and controller tests run no frames, so the effect must be
 * there once the call returns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/media/particle_system.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/ui/ui_builders.h"
#include "shared/fade_in_out.h"
#include "shared/fit_to_original_size.h"
#include "shared/relative_screen_size.h"
#include "shared/rotate_and_face_camera.h"
#include "shared/rotator.h"
#include "shared/vfx_controller.h"
#include "shared/vfx_custom_spawn_rate.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
class ComponentsTest : public testing_support::RuntimeTest {
  protected:
    // Degrees between the object's local rotation and `expected`.
    static float AngleFrom(const SceneObject* o, const Quat& expected) {
        // A quaternion and its negative are the same rotation, so the sign is dropped. Rounding
        // can push the dot product just past 1, where acos gives NaN, hence the cap. A dot of
        // 0.7071 gives 2 * 45 = 90 degrees.
        const float d = std::fabs(glm::dot(o->transform().localRotation(), expected));
        return glm::degrees(2 * std::acos(std::fmin(1.0f, d)));
    }
    // A particle system that does not play by itself.
    static ParticleSystem* AddSystem(SceneObject* o) {
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        return ps;
    }
};
}  // namespace

TEST_F(ComponentsTest, RotatorLoopsFromItsStartRotation) {
    SceneObject* o = rt().CreateObject("Windmill");
    {
        BuildScope scope;
        o->AddComponent<Rotator>()->rot = {0, 360, 0};
    }
    // A quarter of the 360 degree turn is 90. One frame turns 6 degrees, so the tolerance of 1
    // catches a single frame too many or too few.
    RunSeconds(0.25f);
    EXPECT_NEAR(o->transform().localEulerAngles().y, 90, 1.0f);
    RunSeconds(1);  // a second loop, restarted
    EXPECT_NEAR(o->transform().localEulerAngles().y, 90, 1.0f);
}

TEST_F(ComponentsTest, RotateAndFaceCameraSpinsAboutItsOwnZ) {
    SceneObject* o = rt().CreateObject("Coin");
    o->transform().SetLocalEulerAngles({0, 90, 0});
    const Quat start = o->transform().localRotation();
    o->AddComponent<RotateAndFaceCamera>()->rot = 60;
    RunSeconds(1);
    // Multiplying on the right turns about the object's own z; on the left it would be the
    // parent's z, which differs here because of the 90 degrees about y.
    EXPECT_LT(AngleFrom(o, start * QuatAngleAxis(60, {0, 0, 1})), 0.1f);
}

TEST_F(ComponentsTest, FadeInOutBlinksEveryImageAndText) {
    Canvas* canvas = ui::MakeCanvas("Canvas");
    Image* image = ui::MakeImage(canvas, "Hint", {}, ui::kCenter, ui::kCenter, {0, 0}, {100, 100});
    Text* label = ui::MakeText(image, "Label", "Tap", ui::kCenter, ui::kCenter, {0, 0}, {100, 50});
    label->gameObject()->SetActive(false);  // hidden labels blink too
    {
        BuildScope scope;
        image->gameObject()->AddComponent<FadeInOut>()->speed = 0.5f;
    }
    // At speed 0.5 each fade lasts half a second: alpha is 0 at 0.5 s, 1 at 1 s and 0 again at 1.5
    // s. The loose bounds at 0.25 s leave the shape of the curve open.
    RunSeconds(0.25f);
    EXPECT_GT(image->alpha(), 0.1f);
    EXPECT_LT(image->alpha(), 0.99f);
    RunSeconds(0.25f);
    EXPECT_NEAR(image->alpha(), 0, 0.02f);
    EXPECT_NEAR(label->alpha(), 0, 0.02f);
    RunSeconds(0.5f);
    EXPECT_NEAR(image->alpha(), 1, 0.02f);
    RunSeconds(0.5f);  // and again
    EXPECT_NEAR(image->alpha(), 0, 0.02f);
}

TEST_F(ComponentsTest, SizesFollowTheScreenAndTheParent) {
    Canvas* canvas = ui::MakeCanvas("Canvas");
    RectTransform* box = ui::MakeRect(canvas, "Box", ui::kCenter, ui::kCenter, {0, 0}, {10, 10});
    RectTransform* inner = ui::MakeStretched(box, "Inner");
    box->gameObject()->AddComponent<RelativeScreenSize>();
    // The stretched child must report the same size as the box, whose initial 10 by 10 is
    // replaced.
    for (RectTransform* r : {box, inner}) {
        EXPECT_NEAR(r->rect().width, 216, 1e-3f);
        EXPECT_NEAR(r->rect().height, 207.36f, 1e-3f);
    }

    SceneObject* wheel = rt().CreateObject("Wheel");
    wheel->transform().SetLocalScale({1, 1, 1});
    auto* fit = wheel->AddComponent<FitToOriginalSize>();
    fit->FitToOriginalScale(2);
    EXPECT_EQ(wheel->transform().localScale(), Vec3(0.5f));
}

TEST_F(ComponentsTest, CustomSpawnRateClampsTheStartSize) {
    SceneObject* o = rt().CreateObject("Steam");
    ParticleSystem* ps = AddSystem(rt().CreateObject("Puffs", o));
    auto* rate = o->AddComponent<VFX_CustomSpawnRate>();
    rate->sizeMultiplier = 0.01f;
    // With the 0.01 multiplier, 200 gives 2 and is cut to 1.3, 50 gives 0.5, and -10 gives -0.1
    // and is raised to 0.
    const struct { float driven, size; } cases[] = {{200, 1.3f}, {50, 0.5f}, {-10, 0}};
    for (const auto& c : cases) {
        rate->currentSize = c.driven;
        Frames(1);
        EXPECT_FLOAT_EQ(ps->main.startSize.constant(), c.size) << c.driven;
    }
}

TEST_F(ComponentsTest, ParticleControllerPlaysAndStopsOnRequest) {
    SceneObject* dust = rt().CreateObject("Dust");
    ParticleSystem* a = AddSystem(dust);
    // The second system sits on a child, so one call on the parent's controller has to reach both.
    ParticleSystem* b = AddSystem(rt().CreateObject("More", dust));
    auto* controller = dust->AddComponent<VFX_Controller>();
    controller->PlayVFXs();
    EXPECT_TRUE(controller->isPlaying());
    EXPECT_TRUE(a->isPlaying() && b->isPlaying());
    controller->StopVFXs();
    EXPECT_FALSE(controller->isPlaying());
    EXPECT_FALSE(a->isPlaying() || b->isPlaying());
}
