
/*
 * Tests the ready-made tweens for moves, rotations, scales, punches, shakes, jumps, paths and
 * typed text. Most tests start a tween on the fixture's object, advance the clock and compare the
 * transform or the shown text with values worked out by hand. End values are often compared
 * exactly, while points on the way and rotations get a tolerance. The path and typewriter classes
 * are also tested directly, without a tween.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/tween/tween.h"
#include "support/runtime_fixture.h"

using namespace platform;
namespace tw = platform::tween;
using tw::Ease;
using tw::LoopType;
using tw::RotateMode;

namespace {
class TweensTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        obj = rt().CreateObject("Obj");
    }
    Transform& tf() { return obj->transform(); }
    // Yaw of the object's forward axis, degrees in [0, 360).
    float yaw() {
        // Rotates +z and measures its heading with atan2(x, z): facing +x gives 90, and facing -x
        // gives -90, which is returned as 270.
        Vec3 f = tf().localRotation() * Vec3(0, 0, 1);
        float d = glm::degrees(std::atan2(f.x, f.z));
        return d < 0 ? d + 360 : d;
    }
    SceneObject* obj = nullptr;
};

// Compares axis by axis, so a failure names the component that is off.
void ExpectVecNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST_F(TweensTest, PositionsWorldLocalAndPerAxis) {
    SceneObject* parent = rt().CreateObject("Parent");
    parent->transform().SetPosition(Vec3(10, 0, 0));
    tf().SetParent(parent, false);
    tw::LocalMove(obj, Vec3(1, 2, 3), 0.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(tf().localPosition(), Vec3(1, 2, 3));
    // The world origin under a parent at x = 10 means a local x of -10.
    tw::Move(obj, Vec3(0, 0, 0), 0.5f);
    RunSeconds(0.5f);
    ExpectVecNear(tf().position(), Vec3(0, 0, 0));
    // Per-axis tweens leave the other axes to others.
    tw::MoveX(obj, 4.0f, 0.5f);
    tw::LocalMoveY(obj, 5.0f, 0.5f);
    tw::LocalMoveZ(obj, 6.0f, 0.5f);
    RunSeconds(0.5f);
    // The three moves ran at the same time, x in world space and y and z in local space.
    EXPECT_NEAR(tf().position().x, 4.0f, 1e-4f);
    EXPECT_EQ(tf().localPosition().y, 5.0f);
    EXPECT_EQ(tf().localPosition().z, 6.0f);
}

TEST_F(TweensTest, RotationShortestWayAndBeyond360) {
    // Shortest: to 270 degrees of yaw is a quarter turn backwards.
    tw::LocalRotate(obj, Vec3(0, 270, 0), 1.0f).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // Halfway from 0 to -90 is -45, which yaw() reports as 315. The long way round would read 135.
    EXPECT_NEAR(yaw(), 315.0f, 0.05f);
    RunSeconds(0.5f);
    EXPECT_NEAR(yaw(), 270.0f, 0.05f);

    // Beyond 360: 720 degrees spins twice (600 degrees a second here).
    tf().SetLocalRotation(QuatIdentity());
    tw::LocalRotate(obj, Vec3(0, 720, 0), 1.2f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    RunSeconds(0.25f);
    // 720 degrees in 1.2 s is 600 a second, times 0.25 s.
    EXPECT_NEAR(yaw(), 150.0f, 0.05f);
    RunSeconds(0.5f);
    EXPECT_NEAR(yaw(), 90.0f, 0.05f);  // 450 degrees
    RunSeconds(0.25f);
    EXPECT_NEAR(yaw(), 240.0f, 0.05f);  // 600 degrees
    RunSeconds(0.2f);
    // A quaternion and its negation are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::fabs(glm::dot(tf().localRotation(), QuatIdentity())), 1.0f, 1e-5f);
}

TEST_F(TweensTest, EndlessBeyond360RotatorAndWorldRotation) {
    tw::Tween spin = tw::LocalRotate(obj, Vec3(0, 360, 0), 1.0f, RotateMode::FastBeyond360)
                         .SetEase(Ease::Linear)
                         .SetLoops(-1, LoopType::Restart);
    RunSeconds(2.5f);
    // 2.5 loops of a full turn leave half a turn.
    EXPECT_NEAR(yaw(), 180.0f, 0.05f);
    // Without the kill the endless spin would keep writing the rotation against the next tween.
    spin.Kill();

    tw::Rotate(obj, QuatFromEuler(Vec3(0, 0, 90)), 0.5f);
    RunSeconds(0.5f);
    ExpectVecNear(tf().rotation() * Vec3(1, 0, 0), Vec3(0, 1, 0));
}

TEST_F(TweensTest, ScaleUniformVec3AndAxis) {
    tw::Scale(obj, 2.0f, 0.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(tf().localScale(), Vec3(2, 2, 2));
    tw::Scale(obj, Vec3(1, 2, 3), 0.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(tf().localScale(), Vec3(1, 2, 3));
    tw::ScaleZ(obj, 0.0f, 0.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(tf().localScale(), Vec3(1, 2, 0));
}

TEST_F(TweensTest, PunchSpringsBackToTheStart) {
    tw::PunchScale(obj, Vec3(0.25f), 1.0f, 3, 0.5f);
    float most = 0, least = 1;
    // Samples 59 of the tween's 60 frames; the last one is run separately to check the exact
    // return.
    for (int i = 0; i < 59; ++i) {
        Frames(1);
        most = std::max(most, tf().localScale().x);
        least = std::min(least, tf().localScale().x);
    }
    EXPECT_NEAR(most, 1.25f, 0.01f);  // the push
    // The back stroke: two thirds of the strength left, halved by the elasticity.
    EXPECT_NEAR(least, 1.0f - 0.25f * (2.0f / 3.0f) * 0.5f, 0.01f);
    Frames(1);
    EXPECT_EQ(tf().localScale(), Vec3(1, 1, 1));
}

TEST_F(TweensTest, ShakeStaysWithinStrengthAndEndsAtTheStart) {
    tf().SetLocalPosition(Vec3(1, 1, 1));
    tw::ShakePosition(obj, 0.4f, 0.2f, 10, 90, true);
    bool moved = false;
    // 0.4 s is 24 frames, so the loop stops one short of the end.
    for (int i = 0; i < 23; ++i) {
        Frames(1);
        float d = glm::length(tf().localPosition() - Vec3(1, 1, 1));
        EXPECT_LE(d, 0.2f + 1e-4f);
        // Without this flag a shake that does not move at all would pass the limit above.
        moved = moved || d > 0.05f;
    }
    EXPECT_TRUE(moved);
    Frames(1);
    EXPECT_EQ(tf().localPosition(), Vec3(1, 1, 1));

    tw::ShakeScale(obj, 0.3f, 0.3f, 7, 90, true);
    RunSeconds(0.3f);
    EXPECT_EQ(tf().localScale(), Vec3(1, 1, 1));
}

TEST_F(TweensTest, LocalJumpHopsAndLands) {
    tf().SetLocalPosition(Vec3(1, 0, 0));
    // Start and landing point are the same, so the motion is purely vertical.
    tw::LocalJump(obj, Vec3(1, 0, 0), 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    RunSeconds(0.25f);
    // The hop is a parabola: 4 * 2 * 0.25 * 0.75 = 1.5, with the peak of 2 at half time.
    EXPECT_NEAR(tf().localPosition().y, 1.5f, 1e-3f);
    RunSeconds(0.25f);
    EXPECT_NEAR(tf().localPosition().y, 2.0f, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_EQ(tf().localPosition(), Vec3(1, 0, 0));

    tw::LocalJump(obj, Vec3(5, 0, 0), 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // One hop of two is done: the height is back at 0 and x is halfway from 1 to 5.
    ExpectVecNear(tf().localPosition(), Vec3(3, 0, 0), 1e-3f);  // between the two hops
    RunSeconds(0.5f);
    EXPECT_EQ(tf().localPosition(), Vec3(5, 0, 0));
}

TEST_F(TweensTest, CatmullRomPathThroughItsPoints) {
    tw::CatmullRomPath path;
    path.Build({Vec3(0, 0, 0), Vec3(1, 1, 0), Vec3(2, 0, 0)}, 10);
    EXPECT_EQ(path.PointAt(0), Vec3(0, 0, 0));
    EXPECT_EQ(path.PointAt(1), Vec3(2, 0, 0));
    ExpectVecNear(path.PointAt(0.5f), Vec3(1, 1, 0), 0.02f);  // symmetric: the middle point
    // The two straight stretches measure sqrt(2) each, about 2.83 together, and a curve through
    // the same points cannot be shorter.
    EXPECT_GT(path.length(), 2.8f);
    // Duplicate points (a start given twice) are dropped.
    path.Build({Vec3(0), Vec3(0), Vec3(1, 0, 0)}, 10);
    EXPECT_EQ(path.points().size(), 2u);
    ExpectVecNear(path.PointAt(0.5f), Vec3(0.5f, 0, 0));
}

TEST_F(TweensTest, PathTweenWorldAndLocalFacingAlong) {
    // The points leave out the start: the path sets out from the object's current position, here
    // the origin.
    tw::Path(obj, {Vec3(0, 0, 5), Vec3(5, 0, 5)}, 1.0f, {10, true, 0.0f}).SetEase(Ease::Linear);
    RunSeconds(0.1f);
    Vec3 f = tf().forward();
    EXPECT_GT(f.z, 0.5f);  // heading out along +z
    RunSeconds(0.9f);
    EXPECT_EQ(tf().position(), Vec3(5, 0, 5));
    ExpectVecNear(tf().forward(), Vec3(1, 0, 0), 0.05f);  // arriving along +x

    SceneObject* parent = rt().CreateObject("Parent");
    parent->transform().SetPosition(Vec3(100, 0, 0));
    SceneObject* coin = rt().CreateObject("Coin", parent);
    tw::LocalPath(coin, {Vec3(0), Vec3(1, 2, 0), Vec3(3, 0, 0)}, 1.0f);
    RunSeconds(1.0f);
    // Local points are not affected by the parent's offset of 100.
    EXPECT_EQ(coin->transform().localPosition(), Vec3(3, 0, 0));
}

// The delivery truck's departure: spin and hop together (1 s), nudge (0.15 s), route (1 s).
TEST_F(TweensTest, TruckDepartureSequence) {
    tf().SetLocalPosition(Vec3(0, 0, 0));
    Vec3 e = tf().localEulerAngles();
    Vec3 p = tf().localPosition();
    bool ended = false;
    tw::Sequence s = tw::NewSequence();
    // A full turn added to the current yaw brings the object back to its starting heading, and the
    // joined jump lands where it began.
    s.Append(tw::LocalRotate(obj, Vec3(e.x, e.y + 360, e.z), 1.0f, RotateMode::FastBeyond360))
        .Join(tw::LocalJump(obj, p, 2.0f, 1, 1.0f))
        .Append(tw::LocalMoveZ(obj, p.z + 0.5f, 0.15f))
        .Append(tw::Path(obj, {Vec3(0, 0, 3), Vec3(3, 0, 6)}, 1.0f, {10, true, 0.0f}))
        .OnComplete([&] { ended = true; });
    // 1 + 0.15 + 1; the jump runs beside the spin and adds nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 2.15f);
    RunSeconds(0.5f);
    EXPECT_GT(tf().localPosition().y, 1.0f);  // in the air
    RunSeconds(0.5f);
    EXPECT_EQ(tf().localPosition(), p);
    RunSeconds(0.15f);
    EXPECT_NEAR(tf().localPosition().z, 0.5f, 1e-4f);
    // Brings the clock to 2.10 s, just short of the end.
    RunSeconds(0.95f);
    EXPECT_FALSE(ended);
    RunSeconds(0.05f);
    EXPECT_TRUE(ended);
    // The final stretch leads from (0, 0, 3) to (3, 0, 6), which is the direction (1, 0, 1).
    ExpectVecNear(tf().forward(), glm::normalize(Vec3(1, 0, 1)), 0.1f);
    EXPECT_EQ(tf().position(), Vec3(3, 0, 6));
}

TEST_F(TweensTest, BobbingYoyoEndless) {
    tw::LocalMoveY(obj, 5.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // The bob is checked at its turning points alone, where the default ease makes no difference.
    RunSeconds(0.5f);
    EXPECT_EQ(tf().localPosition().y, 5.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(tf().localPosition().y, 0.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(tf().localPosition().y, 5.0f);
}

TEST_F(TweensTest, TypeTextCharacterByCharacter) {
    std::string shown = "old";
    int calls = 0;
    auto set = [&](const std::string& s) {
        shown = s;
        ++calls;
    };
    tw::TypeText(obj, set, "Hello", 0.5f).SetEase(Ease::Linear);
    Frames(1);
    // The first frame already replaces the old text, with zero characters of the new one.
    EXPECT_EQ(shown, "");
    RunSeconds(0.25f);
    // 16 of 30 frames make 2.67 of 5 characters, and the third is already shown.
    EXPECT_EQ(shown, "Hel");
    RunSeconds(0.25f);
    EXPECT_EQ(shown, "Hello");
    // Frames in which the count stays the same do not call the setter, so some 30 frames give six
    // calls.
    EXPECT_EQ(calls, 6);  // once per new character count: 0..5

    tw::TypeText(
        obj, [&] { return shown; }, set, "<b>Hi</b> you", 0.6f)
        .SetEase(Ease::Linear);
    RunSeconds(0.1f);                  // one of six characters
    // The open tag is closed right behind the H, and "ello" is what remains of "Hello" after one
    // character.
    EXPECT_EQ(shown, "<b>H</b>ello");  // the rest of the old text follows
    RunSeconds(0.5f);
    EXPECT_EQ(shown, "<b>Hi</b> you");
}

TEST_F(TweensTest, TypewriterCountsCodePointsAndKeepsTags) {
    tw::Typewriter w;
    w.Reset("", "\xc2\xa1Ol\xc3\xa9!", true);  // "¡Olé!"
    // Seven bytes but five code points: the first and the fourth character take two bytes each.
    EXPECT_EQ(w.visibleCount(), 5);
    EXPECT_EQ(w.Show(1), "\xc2\xa1");
    EXPECT_EQ(w.Show(4), "\xc2\xa1Ol\xc3\xa9");
    w.Reset("", "<color=#ff0000>red</color> 1 < 2", true);
    // 3 letters plus the 6 characters after the tag; the lone < counts as text because it opens no
    // tag.
    EXPECT_EQ(w.visibleCount(), 9);
    EXPECT_EQ(w.Show(2), "<color=#ff0000>re</color>");
    EXPECT_EQ(w.Show(9), "<color=#ff0000>red</color> 1 < 2");
    w.Reset("", "<b>x</b>", false);
    // With false the tags are plain text: 3 + 1 + 4 characters, and a cut may fall inside one.
    EXPECT_EQ(w.visibleCount(), 8);
    EXPECT_EQ(w.Show(2), "<b");
}

TEST_F(TweensTest, HelperTweensDieWithTheirObject) {
    tw::Tween a = tw::PunchScale(obj, Vec3(1), 1.0f);
    tw::Tween b = tw::Path(obj, {Vec3(1), Vec3(2)}, 1.0f);
    tw::Tween c = tw::LocalJump(obj, Vec3(1), 1, 1, 1.0f);
    Frames(5);
    rt().DestroyImmediate(obj);
    obj = nullptr;
    // One frame is enough for the three helpers to notice the lost object and end.
    Frames(1);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(c.IsActive());
}
