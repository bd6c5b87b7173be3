/*
 * Checks that a volume tween on a playing audio source reaches the gain of its device voice, by
 * fading in from silence and reading the headless backend midway and after the end.
 */
#include "platform/media/audio_tweens.h"

#include <gtest/gtest.h>

#include "platform/media/audio_source.h"
#include "platform/runtime.h"
#include "support/runtime_fixture.h"

using namespace platform;
using testing_support::RuntimeTest;

namespace {
class AudioTweens : public RuntimeTest {};
}  // namespace

TEST_F(AudioTweens, VolumeTweenFadesTheVoice) {
    AudioClipHandle clip =
        AudioClips::Add(AudioClip::FromFloat("Bed", 600, 1, std::vector<float>(3000)));
    auto* s = rt().CreateObject("Speaker")->AddComponent<AudioSource>();
    s->clip = clip;
    s->Play();
    s->volume = 0;  // fade in from silence
    media::VolumeTo(s, 0.8f, 1.0f).SetEase(tween::Ease::Linear);
    RunSeconds(0.5f);
    const auto* voice = Audio::headless()->Find(s->voice());
    ASSERT_NE(voice, nullptr);
    // Half of a linear fade to 0.8 is 0.4; the tolerance covers one frame's step of 0.8 / 60,
    // about 0.013.
    EXPECT_NEAR(voice->gain, 0.4f, 0.02f);
    RunSeconds(0.6f);
    EXPECT_NEAR(Audio::headless()->Find(s->voice())->gain, 0.8f, 1e-5f);
    Runtime::Get().DestroyImmediate(s->gameObject());
    RunSeconds(0.1f);  // the tween dies with its source
}
