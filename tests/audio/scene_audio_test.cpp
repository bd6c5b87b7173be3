/*
 * Checks the scene audio directors by raising the game's events by hand and looking at which named
 * sounds play. Most tests build a registry and one director with Scene, raise an event and compare
 * PlayingNames, Playing or Heard. The events and the registry are reached statically, so a test
 * that builds another director resets the runtime first. Fades last a second, which is why many
 * checks wait 1.1 s.
 */
#include "audio/scene_audio.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "audio/audio_fixture.h"
#include "core/level/level_manager.h"
#include "core/level/next_level_button.h"
#include "core/level/ui_manager.h"
#include "farm/home_building.h"
#include "farm/home_ui_manager.h"
#include "farm/objective_info_ui.h"
#include "farm/unlock_building_panel.h"
#include "farm/unlock_level_panel.h"
#include "input/swirl_detector.h"
#include "minigames/milk/grow_when_holding.h"

using audio_test::AudioTest;

namespace {
class Directors : public AudioTest {
  public:
    // A registry and one director of type T on its own object, created and started.
    template <class T>
    T* Scene(std::function<void(T*)> tune = {}) {
        T* director = nullptr;
        {
            // tune sets the director's fields while the scope is still open and before any frame
            // runs, so names and periods are in place when the director starts.
            platform::BuildScope scope;
            MakeRegistry();
            director = rt().CreateObject("SceneAudio")->AddComponent<T>();
            if (tune) tune(director);
        }
        // This frame lets sounds that begin with the scene start, so a test can expect them as
        // soon as Scene returns.
        Frames(1);
        return director;
    }
    // Stops everything so the next event's sound stands alone.
    static void Hush() {
        // Goes to the sources directly, because AudioManager::Stop would have to be told for each
        // name whether it is a music or a sound.
        for (const std::string& n : PlayingNames()) Source(n)->Stop();
    }
};

struct LevelRow {
    const char* director;
    std::function<SceneAudio*(Directors*)> make;
    const char* hit;
};
}  // namespace

TEST_F(Directors, LevelDirectorsPlayTheirNamesOnTheLevelEvents) {
    // The Harvest and Plant rows set their own hit name before the start; the other rows rely on
    // what their director plays unasked.
    const LevelRow rows[] = {
        {"FillTheMilkAudio", [](Directors* d) { return d->Scene<FillTheMilkAudio>(); }, "Ding1"},
        {"MixTheCheese", [](Directors* d) { return d->Scene<MixTheCheese>(); }, "Ding2"},
        {"DeliveryAudio", [](Directors* d) { return d->Scene<DeliveryAudio>(); }, "Ding1"},
        {"HarvestAudio",
         [](Directors* d) {
             return d->Scene<HarvestAudio>([](HarvestAudio* h) { h->HitAudioNameID = "Pop"; });
         },
         "Pop"},
        {"PlantAudio",
         [](Directors* d) {
             return d->Scene<PlantAudio>([](PlantAudio* p) { p->HitAudioNameID = "Ding2"; });
         },
         "Ding2"},
        {"ScarecrowAudio", [](Directors* d) { return d->Scene<ScarecrowAudio>(); }, "Ding1"},
    };
    for (const LevelRow& row : rows) {
        SCOPED_TRACE(row.director);
        // Without the reset, the director of the row before would still answer: the second row
        // would hear Ding1 beside its Ding2.
        platform::Runtime::Reset();
        row.make(this);
        Hush();
        LevelManager::OnHit.Raise();
        // The whole list is compared, so an extra sound fails as surely as a missing one. No frame
        // runs after Raise: the sound must start within the event itself.
        EXPECT_EQ(PlayingNames(), std::vector<std::string>{row.hit});
        Hush();
        UIManager::OnLevelSuccesfullCompleted.Raise();
        EXPECT_EQ(PlayingNames(), std::vector<std::string>{"Win"});
        Hush();
        UIManager::OnLevelFailCompleted.Raise();
        EXPECT_EQ(PlayingNames(), std::vector<std::string>{"Loose"});
        Hush();
        NextLevelButton::OnCollectCoinStart.Raise(20, nullptr);
        EXPECT_EQ(PlayingNames(), std::vector<std::string>{"CollectingCash"});
    }
}

