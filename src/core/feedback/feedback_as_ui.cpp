#include "core/feedback/feedback_as_ui.h"

#include <algorithm>
#include <cmath>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "platform/camera.h"
#include "platform/locale/catalog.h"
#include "platform/media/particle_system.h"
#include "platform/random.h"
#include "platform/render/font.h"
#include "platform/screen.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "shared/object_pooling.h"
#include "shared/object_pooling_random_prefab.h"
#include "shared/player_choices.h"
#include "shared/texts/local_text.h"
#include "shared/texts/texts.h"

using platform::SceneObject;
using platform::Vec3;

void FeedbackAsUI::OnCreate() {
    // The faces praise is measured and drawn with are loaded with the level, not at the first
    // praise in play.
    platform::render::Font::Get(false);
    platform::render::Font::Get(true);
    // Heard until first disabled.
    SubscribeUntilDisable(LevelManager::OnHit, &FeedbackAsUI::PlayHitVFX);
    SubscribeUntilDisable(LevelManager::OnFail, &FeedbackAsUI::PlayFailVFX);
}

void FeedbackAsUI::OnStart() {
    // Each pooled text (the pool is filled by now) has room for the longest praise as shown in
    // any language (the settings panel switches languages mid-level; a UTF-8 text may be longer
    // than its key), so showing one does not allocate.
    size_t longest = 0;
    for (const std::string& phrase : hitTexts) {
        longest = std::max(longest, phrase.size());
        static_cast<void>(texts::View(texts::IdOf(phrase)));  // the tables registered
        for (platform::locale::Language language : platform::locale::kLanguages)
            longest = std::max(longest, platform::locale::Catalog::FindIn(language, phrase).size());
    }
    if (ObjectPooling* pool = textPool.get())
        for (const auto& item : pool->Objects())
            if (SceneObject* o = item.get())
                if (auto* text = o->GetComponentInChildren<platform::Text>(true))
                    text->text.reserve(longest);
}

void FeedbackAsUI::PlayHitVFX() {
    float r = platform::Random::Value();
    // The comparison is strict, so a probability of 0 shows nothing; with 0.3, a draw of 0.2 goes
    // on and a draw of 0.5 stops here.
    if (!(HitFeedbackProbability > r)) return;
    // A second draw, independent of the first, splits shown feedback about evenly between burst
    // and text.
    if (platform::Random::Value() < 0.5f)
        PlayBurst(hitPool.get(), hit_);
    else
        PlayText();
}

void FeedbackAsUI::PlayFailVFX() {
    PlayBurst(failPool.get(), fail_);
}

void FeedbackAsUI::PlayBurst(ObjectPoolingRandomPrefab* pool, Queue& queue) {
    if (!pool) return;
    SceneObject* burst = pool->GetObject();
    if (!burst) return;
    platform::Camera* cam = platform::Camera::main();
    if (cam) burst->transform().SetRotation(platform::QuatLookRotation(cam->forward()));
    burst->SetActive(true);
    burst->transform().SetLocalScale(Vec3(scale));
    float fx = platform::Random::Range(minMaxX.x, minMaxX.y);
    float fy = platform::Random::Range(minMaxY.x, minMaxY.y);
    if (cam) {
        LevelManager* level = LevelManager::Instance.get();
        float depth = (level ? level->distanceToCamera() : 0.0f) - zOffset;
        burst->transform().SetPosition(cam->ScreenToWorldPoint(
            Vec3(fx * platform::Screen::width(), fy * platform::Screen::height(), depth)));
    }
    queue.push_back(burst);
    // Every active particle system of the burst plays (visited in place: no list is built).
    burst->VisitSubtree(false, [](const SceneObject& o) {
        for (const auto& c : o.components())
            if (auto* ps = platform::ComponentCast<platform::ParticleSystem>(c.get()))
                ps->Play(false);
        return true;
    });
    StartRoutine(ReturnWhenDead(pool, &queue));
}

platform::Routine FeedbackAsUI::ReturnWhenDead(platform::Handle<ObjectPoolingRandomPrefab> pool,
                                               Queue* queue) {
    for (;;) {
        if (queue->empty()) co_return;
        SceneObject* front = queue->front().get();
        platform::ParticleSystem* ps =
            front ? front->GetComponentInChildren<platform::ParticleSystem>(true) : nullptr;
        // A front object that was destroyed or has no particle system counts as finished, so it
        // cannot block the entries behind it.
        if (!front || !ps || !ps->IsAlive()) {
            queue->pop_front();
            if (front && pool) pool->ReturnObject(front);
            co_return;
        }
        // The front is read again after the wait, since another burst's routine may have removed
        // it meanwhile.
        co_await platform::NextFrame{};
    }
}

