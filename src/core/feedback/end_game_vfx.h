// The win effects: confetti in front of the camera and a random win text under the feedback
// panel when a level is won; the confetti goes when play starts again or the level is reset. The
// win text pops while the win panel is still to come; when the panel shows, the text glides into
// the room between the panel's card and the bottom of the screen (drawn above the panel's dim),
// or fades at once where there is no such room: it is never drawn over the card.
#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/runtime.h"

namespace platform {
class ParticleSystem;
class RectTransform;
class SceneObject;
class Text;
}  // namespace platform

class EndGameVFX : public platform::Component {
  public:
    static constexpr float kTextPunch = 0.25f;
    static constexpr float kTextPunchSeconds = 1.0f;
    static constexpr float kTextPauseSeconds = 1.0f;
    static constexpr float kTextFadeSeconds = 2.0f;
    static constexpr float kTextGlideSeconds = 0.35f;  // taken from the pause
    // The win text's widest, popped, as a fraction of the screen's width.
    static constexpr float kTextMaxWidth = 0.92f;

    // Tunables.
    platform::Template WinConfetiPrefab;  // carries a particle system
    platform::Template WinTextPrefab;     // carries a text
    std::vector<std::string> winTexts;    // keys of the text table ("win.well_done")
    std::vector<platform::Vec4> winTextsColors;
    float height = 0.3f;  // confetti height, fraction of the screen height
    float scale = 0.3f;
    float zOffset = 0;  // confetti this much nearer the camera than the spawn point's depth
    // The win panel's card (a child of the panel, which is a child of the canvas): the win text
    // keeps clear of it. None: the text stays under the feedback panel, below the panel.
    platform::Handle<platform::RectTransform> panelCard;

    // The particle system of the last confetti spawned, or none.
    platform::Handle<platform::ParticleSystem> confetti;

    void PlayVFX();
    void RestartVFX();

  protected:
    void OnCreate() override;

  private:
    // When the panel shows: the text moves clear of the card, waits, fades.
    void ClearThePanel(platform::SceneObject* copy, platform::Text* text);
};