TEST_F(Directors, SceneSoundsFollowTheirMiniGame) {
    Scene<FillTheMilkAudio>();
    FTM_GrowWhenHolding::OnStartDecrease.Raise();
    EXPECT_TRUE(Playing("FillMilk"));
    FTM_GrowWhenHolding::OnFinishedDecrease.Raise(1.0f);
    // Stopped at once, with no frame in between; a fade-out would still be playing here.
    EXPECT_FALSE(Playing("FillMilk"));

    platform::Runtime::Reset();
    Scene<MixTheCheese>();
    SwirlDetector::OnSwirlStarted.Raise();
    EXPECT_TRUE(Playing("MixCheese"));
    SwirlDetector::OnSwirlEnded.Raise();
    EXPECT_FALSE(Playing("MixCheese"));
}

TEST_F(Directors, DeliveryTruckFadesOutAsTheDeliveryLevelEnds) {
    Scene<DeliveryAudio>();
    AudioManager::_Instance->Play(false, "DeliveryTruck");  // brought along from the farm
    Frames(1);
    UIManager::OnLevelFinished.Raise();
    RunSeconds(0.5f);
    EXPECT_TRUE(Playing("DeliveryTruck"));
    RunSeconds(0.6f);
    // 0.5 s and 0.6 s make 1.1 s, just past the one-second fade.
    EXPECT_FALSE(Playing("DeliveryTruck"));
}

TEST_F(Directors, TractorHumsFromTheStartFadesAtTheEndAndReturnsOnReset) {
    Scene<HarvestAudio>();
    EXPECT_TRUE(Playing("TractorWorking"));
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Heard("TractorWorking"), 0.8f);
    UIManager::OnLevelFinished.Raise();
    RunSeconds(1.1f);
    EXPECT_FALSE(Playing("TractorWorking"));
    UIManager::OnLevelReset.Raise();
    Frames(1);
    EXPECT_TRUE(Playing("TractorWorking"));
    // Tells a fade-in from a plain Play, which would be heard at 0.8 after one frame.
    EXPECT_LT(Heard("TractorWorking"), 0.1f);
}

TEST_F(Directors, MusicsFadeInOnTheFirstFrameAndOutWhenTheSceneIsLeft) {
    auto* d = Scene<FillTheMilkAudio>([](FillTheMilkAudio* f) {
        f->AmbientMusicIDs = {"LevelMusic"};
        f->RepeatedAudios = {"FillMilk"};
    });
    EXPECT_TRUE(Playing("LevelMusic"));
    EXPECT_TRUE(Playing("FillMilk"));
    EXPECT_LT(Heard("LevelMusic"), 0.05f);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Heard("LevelMusic"), 0.4f);
    EXPECT_EQ(d->GetAmbientMusics(), std::vector<std::string>{"LevelMusic"});
    NextLevelButton::OnReturnToFarmScene.Raise();
    RunSeconds(1.1f);
    // Leaving for the farm must fade out the repeated FillMilk as well as the music, or the list
    // would not be empty.
    EXPECT_TRUE(PlayingNames().empty());
}

TEST_F(Directors, RepeatedSoundsRestartEveryPeriodUntilTheSceneIsLeft) {
    auto* home = Scene<HomeAudio>([](HomeAudio* h) {
        h->RepeatedAudios = {"Birds"};  // 3 s long
        h->secondsToRepeat = 20;
    });
    EXPECT_TRUE(Playing("Birds"));
    RunSeconds(19.5f);
    // Birds began at 0 s and lasts 3 s, so it is long over at 19.5 s. The next 0.6 s crosses the
    // 20 s mark, leaving the restarted sound about 0.1 s in.
    EXPECT_FALSE(Playing("Birds"));
    RunSeconds(0.6f);
    ASSERT_TRUE(Playing("Birds"));
    EXPECT_LT(Source("Birds")->time(), 0.7f);
    EXPECT_LT(Heard("Birds"), 0.5f);  // fading in again
    RunSeconds(20.0f);
    EXPECT_TRUE(Playing("Birds"));  // 40 s
    home->FadeOutSceneAudio();
    RunSeconds(30.0f);
    EXPECT_FALSE(Playing("Birds"));
    // A restart at 60 s would have ended by 63 s, before this point at about 70 s, so silence
    // alone proves little. This shows that the repeat itself is cancelled.
    EXPECT_FALSE(home->IsInvoking());
}

