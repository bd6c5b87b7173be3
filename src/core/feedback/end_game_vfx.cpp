#include "core/feedback/end_game_vfx.h"

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "platform/camera.h"
#include "platform/media/particle_system.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

using platform::Vec3;

void EndGameVFX::OnCreate() {
    // Heard until first disabled.
    SubscribeUntilDisable(UIManager::OnLevelFinished, &EndGameVFX::PlayVFX);
    SubscribeUntilDisable(UIManager::OnLevelStarted, &EndGameVFX::RestartVFX);
    SubscribeUntilDisable(UIManager::OnLevelReset, &EndGameVFX::RestartVFX);
}

void EndGameVFX::PlayVFX() {
    UIManager* ui = UIManager::Instance.get();
    if (ui && ui->isLooselevel()) return;
    platform::Runtime& rt = platform::Runtime::Get();
    platform::Camera* cam = platform::Camera::main();

    if (WinConfetiPrefab) {
        platform::SceneObject* copy = rt.Spawn(WinConfetiPrefab, nullptr);
        confetti = copy->GetComponentInChildren<platform::ParticleSystem>(true);
        copy->SetActive(true);
        if (cam) {
            copy->transform().SetRotation(platform::QuatLookRotation(cam->forward()));
            LevelManager* level = LevelManager::Instance.get();
            float depth = (level ? level->distanceToCamera() : 0.0f) - zOffset;
            copy->transform().SetPosition(cam->ScreenToWorldPoint(Vec3(
                0.5f * platform::Screen::width(), height * platform::Screen::height(), depth)));
        }
        copy->transform().SetLocalScale(Vec3(scale));
        if (platform::ParticleSystem* ps = confetti.get()) ps->Play();
    }

    if (WinTextPrefab) {
        platform::SceneObject* copy = rt.Spawn(WinTextPrefab, nullptr);
        platform::Text* text = copy->GetComponentInChildren<platform::Text>(true);
        if (text && !winTexts.empty())
            text->text = winTexts[platform::Random::Range(0, static_cast<int>(winTexts.size()))];
        if (text && !winTextsColors.empty())
            text->color =
                winTextsColors[platform::Random::Range(0, static_cast<int>(winTextsColors.size()))];
        if (ui) ui->AddFeedbackToPanel(copy);
        copy->transform().SetLocalScale(Vec3(1));  // its own size, whatever the canvas's scale
        if (auto* rect = copy->GetComponent<platform::RectTransform>()) {
            rect->SetSizeDelta(platform::Vec2(0));
            rect->SetAnchoredPosition(platform::Vec2(0, -0.1f * platform::Screen::height()));
        }
        platform::tween::Sequence seq = platform::tween::NewSequence();
        seq.Append(platform::tween::PunchScale(copy, Vec3(kTextPunch), kTextPunchSeconds, 3, 0.5f));
        seq.AppendInterval(kTextPauseSeconds);
        if (text) seq.Append(platform::ui::FadeTo(text, 0, kTextFadeSeconds));
        seq.SetTarget(copy);
    }
}

void EndGameVFX::RestartVFX() {
    if (platform::ParticleSystem* ps = confetti.get()) platform::Destroy(ps->gameObject());
}
