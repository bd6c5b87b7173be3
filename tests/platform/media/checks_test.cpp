// Misuse at the media entries: delays, volumes and times that are not numbers, a negative number
// of particles, clips of no sample rate or channels, a made asset with no maker. Each logs and the
// source, the system or the registry stays as it was.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/media/audio_source.h"
#include "platform/media/line_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/runtime.h"
#include "support/check_table.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
using testing_support::kInf;
using testing_support::kNaN;
class MediaChecks : public testing_support::RuntimeTest {};
}  // namespace

// Each row holds a label, a misuse and the log text expected from it. The rows share one source
// and one particle system, so a row has to leave them idle for the rows after it.
TEST_F(MediaChecks, MisuseLogsAndNothingPlays) {
    AudioClipHandle clip = AudioClips::Add(
        AudioClip::FromFloat("Ding", 600, 1, std::vector<float>(600)));  // one silent second
    auto* source = rt().CreateObject("Speaker")->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    auto* sparks = rt().CreateObject("Sparks")->AddComponent<ParticleSystem>();
    Frames(1);
    testing_support::ExpectEachCheckLogs({
        {"a delay that is not a number",
         [&] {
             source->PlayDelayed(kNaN);
             // Two frames give a wrongly accepted delay the chance to start the source.
             Frames(2);
             EXPECT_FALSE(source->isPlaying());
             EXPECT_FALSE(source->isScheduled());
         },
         "audio: PlayDelayed on \"Speaker\" after a delay that is not a number"},
        {"a one-shot at a volume that is not a number",
         [&] {
             source->PlayOneShot(clip, kNaN);
             Frames(1);
             // Nothing else plays at this point, so any voice at all would be the refused
             // one-shot.
             EXPECT_TRUE(Audio::headless()->voices().empty());
         },
         "audio: PlayOneShot on \"Speaker\" at a volume that is not a number"},
        {"a jump to an infinite time",
         [&] {
             source->Play();
             // Six frames move the clip to about 0.1 s, so an unchanged time can be told from a
             // reset to 0.
             Frames(6);
             const float at = source->time();
             source->SetTime(kInf);
             EXPECT_EQ(source->time(), at);
             // Stops the shared source again, as it was really playing in this row.
             source->Stop();
         },
         "audio: SetTime on \"Speaker\" to a time that is not a number"},
        {"a negative burst",
         [&] {
             // Compared with the count just before, not with zero, so particles from the frame
             // already run do not matter.
             const int before = sparks->particleCount();
             sparks->Emit(-5);
             EXPECT_EQ(sparks->particleCount(), before);
         },
         "particles: Emit(-5) on \"Sparks\""},
        {"a clip of no sample rate",
         [] {
             AudioClip c = AudioClip::FromFloat("Mute", 0, 1, std::vector<float>(10));
             // A refused clip comes back empty, without even its name, although ten samples were
             // passed in.
             EXPECT_EQ(c.frames(), 0);
             EXPECT_TRUE(c.name.empty());
         },
         "audio: clip \"Mute\" of 1 channels at 0 frames a second"},
        {"a clip of no channels",
         [] {
             // A frame is one sample per channel, so ten samples over no channels make no frames.
             AudioClip c = AudioClip::FromInt16("Flat", 22050, 0, std::vector<int16_t>(10));
             EXPECT_EQ(c.frames(), 0);
         },
         "audio: clip \"Flat\" of 0 channels at 22050 frames a second"},
        {"a line of a negative number of points",
         [] {
             auto* line = Runtime::Get().CreateObject("Rope")->AddComponent<LineRenderer>();
             // A valid count goes first, so that keeping the old value differs from falling back
             // to none.
             line->SetPositionCount(3);
             line->SetPositionCount(-1);
             EXPECT_EQ(line->positionCount(), 3);
         },
         "LineRenderer: SetPositionCount(-1) on \"Rope\""},
        {"a made clip with no maker",
         [] {
             // The refusal gives an empty handle and leaves the name unregistered.
             EXPECT_FALSE(AudioClips::AddMade("Nobody", nullptr));
             EXPECT_FALSE(AudioClips::Find("Nobody"));
         },
         "asset: AddMade of \"Nobody\" with no maker"},
    });
}