TEST_F(Directors, FarmPlaysCashPurchasesAndTheTruckLeaving) {
    Scene<HomeAudio>([](HomeAudio* h) {
        h->AmbientMusicIDs = {"FarmMusic"};
        h->DeliveryAudioNameID = "DeliveryTruck";
        h->UpgradeAndUnlockAudioNameID = "Unlock";
    });
    Hush();
    ObjectiveInfoUI::OnCollectCoins.Raise(100, nullptr);
    EXPECT_EQ(PlayingNames(), std::vector<std::string>{"CollectingCash"});
    for (auto* event : {&UnlockBuildingPanel::OnBuildingUnlocked, &HomeBuilding::OnBuildingUpgraded,
                        &UnlockLevelPanel::OnLevelUnlocked}) {
        // All three events expect the same name, so an Unlock left playing from one would hide
        // that the next played nothing.
        Hush();
        event->Raise("Cows");
        EXPECT_EQ(PlayingNames(), std::vector<std::string>{"Unlock"});
    }

    // Any level but the delivery one: the farm's music fades out, nothing else.
    Hush();
    // Hush has silenced the farm's music, so it is started again to give the event something to
    // fade out.
    AudioManager::_Instance->FadeIn(true, "FarmMusic");
    HomeUIManager::OnPlayLevel.Raise("4");
    RunSeconds(1.1f);
    EXPECT_TRUE(PlayingNames().empty());

    platform::Runtime::Reset();
    Scene<HomeAudio>([](HomeAudio* h) {
        h->AmbientMusicIDs = {"FarmMusic"};
        h->DeliveryAudioNameID = "DeliveryTruck";
    });
    // Level "1" is the delivery one. FarmMusic, playing since the scene began, is gone after 1.1 s
    // while the truck is still heard.
    HomeUIManager::OnPlayLevel.Raise("1");
    RunSeconds(1.1f);
    EXPECT_EQ(PlayingNames(), std::vector<std::string>{"DeliveryTruck"});
}

TEST_F(Directors, LeftSceneDirectorHearsNoMore) {
    rt().RegisterScene("LevelA", [] {
        MakeRegistry();
        rt().CreateObject("SceneAudio")->AddComponent<FillTheMilkAudio>();
    });
    rt().RegisterScene("LevelB", [] {
        MakeRegistry();
        rt().CreateObject("SceneAudio")->AddComponent<MixTheCheese>();
    });
    ASSERT_TRUE(rt().LoadSceneNow("LevelA"));
    Frames(1);
    ASSERT_TRUE(rt().LoadSceneNow("LevelB"));
    Frames(1);
    // One subscriber means that LevelA's director let go of the event when its scene was left; two
    // would make both directors answer, adding Ding1 to the list below.
    EXPECT_EQ(UIManager::OnLevelFailCompleted.Count(), 1);
    LevelManager::OnHit.Raise();
    EXPECT_EQ(PlayingNames(), std::vector<std::string>{"Ding2"});
}

TEST_F(Directors, WithoutARegistryDirectorsPlayNothing) {
    {
        platform::BuildScope scope;
        // No MakeRegistry here. HarvestAudio suits this because it uses sound at its start, on a
        // hit and at the level's end.
        rt().CreateObject("SceneAudio")->AddComponent<HarvestAudio>();
    }
    Frames(1);
    LevelManager::OnHit.Raise();
    UIManager::OnLevelFinished.Raise();
    Frames(2);
    // Getting this far without a crash is the whole check.
    SUCCEED();
}
