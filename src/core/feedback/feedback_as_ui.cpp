#include "core/feedback/feedback_as_ui.h"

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
#include "shared/object_pooling.h"
#include "shared/object_pooling_random_prefab.h"

using platform::SceneObject;
using platform::Vec3;

void FeedbackAsUI::OnCreate() {
    // Heard until first disabled.
    SubscribeUntilDisable(LevelManager::OnHit, &FeedbackAsUI::PlayHitVFX);
    SubscribeUntilDisable(LevelManager::OnFail, &FeedbackAsUI::PlayFailVFX);
}

void FeedbackAsUI::PlayHitVFX() {
    float r = platform::Random::Value();
    if (!(HitFeedbackProbability > r)) return;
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
            if (auto* ps = platform::ComponentCast<platform::ParticleSystem>(c.get())) ps->Play(false);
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
        if (!front || !ps || !ps->IsAlive()) {
            queue->pop_front();
            if (front && pool) pool->ReturnObject(front);
            co_return;
        }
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
        text->text = phrase;
        if (!hitTextsColor.empty())
            text->color =
                hitTextsColor[platform::Random::Range(0, static_cast<int>(hitTextsColor.size()))];
    }
    if (UIManager* ui = UIManager::Instance.get()) ui->AddFeedbackToPanel(item);
    if (auto* rect = item->GetComponent<platform::RectTransform>()) {
        rect->SetSizeDelta(platform::Vec2(0));
        float y = platform::Random::Range(-0.8f * platform::Screen::height(), 0.0f);
        rect->SetAnchoredPosition(platform::Vec2(-0.15f * platform::Screen::width(), y));
    }
    text_.push_back(item);

    float angle = platform::Random::Range(-40.0f, 40.0f);
    platform::tween::Sequence seq = platform::tween::NewSequence();
    seq.Append(platform::tween::PunchScale(item, Vec3(kTextPunch), textsTime, 3, 0.5f));
    seq.Join(platform::tween::LocalRotate(item, Vec3(0, 0, angle), textsTime));
    if (text) seq.Append(platform::ui::FadeTo(text, 0, textsTime * 0.5f));
    seq.OnComplete([this] { ReturnText(); }).SetLink(this);
}

void FeedbackAsUI::ReturnText() {
    if (text_.empty()) return;
    SceneObject* item = text_.front().get();
    text_.pop_front();
    if (!item) return;
    item->transform().SetLocalScale(Vec3(1));
    item->transform().SetLocalRotation(platform::QuatIdentity());
    if (platform::Text* text = item->GetComponentInChildren<platform::Text>(true))
        text->color = platform::Vec4(1);
    if (ObjectPooling* pool = textPool.get()) pool->ReturnObject(item);
}
