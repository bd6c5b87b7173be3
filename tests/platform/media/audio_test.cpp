/*
 * Drives audio sources frame by frame on a headless backend and checks both the source's own state
 * and the device voices behind it. A test registers a clip, puts a source on a new object, calls
 * it, then steps the game with Frames and compares times worked out at 60 game frames per second.
 * Source calls change the source at once, while the device voice is looked at after at least one
 * frame has run. The later tests need no source: they check synthesised samples, the envelope
 * curve and clips that are built on first use.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/log.h"
#include "platform/media/audio_source.h"
#include "platform/media/synth.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "support/runtime_fixture.h"

using namespace platform;
using testing_support::RuntimeTest;

namespace {
class AudioTest : public RuntimeTest {
  protected:
    // A silent clip of exactly `seconds` at 600 frames per second (10 frames per game frame).
    static AudioClipHandle Clip(const std::string& name, float seconds) {
        // The cast drops any fraction, so use durations that give whole frames: 0.25 s gives 150
        // frames, which is 15 game frames.
        int frames = static_cast<int>(seconds * 600);
        return AudioClips::Add(
            AudioClip::FromFloat(name, 600, 1, std::vector<float>(static_cast<size_t>(frames))));
    }
    // Clears playOnAwake so that a test's own call decides when the sound starts.
    AudioSource* Source(AudioClipHandle clip) {
        auto* s = rt().CreateObject("Speaker")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = clip;
        return s;
    }
    // Gives null when the backend holds no voice under the source's id. Run a frame after Play
    // before dereferencing it, and look it up again after more frames, as the tests do, since
    // voices come and go.
    static const HeadlessAudioBackend::Voice* VoiceOf(const AudioSource& s) {
        return Audio::headless()->Find(s.voice());
    }
};
}  // namespace

TEST_F(AudioTest, PlayDelayedStartsAfterDelay) {
    AudioSource* s = Source(Clip("Ding", 2.0f));
    s->PlayDelayed(0.5f);
    EXPECT_TRUE(s->isScheduled());
    // 0.5 s is 30 frames, so 29 leaves the source scheduled but silent, and the next frame starts
    // it at time 0.
    Frames(29);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Audio::headless()->voices().size(), 0u) << "nothing is heard during the delay";
    Frames(1);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(s->isScheduled());
    EXPECT_NEAR(s->time(), 0.0f, 1e-4f);
    ASSERT_NE(VoiceOf(*s), nullptr);
    // Six frames after the start are 6/60 = 0.1 s; the delay itself does not count into the clip's
    // time.
    Frames(6);
    EXPECT_NEAR(s->time(), 0.1f, 1e-4f);
}

TEST_F(AudioTest, DelayInsideAFrameCountsFromThatFrame) {
    // Played from a frame hook: the delay counts from that frame's time.
    struct Caller : Component {
        AudioSource* source = nullptr;
        void OnUpdate() override {
            if (Time::frameCount() == 10) source->PlayDelayed(0.5f);
        }
    };
    AudioSource* s = Source(Clip("Ding", 2.0f));
    // The source is assigned before any frame runs, because OnUpdate dereferences it in frame 10.
    rt().CreateObject("Caller")->AddComponent<Caller>()->source = s;
    // Frame 39 is 29 frames after the call in frame 10, one short of the delay.
    Frames(39);
    EXPECT_FALSE(s->isPlaying());
    Frames(1);
    EXPECT_TRUE(s->isPlaying()) << "started in frame 40, 0.5 s after frame 10";
}

TEST_F(AudioTest, NonLoopingSourceStopsAtClipEnd) {
    AudioSource* s = Source(Clip("Moo", 1.0f));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    // The id is kept while the voice lives, so the lookup after the end asks about this same
    // voice.
    VoiceId voice = s->voice();
    ASSERT_NE(Audio::headless()->Find(voice), nullptr);
    // With the frame above this makes 59 of the clip's 60 frames. The next one reaches the end,
    // which stops the source and puts its time back to 0.
    Frames(58);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 59.0f / 60, 1e-4f);
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_EQ(Audio::headless()->Find(voice), nullptr) << "the device voice is stopped";
}

TEST_F(AudioTest, LoopingTimeWrapsAtPitch) {
    struct Case {
        float pitch;
        int frames;
        float time;
    };
    // Clip time is frames / 60 x pitch, less the 0.5 s length once passed. 40 frames at pitch 1
    // and 20 at pitch 2 both give 0.667 - 0.5 = 1/6; 90 at pitch 0.5 give 0.75 - 0.5 = 0.25.
    for (Case c : {Case{1.0f, 40, 1.0f / 6}, Case{2.0f, 20, 1.0f / 6}, Case{0.5f, 90, 0.25f}}) {
        AudioSource* s = Source(Clip("Engine", 0.5f));
        s->loop = true;
        s->pitch = c.pitch;
        s->Play();
        Frames(c.frames);
        EXPECT_TRUE(s->isPlaying()) << "pitch " << c.pitch;
        EXPECT_NEAR(s->time(), c.time, 1e-4f) << "pitch " << c.pitch;
        s->Stop();
    }
}

TEST_F(AudioTest, MasterVolumeScalesEffectiveGain) {
    AudioSource* s = Source(Clip("Music", 10.0f));
    s->volume = 0.8f;
    s->Play();
    Frames(1);
    EXPECT_NEAR(VoiceOf(*s)->gain, 0.8f, 1e-6f);
    // The listener volume is static and multiplies the source's own: 0.8 x 0.5 = 0.4. A voice
    // already playing takes the new gain at the next frame.
    AudioListener::volume = 0.5f;
    Frames(1);
    EXPECT_NEAR(s->effectiveGain(), 0.4f, 1e-6f);
    EXPECT_NEAR(VoiceOf(*s)->gain, 0.4f, 1e-6f);
    AudioListener::volume = 0.0f;  // the ad overlay silences everything
    s->mute = false;
    Frames(1);
    EXPECT_EQ(VoiceOf(*s)->gain, 0.0f);
    // Full volume is restored before muting, so the zero below can come from mute alone.
    AudioListener::volume = 1.0f;
    s->mute = true;
    Frames(1);
    EXPECT_EQ(VoiceOf(*s)->gain, 0.0f);
}

TEST_F(AudioTest, PlaybackRunsOnUnscaledTimeAndFreezesWhenPaused) {
    AudioSource* s = Source(Clip("Music", 10.0f));
    s->Play();
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f) << "audio keeps playing while the game is paused";
    // The listener's pause holds the voice open but paused, so the clip time stays at 0.5 s.
    AudioListener::pause = true;
    Frames(30);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    EXPECT_TRUE(VoiceOf(*s)->paused);
    // The listener's pause is lifted in the same step as the source's own is set, so the next 30
    // frames test Pause by itself.
    AudioListener::pause = false;
    s->Pause();
    Frames(30);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    // Playback resumes where it stopped: 0.5 s plus 30 frames gives 1.0 s.
    s->UnPause();
    Frames(30);
    EXPECT_NEAR(s->time(), 1.0f, 1e-4f);
}

TEST_F(AudioTest, OneShotsPlayBesideTheMainVoiceAndEnd) {
    AudioSource* s = Source(Clip("Music", 10.0f));
    s->volume = 0.5f;
    s->Play();
    s->PlayOneShot(Clip("Ding", 0.25f), 0.5f);
    Frames(1);
    EXPECT_EQ(s->oneShotCount(), 1);
    EXPECT_EQ(Audio::headless()->voices().size(), 2u);
    bool quarter = false;
    // The one-shot is recognised by its gain, 0.5 x 0.5 = 0.25, while the main voice sits at 0.5.
    for (const auto& v : Audio::headless()->voices()) quarter |= std::abs(v.gain - 0.25f) < 1e-6f;
    EXPECT_TRUE(quarter) << "one-shot gain = volume x scale";
    Frames(4);
    s->Play();  // restarting the main voice leaves the one-shot's timing alone
    // One, four and nine frames make 14, one short of the one-shot's end. The main voice restarted
    // after five, so it reads 10 frames at the end, not 15.
    Frames(9);
    EXPECT_EQ(s->oneShotCount(), 1);
    Frames(1);  // 15 frames = the one-shot's 0.25 s
    EXPECT_EQ(s->oneShotCount(), 0);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 10.0f / 60, 1e-4f);
}

TEST_F(AudioTest, DisablingStopsAndPlayOnAwakePlaysWhenEnabled) {
    AudioClipHandle clip = Clip("Moo", 1.0f);
    SceneObject* o = rt().CreateObject("Cow");
    // The object is inactive while the clip is assigned, so activating it is what triggers
    // playOnAwake.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = clip;
    o->SetActive(true);
    EXPECT_TRUE(s->isPlaying()) << "playOnAwake";
    o->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Audio::headless()->voices().empty());
    LogCapture log;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled audio source"));
}

TEST_F(AudioTest, DeviceVoiceOpensWithTheGainAtTheEndOfTheFrame) {
    AudioSource* s = Source(Clip("Tractor", 3.0f));
    s->Play();
    s->volume = 0;  // restarted and faded in from silence in the same frame
    // Play and the volume change fall in one frame. A single start at gain 0 shows that the voice
    // was opened after both, with no burst at full volume first.
    Frames(1);
    ASSERT_NE(VoiceOf(*s), nullptr);
    EXPECT_EQ(Audio::headless()->startedCount(), 1);
    EXPECT_EQ(VoiceOf(*s)->gain, 0.0f);
}

TEST_F(AudioTest, SwappingTheClipStopsTheVoice) {
    AudioSource* s = Source(Clip("A", 1.0f));
    s->Play();
    s->clip = Clip("B", 1.0f);
    // One frame is far short of the clip's end, so it is the swap that stops the source.
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Audio::headless()->voices().empty());
}

TEST(Synth, BuildsClipsOfTheRequestedLengthAndLevel) {
    AudioClip c = SynthBuffer(8000)
                      .Tone(0.0f, 0.5f, 440.0f, 0.5f, Waveform::Square, {0, 0, 1, 0})
                      .Noise(0.25f, 0.5f, 0.2f, {}, 800.0f)
                      .Sweep(0.1f, 0.2f, 200.0f, 800.0f)
                      .ToClip("Mix");
    EXPECT_EQ(c.sampleRate, 8000);
    // The length follows the part that ends last: the noise starts at 0.25 s and runs 0.5 s, so
    // 0.75 s x 8000 = 6000 frames.
    EXPECT_EQ(c.frames(), 6000);
    EXPECT_NEAR(c.length(), 0.75f, 1e-6f);
    float peak = 0;
    for (int i = 0; i < c.frames(); ++i) peak = std::max(peak, std::abs(c.Sample(i)));
    EXPECT_GT(peak, 0.4f);
    EXPECT_LE(peak, 1.0f);
    // Sample 100 lies at 0.0125 s, before the sweep (0.1 s) and the noise (0.25 s), so the tone is
    // heard alone there.
    EXPECT_NEAR(std::abs(c.Sample(100)), 0.5f, 1e-3f) << "square wave at full sustain";
    // Deterministic: the same recipe gives the same samples.
    AudioClip again = SynthBuffer(8000).Noise(0.25f, 0.5f, 0.2f, {}, 800.0f).ToClip("N");
    AudioClip twice = SynthBuffer(8000).Noise(0.25f, 0.5f, 0.2f, {}, 800.0f).ToClip("N");
    EXPECT_EQ(again.pcm16, twice.pcm16);
}

TEST(Synth, EnvelopeRisesHoldsAndFalls) {
    // Rise 0.1 s, fall 0.1 s to the held level 0.5, release over the last 0.2 s. In a note of 1 s,
    // 0.15 is halfway from 1 to 0.5, so 0.75, and 0.9 is halfway through the release, so 0.25.
    Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float t, level;
    } cases[] = {{0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f}, {0.15f, 0.75f},
                 {0.5f, 0.5f}, {0.9f, 0.25f}, {1.0f, 0.0f}};
    for (Case c : cases) EXPECT_NEAR(e.Level(c.t, 1.0f), c.level, 1e-4f) << "t=" << c.t;
}

namespace {
// Counts the maker's runs. It lives outside the function because the maker takes no arguments, and
// the test zeroes it first.
int g_made = 0;
AudioClip MakeBeep() {
    ++g_made;
    return AudioClip::FromFloat("Beep", 8000, 1, std::vector<float>(8000, 0.25f));
}
}  // namespace

// A clip registered by its maker is found by name at once but made only when first resolved,
// once, and plays as one added made.
TEST_F(AudioTest, ClipRegisteredByItsMakerIsMadeOnceAtFirstUse) {
    g_made = 0;
    AudioClipHandle h = AudioClips::AddMade("Beep", &MakeBeep);
    // Finding or comparing the handle does not build the clip; the first get() below does.
    EXPECT_TRUE(AudioClips::Find("Beep") == h);
    EXPECT_TRUE(AudioClips::Unmade(h));
    EXPECT_EQ(g_made, 0);
    EXPECT_TRUE(AudioClips::AddMade("Beep", &MakeBeep) == h);  // a second registration keeps it
    ASSERT_NE(h.get(), nullptr);
    EXPECT_EQ(g_made, 1);
    EXPECT_FALSE(AudioClips::Unmade(h));
    EXPECT_FLOAT_EQ(h->length(), 1.0f);
    EXPECT_EQ(h->name, "Beep");
    // Resolving again returns the built clip without another run of the maker.
    h.get();
    EXPECT_EQ(g_made, 1);
    AudioClips::Remove(h);
    EXPECT_FALSE(h);
}
