#include "audio/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "audio/audio_fixture.h"
#include "platform/log.h"
#include "platform/media/audio_backend.h"

using audio_test::AudioTest;
using platform::LogCapture;
using platform::LogLevel;

namespace {
class Registry : public AudioTest {};

// A device that can open no voice at all.
class DeadDevice : public platform::HeadlessAudioBackend {
  public:
    platform::VoiceId StartVoice(const platform::VoiceStart&) override { return 0; }
};
}  // namespace

TEST_F(Registry, PlaysStopsAndFadesByName) {
    AudioManager* m = MakeRegistry();
    Frames(1);
    m->Play(false, "Ding1");
    Frames(1);
    EXPECT_TRUE(Playing("Ding1"));
    EXPECT_FLOAT_EQ(Heard("Ding1"), 0.8f);
    m->Stop(false, "Ding1");
    EXPECT_FALSE(Playing("Ding1"));

    // A record with a delay of 0.5 s starts half a second after its Play.
    m->Play(false, "Delayed");
    RunSeconds(0.45f);
    EXPECT_FALSE(Playing("Delayed"));
    RunSeconds(0.1f);
    EXPECT_TRUE(Playing("Delayed"));

    // FadeIn restarts a playing sound from its beginning at volume 0 and reaches its volume in 1 s.
    m->Play(false, "Win");
    RunSeconds(0.5f);
    m->FadeIn(false, "Win");
    Frames(1);
    EXPECT_LT(Source("Win")->time(), 0.05f);
    EXPECT_LT(Heard("Win"), 0.1f);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Heard("Win"), 0.8f);

    // FadeOut goes to 0 over a second, then stops; a later Play is heard at full volume.
    m->FadeOut(false, "Win");
    RunSeconds(0.5f);
    EXPECT_TRUE(Playing("Win"));
    EXPECT_LT(Heard("Win"), 0.8f);
    RunSeconds(0.55f);
    EXPECT_FALSE(Playing("Win"));
    m->Play(false, "Win");
    Frames(1);
    EXPECT_FLOAT_EQ(Heard("Win"), 0.8f);
}

TEST_F(Registry, FadeInSoonAfterFadeOutIsStoppedByTheFadeOut) {
    AudioManager* m = MakeRegistry();
    m->FadeIn(true, "FarmMusic");
    RunSeconds(1.1f);
    m->FadeOut(true, "FarmMusic");
    RunSeconds(0.5f);
    m->FadeIn(true, "FarmMusic");
    RunSeconds(0.6f);
    EXPECT_FALSE(Playing("FarmMusic"));
}

TEST_F(Registry, SwitchedOffGroupIsSilentAtOnceAndStaysSilent) {
    AudioManager* m = MakeRegistry();
    m->Play(false, "TractorWorking");
    m->FadeIn(true, "LevelMusic");  // still rising when the music is switched off
    RunSeconds(0.3f);
    LogCapture log;
    m->EnableSounds(false);
    m->EnableMusic(false);
    Frames(1);
    EXPECT_EQ(Heard("TractorWorking"), 0);
    EXPECT_TRUE(Playing("TractorWorking"));  // a loop runs on unheard
    m->Play(false, "Ding1");
    m->FadeIn(true, "FarmMusic");
    RunSeconds(1.0f);
    EXPECT_FALSE(Playing("Ding1"));
    EXPECT_FALSE(Playing("FarmMusic"));
    EXPECT_EQ(Heard("LevelMusic"), 0);  // the fade under way does not bring it back
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sounds are disabled"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Musics are disabled"));

    m->EnableSounds(true);
    m->EnableMusic(true);
    Frames(1);
    EXPECT_FLOAT_EQ(Heard("TractorWorking"), 0.8f);
    EXPECT_FLOAT_EQ(Heard("LevelMusic"), 0.4f);
}

TEST_F(Registry, MusicFadedOutWhileSwitchedOffIsNotHeardLater) {
    // The farm's music runs on unheard while music is off; the farm fades it out as a level
    // opens. Switched back on in the level, the farm's music must not come back there.
    AudioManager* m = MakeRegistry();
    m->FadeIn(true, "FarmMusic");
    m->Play(false, "TractorWorking");
    RunSeconds(1.1f);
    LogCapture log;
    m->EnableMusic(false);
    m->EnableSounds(false);
    m->FadeOut(true, "FarmMusic");
    m->Stop(false, "TractorWorking");
    EXPECT_EQ(log.Count("Musics are disabled"), 1);
    EXPECT_EQ(log.Count("Sounds are disabled"), 1);
    m->EnableMusic(true);
    m->EnableSounds(true);
    Frames(1);
    EXPECT_TRUE(PlayingNames().empty());
}

TEST_F(Registry, BadNamesWarnOnceEachAndPlayNothing) {
    AudioManager* m = MakeRegistry();
    Frames(1);
    LogCapture log;
    m->Play(false, "Nope");
    m->Play(false, "FarmMusic");  // a music asked for as a sound
    m->FadeIn(true, "Ding1");     // and the other way round
    Frames(1);
    EXPECT_EQ(log.Count("Sound Nope not found"), 1);
    EXPECT_EQ(log.Count("Sound FarmMusic not found"), 1);
    EXPECT_EQ(log.Count("Sound Ding1 not found"), 1);
    EXPECT_TRUE(PlayingNames().empty());
    // Fading out or stopping what is not playing is harmless.
    m->FadeOut(false, "Win");
    m->Stop(true, "LevelMusic");
    RunSeconds(1.2f);
    EXPECT_TRUE(PlayingNames().empty());
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(Registry, FirstRegistryStaysAcrossScenesAndASecondGoes) {
    rt().RegisterScene("One", [] { MakeRegistry(); });
    rt().RegisterScene("Two", [] { MakeRegistry(); });
    ASSERT_TRUE(rt().LoadSceneNow("One"));
    AudioManager* first = AudioManager::_Instance.get();
    ASSERT_TRUE(first);
    first->FadeIn(true, "FarmMusic");
    Frames(1);
    ASSERT_TRUE(rt().LoadSceneNow("Two"));
    Frames(2);
    EXPECT_EQ(AudioManager::_Instance.get(), first);
    EXPECT_EQ(rt().FindComponents<AudioManager>(true).size(), 1u);
    EXPECT_TRUE(Playing("FarmMusic"));  // the music plays on through the scene change
}

TEST_F(Registry, DeviceThatPlaysNothingLeavesTheGameSilentWithOneWarning) {
    platform::Audio::SetBackend(std::make_unique<DeadDevice>());
    AudioManager* m = MakeRegistry();
    LogCapture log;
    m->Play(false, "Ding1");
    m->FadeIn(true, "LevelMusic");
    Frames(3);
    m->Play(false, "Win");
    Frames(3);
    EXPECT_EQ(log.Count("Audio: the audio device plays nothing; the game runs silent"), 1);
    EXPECT_TRUE(Playing("Win"));  // bookkept as playing, heard by no one
}
