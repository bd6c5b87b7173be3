// The hearts and the health-drop animation.
#include "core/feedback/health_feedback.h"

#include <string>

#include "core/feedback/loose_health_image.h"
#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "platform/screen.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_tweens.h"
#include "shared/player_choices.h"

namespace {
// Builds the row of hearts from the level's health and animates the loss of one.
// HealthFeedback::LooseHealth receives the health already reduced, fades the heart at that index
// and passes the same number to the LooseHealthImage in the spawned copy, which plays one tween
// sequence and then restores itself for the next loss. The check for the level's end follows the
// heart's fade, not the drop animation.
platform::Vec3 ScreenCentre(const platform::Vec3& keepZ) {
    return platform::Vec3(platform::Screen::width() * 0.5f, platform::Screen::height() * 0.5f,
                          keepZ.z);
}
}  // namespace

void HealthFeedback::OnCreate() {
    if (!looseHealthFeedbackPrefab) return;
    platform::SceneObject* copy =
        platform::Runtime::Get().Spawn(looseHealthFeedbackPrefab, transform().parentObject());
    if (!copy) return;
    // The search includes inactive objects, as LooseHealthImage switches its own object off when
    // it is created.
    looseHeathFeedback = copy->GetComponentInChildren<LooseHealthImage>(true);
    copy->transform().SetPosition(ScreenCentre(copy->transform().position()));
}

void HealthFeedback::CreateHealthUI() {
    LevelManager* level = LevelManager::Instance.get();
    if (!level || !HealthPrefab) return;
    for (int i = 0; i < level->currentPlayerHealth(); ++i)
        platform::Runtime::Get().Spawn(HealthPrefab, gameObject());
}

void HealthFeedback::LooseHealth(int currentHealth) {
    // The health left is also the index of the last heart shown: dropping from 3 to 2 fades child
    // 2. So the row must hold only hearts.
    if (currentHealth >= 0 && currentHealth < transform().childCount()) {
        platform::Transform* heart = transform().GetChild(currentHealth);
        platform::Image* image = nullptr;
        if (heart->childCount() > 0)
            image = heart->GetChildObject(0)->GetComponent<platform::Image>();
        if (image)
            platform::ui::FadeTo(image, 0, kHeartFadeSeconds)
                .OnComplete([] {
                    if (UIManager* ui = UIManager::Instance.get()) ui->CheckForLevelCompleted();
                })
                .SetLink(this);
    }
    if (LooseHealthImage* drop = looseHeathFeedback.get()) drop->DoLooseHealthAnim(currentHealth);
}

void LooseHealthImage::OnCreate() {
    gameObject()->SetActive(false);
    if (platform::Text* t = currentHP_Text.get()) t->SetAlpha(1);
    if (platform::Text* t = nextHP_Text.get()) t->SetAlpha(0);
}

void LooseHealthImage::DoLooseHealthAnim(int currentHealth) {
    platform::Text* current = currentHP_Text.get();
    platform::Text* next = nextHP_Text.get();
    if (current) current->text = std::to_string(currentHealth + 1);
    if (next) next->text = std::to_string(currentHealth);
    gameObject()->SetActive(true);

    platform::tween::Sequence seq = platform::tween::NewSequence();
    // The first step lasts animTime in both branches, so the new number fades in beside it and the
    // old one fades out after it: 0.6 seconds in all with the default 0.3.
    if (current && PlayerChoices::ReducedMotion())
        seq.AppendInterval(animTime);  // the old number stays where it is
    else if (current)
        seq.Append(platform::tween::MoveY(
            current->gameObject(),
            transform().position().y + YMove * static_cast<float>(platform::Screen::height()),
            animTime));
    if (next) seq.Join(platform::ui::FadeTo(next, 1, animTime));
    if (current) seq.Append(platform::ui::FadeTo(current, 0, animTime));
    seq.OnComplete([this] { Finish(); }).SetLink(this);
}

void LooseHealthImage::Finish() {
    // The next run starts from wherever the old number stands, so its place and alpha are put
    // back; otherwise it would begin transparent and already raised.
    if (platform::Text* t = currentHP_Text.get()) {
        t->SetAlpha(1);
        t->transform().SetPosition(ScreenCentre(t->transform().position()));
    }
    if (platform::Text* t = nextHP_Text.get()) t->SetAlpha(0);
    gameObject()->SetActive(false);
}
