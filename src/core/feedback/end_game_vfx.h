// The win effects: confetti in front of the camera and a random win text under the feedback
// panel when a level is won; the confetti goes when play starts again or the level is reset.
#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/runtime.h"

namespace platform {
class ParticleSystem;
}

class EndGameVFX : public platform::Component {
  public:
    static constexpr float kTextPunch = 0.25f;
    static constexpr float kTextPunchSeconds = 1.0f;
    static constexpr float kTextPauseSeconds = 1.0f;
    static constexpr float kTextFadeSeconds = 2.0f;

    // Tunables.
    platform::Template WinConfetiPrefab;  // carries a particle system
    platform::Template WinTextPrefab;     // carries a text
    std::vector<std::string> winTexts;
    std::vector<platform::Vec4> winTextsColors;
    float height = 0.3f;  // confetti height, fraction of the screen height
    float scale = 0.3f;
    float zOffset = 0;  // confetti this much nearer the camera than the spawn point's depth

    // The particle system of the last confetti spawned, or none.
    platform::Handle<platform::ParticleSystem> confetti;

    void PlayVFX();
    void RestartVFX();

  protected:
    void OnCreate() override;
};
