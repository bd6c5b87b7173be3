#include "core/feedback/end_game_vfx.h"

#include <algorithm>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "platform/camera.h"
#include "platform/media/particle_system.h"
#include "platform/random.h"
#include "platform/render/font.h"
#include "platform/screen.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "shared/player_choices.h"
#include "shared/texts/local_text.h"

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
        // With reduced motion the confetti is made (so the run's random numbers stay the same)
        // but never shown.
        if (PlayerChoices::ReducedMotion())
            copy->SetActive(false);
        else if (platform::ParticleSystem* ps = confetti.get())
            ps->Play();
    }

    if (WinTextPrefab) {
        platform::SceneObject* copy = rt.Spawn(WinTextPrefab, nullptr);
        platform::Text* text = copy->GetComponentInChildren<platform::Text>(true);
        if (text && !winTexts.empty())
            texts::WriteKey(  // a key of the text table
                text, winTexts[platform::Random::Range(0, static_cast<int>(winTexts.size()))]);
        if (text && !winTextsColors.empty())
            text->color =
                winTextsColors[platform::Random::Range(0, static_cast<int>(winTextsColors.size()))];
        if (ui) ui->AddFeedbackToPanel(copy);
        copy->transform().SetLocalScale(Vec3(1));  // its own size, whatever the canvas's scale
        auto* rect = copy->GetComponent<platform::RectTransform>();
        platform::RectTransform* parent = rect ? rect->parentRect() : nullptr;
        // Canvas units: the same fractions on every screen.
        const platform::Vec2 room =
            parent ? parent->rect().size()
                   : platform::Vec2(platform::Screen::width(), platform::Screen::height());
        if (rect) {
            rect->SetSizeDelta(platform::Vec2(0));
            rect->SetAnchoredPosition(platform::Vec2(0, -0.1f * room.y));
        }
        // A long win text at the template's size (larger with larger text) would run off a
        // narrow screen: it gets the size that fits, popped.
        if (text) {
            const float drawn = static_cast<float>(text->fontSize) * platform::Text::scale();
            const float wide =
                platform::render::Font::Get(text->bold).MeasureLine(text->text, drawn) *
                (1 + kTextPunch);
            if (wide > kTextMaxWidth * room.x)
                text->fontSize = std::max(1, static_cast<int>(static_cast<float>(text->fontSize) *
                                                              kTextMaxWidth * room.x / wide));
        }
        platform::tween::Sequence seq = platform::tween::NewSequence();
        if (PlayerChoices::ReducedMotion())
            seq.AppendInterval(kTextPunchSeconds);  // shown still for as long
        else
            seq.Append(
                platform::tween::PunchScale(copy, Vec3(kTextPunch), kTextPunchSeconds, 3, 0.5f));
        platform::Handle<platform::SceneObject> keep(copy);
        platform::Handle<platform::Text> keepText(text);
        seq.AppendCallback([this, keep, keepText] {
            if (platform::SceneObject* o = keep.get()) ClearThePanel(o, keepText.get());
        });
        seq.SetTarget(copy).SetLink(this);
    }
}

void EndGameVFX::ClearThePanel(platform::SceneObject* copy, platform::Text* text) {
    // The punch ends as the panel starts to show (both last UIManager::kPanelDelaySeconds).
    platform::RectTransform* card = panelCard.get();
    platform::Transform* panel = card ? card->transform().parent() : nullptr;
    platform::Transform* canvas = panel ? panel->parent() : nullptr;
    auto* rect = copy->GetComponent<platform::RectTransform>();
    auto* canvasRect =
        canvas ? canvas->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
    bool glide = false;
    float toY = 0;
    if (rect && canvasRect && text && card->gameObject()->activeInHierarchy()) {
        // The room below the card, in the canvas's units (its pivot at the origin).
        const auto corners = card->worldCorners();  // bottom-left first
        const float cardBottom = canvas->InverseTransformPoint(corners[0]).y;
        const platform::Rect whole = canvasRect->rect();
        const float tall = static_cast<float>(text->fontSize) * platform::Text::scale() * 1.2f;
        if (cardBottom - whole.y >= tall) {
            glide = true;
            toY = 0.5f * (whole.y + cardBottom) - whole.center().y;
        }
    }
    // With reduced motion the text does not glide: it fades where it stands, as when there is no
    // room.
    if (PlayerChoices::ReducedMotion()) glide = false;
    platform::tween::Sequence seq = platform::tween::NewSequence();
    if (glide) {
        // Above the panel's dim, below the fade to the farm.
        copy->transform().SetParent(canvas, true);
        copy->transform().SetSiblingIndex(panel->GetSiblingIndex() + 1);
        seq.Append(
            platform::ui::AnchoredPositionTo(rect, platform::Vec2(0, toY), kTextGlideSeconds));
        seq.AppendInterval(kTextPauseSeconds - kTextGlideSeconds);
        seq.Append(platform::ui::FadeTo(text, 0, kTextFadeSeconds));
    } else if (text && card) {
        // No room beside the card: out of the way before the panel is solid.
        seq.Append(platform::ui::FadeTo(text, 0, PlayerChoices::FadeSeconds(kTextGlideSeconds)));
    } else {
        seq.AppendInterval(kTextPauseSeconds);
        if (text)
            seq.Append(platform::ui::FadeTo(text, 0, PlayerChoices::FadeSeconds(kTextFadeSeconds)));
    }
    seq.SetTarget(copy).SetLink(this);
}

// Does nothing when no confetti is left, as at the first level start.
void EndGameVFX::RestartVFX() {
    if (platform::ParticleSystem* ps = confetti.get()) platform::Destroy(ps->gameObject());
}
