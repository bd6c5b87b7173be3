// In-level feedback for the player's moves: a good move shows a particle burst or a floating
// praise text (by chance), a bad move a particle burst. Bursts and texts come from pools and go
// back to them when they are done, in the order they were shown.
#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "shared/fifo.h"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform
class ObjectPooling;
class ObjectPoolingRandomPrefab;

class FeedbackAsUI : public platform::Component {
  public:
    static constexpr float kTextPunch = 0.25f;
    // A praise text stays this far (fractions of the panel) from the screen's sides and bottom,
    // and clear of the top bar.
    static constexpr float kPraiseMargin = 0.03f;
    static constexpr float kPraiseTopClear = 0.12f;

    // Tunables.
    float HitFeedbackProbability = 1;  // chance, 0..1, that a good move shows anything
    float textsTime = 1;               // seconds of the praise text's pop and turn
    float scale = 0.3f;                // uniform scale of a burst
    float zOffset = 0;  // bursts this much nearer the camera than the spawn point's depth
    platform::Vec2 minMaxX{0.3f, 0.7f};  // screen fractions bursts are placed within
    platform::Vec2 minMaxY{0.3f, 0.7f};
    std::vector<std::string> hitTexts;  // keys of the text table ("praise.great")
    std::vector<platform::Vec4> hitTextsColor;
    platform::Handle<ObjectPoolingRandomPrefab> hitPool;
    platform::Handle<ObjectPoolingRandomPrefab> failPool;
    platform::Handle<ObjectPooling> textPool;

    // Shown objects, oldest first.
    const Fifo<platform::Handle<platform::SceneObject>>& hitVFXs() const { return hit_; }
    const Fifo<platform::Handle<platform::SceneObject>>& failVFXs() const { return fail_; }
    const Fifo<platform::Handle<platform::SceneObject>>& textVFXs() const { return text_; }

    void PlayHitVFX();
    void PlayFailVFX();

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    using Queue = Fifo<platform::Handle<platform::SceneObject>>;
    void PlayBurst(ObjectPoolingRandomPrefab* pool, Queue& queue);
    void PlayText();
    void ReturnText();
    // Where a praise text goes (anchored position): `fromTop` is its height as a fraction of the
    // panel from the top (-0.8 to 0), kept inside the screen for the text's size and turn.
    platform::Vec2 PraisePosition(platform::RectTransform* rect, const platform::Text* text,
                                  float fromTop, float angle) const;
    platform::Routine ReturnWhenDead(platform::Handle<ObjectPoolingRandomPrefab> pool,
                                     Queue* queue);

    Queue hit_, fail_, text_;
};
