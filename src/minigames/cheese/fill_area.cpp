#include "minigames/cheese/fill_area.h"

#include <algorithm>

#include "core/level/level_manager.h"
#include "minigames/cheese/mold.h"
#include "platform/physics/collider.h"
#include "platform/random.h"

void MTC_FillArea::OnCreate() {
    mold = GetComponentInParent<MTC_Mold>();
    initialHeight = transform().position().y;
}

void MTC_FillArea::OnEnable() {
    SetHeight(
        HeightByDifficulty(initialHeight, LevelManager::timesLevelCompleted, difficultyByLevel));
}

void MTC_FillArea::OnDisable() {
    ResetFillArea();
}

void MTC_FillArea::ResetFillArea() {
    SetHeight(initialHeight);
}

float MTC_FillArea::HeightByDifficulty(float h, int n, float difficultyByLevel) {
    if (n <= 0) return h;
    // Bounds ordered so that a band authored below world height 0 cannot turn them round.
    const float lower = std::clamp(h - h * difficultyByLevel * static_cast<float>(n),
                                   std::min(0.7f * h, h), std::max(0.7f * h, h));
    return platform::Random::Range(lower, h);
}

void MTC_FillArea::SetHeight(float y) {
    platform::Vec3 p = transform().position();
    p.y = y;
    transform().SetPosition(p);
}

void MTC_FillArea::OnTriggerEnter(platform::Collider& other) {
    if (!other.gameObject()->GetComponentInParent<MTC_Mold>()) return;
    if (MTC_Mold* m = mold.get()) m->fillState = FillState::correct;
}

void MTC_FillArea::OnTriggerExit(platform::Collider& other) {
    if (!other.gameObject()->GetComponentInParent<MTC_Mold>()) return;
    // Rising out of the top is an overflow; a judged cheese shrinking away inside the area is not.
    const platform::Collider* own = GetComponent<platform::Collider>();
    if (own && other.bounds().min().y < own->bounds().max().y) return;
    if (MTC_Mold* m = mold.get()) m->DetectOverflow();
}