void FeedbackAsUI::PlayText() {
    ObjectPooling* pool = textPool.get();
    if (!pool || hitTexts.empty()) return;
    const std::string& phrase =
        hitTexts[platform::Random::Range(0, static_cast<int>(hitTexts.size()))];
    SceneObject* item = pool->GetObject();
    if (!item) return;
    item->SetActive(true);
    platform::Text* text = item->GetComponentInChildren<platform::Text>(true);
    if (text) {
        texts::WriteKey(text, phrase);  // a key of the text table
        if (!hitTextsColor.empty())
            text->color =
                hitTextsColor[platform::Random::Range(0, static_cast<int>(hitTextsColor.size()))];
    }
    if (UIManager* ui = UIManager::Instance.get()) ui->AddFeedbackToPanel(item);
    // Drawn in this order (the height, then the turn) so a seeded run places every text alike.
    const float y = platform::Random::Range(-0.8f, 0.0f);  // fraction of the height, from the top
    const float angle = platform::Random::Range(-40.0f, 40.0f);
    // The pool keeps its copies' world scale when it parents them, so a copy made on a screen
    // of another width than the canvas's reference arrives scaled: it starts at its own size.
    item->transform().SetLocalScale(Vec3(1));
    if (auto* rect = item->GetComponent<platform::RectTransform>()) {
        rect->SetSizeDelta(platform::Vec2(0));
        rect->SetAnchoredPosition(PraisePosition(rect, text, y, angle));
    }
    text_.push_back(item);

    platform::tween::Sequence seq = platform::tween::NewSequence();
    if (PlayerChoices::ReducedMotion()) {
        seq.AppendInterval(textsTime);  // shown still, upright, for as long
    } else {
        seq.Append(platform::tween::PunchScale(item, Vec3(kTextPunch), textsTime, 3, 0.5f));
        seq.Join(platform::tween::LocalRotate(item, Vec3(0, 0, angle), textsTime));
    }
    if (text)
        seq.Append(platform::ui::FadeTo(text, 0, PlayerChoices::FadeSeconds(textsTime * 0.5f)));
    seq.OnComplete([this] { ReturnText(); }).SetLink(this);
}

platform::Vec2 FeedbackAsUI::PraisePosition(platform::RectTransform* rect,
                                            const platform::Text* text, float fromTop,
                                            float angle) const {
    // In the panel's own units (canvas units), so the same fractions hold on every screen; the
    // panel is the level UI's full-screen feedback panel, the text anchored at its centre.
    platform::RectTransform* panel = rect->parentRect();
    const platform::Vec2 size =
        panel ? panel->rect().size()
              : platform::Vec2(platform::Screen::width(), platform::Screen::height());
    platform::Vec2 at(-0.15f * size.x, size.y * (0.5f + fromTop));
    if (!text) return at;
    // The text's box at the top of its pop, turned: it stays clear of the screen's edges and of
    // the top bar.
    const platform::render::Font& font = platform::render::Font::Get(text->bold);
    const float grow = 1 + kTextPunch;
    const float drawn = static_cast<float>(text->fontSize) * platform::Text::scale();
    const float w = font.MeasureLine(text->text, drawn) * grow;
    const float h = drawn * grow;
    const float c = std::abs(std::cos(glm::radians(angle))),
                s = std::abs(std::sin(glm::radians(angle)));
    const platform::Vec2 half = 0.5f * platform::Vec2(w * c + h * s, w * s + h * c);
    const float side = kPraiseMargin * size.x, top = kPraiseTopClear * size.y,
                bottom = kPraiseMargin * size.y;
    auto keep = [](float v, float lo, float hi) {
        return lo > hi ? 0.5f * (lo + hi) : std::clamp(v, lo, hi);
    };
    at.x = keep(at.x, -0.5f * size.x + side + half.x, 0.5f * size.x - side - half.x);
    at.y = keep(at.y, -0.5f * size.y + bottom + half.y, 0.5f * size.y - top - half.y);
    return at;
}

void FeedbackAsUI::ReturnText() {
    if (text_.empty()) return;
    SceneObject* item = text_.front().get();
    // Removed before the null check, so a destroyed text still leaves the queue.
    text_.pop_front();
    if (!item) return;
    // The pool hands the same object out again, so the turn and the faded alpha must be undone
    // here; PlayText sets a colour only when hitTextsColor has entries.
    item->transform().SetLocalScale(Vec3(1));
    item->transform().SetLocalRotation(platform::QuatIdentity());
    if (platform::Text* text = item->GetComponentInChildren<platform::Text>(true))
        text->color = platform::Vec4(1);
    if (ObjectPooling* pool = textPool.get()) pool->ReturnObject(item);
}
