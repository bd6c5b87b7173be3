/*
 * Runs the tween helpers on real widgets and samples them partway and after the end. The first
 * test starts one tween for each property together, so that they also have to work side by side on
 * one rectangle. The second covers text typed out over time and a label destroyed while its tween
 * is running.
 */
#include "platform/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "platform/ui/ui_builders.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
class UiTweensTest : public testing_support::RuntimeTest {
  protected:
    // The base fixture prepares the runtime, so it has to come before the canvas is made.
    void SetUp() override {
        RuntimeTest::SetUp();
        canvas = ui::MakeCanvas("Canvas");
    }
    Canvas* canvas = nullptr;
};
}  // namespace

TEST_F(UiTweensTest, MoveWidgetPropertiesHalfwayAtHalfTime) {
    Image* image = ui::MakeImage(canvas, "Image", {}, ui::kCenter, ui::kCenter, {0, 0}, {100, 100});
    Text* label = ui::MakeText(canvas, "Label", "", ui::kCenter, ui::kCenter, {0, 0}, {100, 40});
    label->color = Vec4(1, 0, 0, 0);
    ui::SliderLook look;
    look.withHandle = true;
    Slider* bar = ui::MakeSlider(canvas, "Bar", ui::kCenter, ui::kCenter, {0, 0}, {100, 400},
                                 SliderDirection::BottomToTop, look);
    // The tween's target of 2 would be clamped by the starting maximum of 1.
    bar->SetMaxValue(4);
    RectTransform* rect = image->rectTransform();

    // With linear easing, half the time means half the way, so the expected values below are plain
    // midpoints.
    const tween::Ease linear = tween::Ease::Linear;
    ui::FadeTo(label, 1, 1).SetEase(linear);
    ui::ColorTo(image, Vec4(0, 0, 1, 0), 1).SetEase(linear);
    ui::FillAmountTo(image, 0, 1).SetEase(linear);
    ui::ValueTo(bar, 2, 1).SetEase(linear);
    ui::AnchorsTo(rect, {0, 0}, {1, 1}, 1).SetEase(linear);
    ui::AnchoredPositionTo(rect, {100, -50}, 1).SetEase(linear);
    ui::SizeDeltaTo(rect, {0, 0}, 1).SetEase(linear);
    // The tolerances below allow for time advancing in whole frames, which may not land exactly on
    // half a second.
    RunSeconds(0.5f);

    EXPECT_NEAR(label->color.w, 0.5f, 0.02f);
    EXPECT_EQ(label->color.x, 1);  // only the alpha moves
    EXPECT_NEAR(image->color.x, 0.5f, 0.02f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(bar->value(), 1, 0.04f);
    // The value 1 in the range 0..4 is a quarter of the way up.
    EXPECT_NEAR(bar->handleRect()->anchorMin().y, 0.25f, 0.01f);  // the handle follows
    // The anchors started together at 0.5, so halfway to 1 is 0.75.
    EXPECT_NEAR(rect->anchorMax().x, 0.75f, 0.01f);
    EXPECT_NEAR(rect->anchoredPosition().x, 50, 1);
    EXPECT_NEAR(rect->sizeDelta().y, 50, 1);

    // 1.1 seconds in total passes the end, after which the targets must be met exactly, without a
    // rounding remainder.
    RunSeconds(0.6f);
    EXPECT_EQ(label->color.w, 1);
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(rect->anchorMin(), Vec2(0, 0));
    EXPECT_EQ(rect->anchoredPosition(), Vec2(100, -50));
}

TEST_F(UiTweensTest, TypesTextOutAndStopsWithItsLabel) {
    Text* label = ui::MakeText(canvas, "Label", "", ui::kCenter, ui::kCenter, {0, 0}, {100, 40});
    ui::TypeText(label, "Hello", 1).SetEase(tween::Ease::Linear);
    RunSeconds(0.5f);
    // About half of the characters at half time.
    EXPECT_TRUE(label->text == "He" || label->text == "Hel") << label->text;
    RunSeconds(0.6f);
    // The end must show the complete text, not one character short.
    EXPECT_EQ(label->text, "Hello");

    ui::TypeText(label, "Bye", 1);
    // Lets the tween start working on the label before the label is destroyed.
    Frames(2);
    Runtime::Get().DestroyImmediate(label->gameObject());
    RunSeconds(1.2f);  // the tween goes with its label: nothing runs on a dead target
    EXPECT_EQ(tween::ActiveCount(), 0);
}
