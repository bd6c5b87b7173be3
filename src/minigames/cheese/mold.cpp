/*
 * Raises a cheese object inside its mold, while the fill area's trigger callbacks judge the level.
 * Entering the band marks the fill correct; leaving through its top calls DetectOverflow, and the
 * next Fill then raises OnMoldOverflow instead of moving the cheese. ResetMold undoes the pour,
 * the shrink and the state.
 */
#include "minigames/cheese/mold.h"

#include "minigames/cheese/fill_area.h"
#include "platform/tween/tween.h"

namespace {
constexpr float kCheeseShrinkSeconds = 0.3f;
}  // namespace

void MTC_Mold::OnCreate() {
    // Room for the cheese wheels laid in it, so laying one does not allocate.
    transform().ReserveChildren(transform().childCount() + 4);
    if (platform::SceneObject* c = cheese.get()) {
        cheeseInitialPos = c->transform().localPosition();
        cheeseInitialScale = c->transform().localScale();
    }
}

void MTC_Mold::Fill(float fillAmount) {
    // Raised again on each call while the state stays overflow, so listeners must bear repeats.
    if (fillState == FillState::overflow) {
        OnMoldOverflow.Raise();
        return;
    }
    platform::SceneObject* c = cheese.get();
    if (!c) return;
    platform::Vec3 p = c->transform().position();
    p.y += fillSpeed * fillAmount * kFillFrameSeconds;
    c->transform().SetPosition(p);
}

void MTC_Mold::DetectOverflow() {
    fillState = FillState::overflow;
    if (platform::SceneObject* c = cheese.get())
        c->transform().SetLocalPosition(platform::Vec3(0, maxHeight, 0));
}

// Compares local heights: cheese at 0.6 and band at 0.8 give 0.75. The ratio is not clamped, so it
// exceeds 1 above the band.
float MTC_Mold::GetRelativeFillAmount() const {
    const platform::SceneObject* c = cheese.get();
    const MTC_FillArea* area = GetComponentInChildren<MTC_FillArea>(true);
    if (!c || !area) return 0;
    const float target = area->transform().localPosition().y;
    if (target == 0) return 0;  // an area on the mold's floor has no height to compare with
    return c->transform().localPosition().y / target;
}

platform::Vec3 MTC_Mold::GetCheesePos() const {
    const platform::SceneObject* c = cheese.get();
    return c ? c->transform().position() : transform().position();
}

void MTC_Mold::CheeseTransformAnim() {
    if (platform::SceneObject* c = cheese.get())
        platform::tween::Scale(c, 0.0f, kCheeseShrinkSeconds);
}

void MTC_Mold::ResetMold() {
    fillState = FillState::notEnough;
    if (platform::SceneObject* c = cheese.get()) {
        // A shrink still under way would undo the reset.
        platform::tween::KillTweens(c);
        c->transform().SetLocalPosition(cheeseInitialPos);
        // CheeseTransformAnim shrinks the cheese to scale 0; without this it would stay invisible.
        c->transform().SetLocalScale(cheeseInitialScale);
    }
    transform().SetLocalScale(platform::Vec3(1));
}
