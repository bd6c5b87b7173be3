// Scene audio directors: one per scene, turning the game's events into sounds of the registry
// (AudioManager::_Instance) by name. The shared base starts the scene's ambient musics on its
// first frame, fades the repeated sounds in again every `secondsToRepeat` seconds, and fades all
// of them out when the scene is left. Each director subscribes at creation and drops its
// subscriptions when disabled.
#pragma once
#include <string>
#include <vector>

#include "platform/component.h"

class GameplayObjective;

class SceneAudio : public platform::Component {
  public:
    // Sound names (tunables).
    std::string HitAudioNameID;
    std::string WinAudioNameID;
    std::string LooseAudioNameID;
    std::string CashAudioNameID;
    std::vector<std::string> AmbientMusicIDs;  // musics faded in on the first frame
    std::vector<std::string> RepeatedAudios;   // sounds faded in again and again
    float secondsToRepeat = 20;

    void PlayHit();
    void PlayWin();
    void PlayLoose();
    void PlayCash(int n, GameplayObjective* g);
    void FadeInSceneAmbientMusic();
    void FadeInSceneDelayedAudios();
    // Fades out the ambient musics and the repeated sounds, and ends the repeating.
    void FadeOutSceneAudio();
    const std::vector<std::string>& GetAmbientMusics() const { return AmbientMusicIDs; }

  protected:
    void OnStart() override;
    // The five level events every level director answers alike (cash, return to the farm, win,
    // loss, hit).
    void SubscribeLevelEvents();
    // On the registry, when there is one (a missing registry plays nothing).
    static void Play(bool isMusic, const std::string& name);
    static void Stop(bool isMusic, const std::string& name);
    static void FadeIn(bool isMusic, const std::string& name);
    static void FadeOut(bool isMusic, const std::string& name);

  private:
    static constexpr const char* kRepeatKey = "SceneAudio.Repeat";
};

// The farm.
class HomeAudio : public SceneAudio {
  public:
    std::string CashCollectedAudioNameID = "CollectingCash";
    std::string DeliveryAudioNameID;          // the truck leaving for the delivery level
    std::string DeliveryLevelID = "1";        // that level's scene number, as text
    std::string UpgradeAndUnlockAudioNameID;  // a building, level or growth bought

    void PlayCashCollectedAudio(int s, GameplayObjective* g);
    // `s`: the number of the level scene being launched, as text.
    void GoToNextLevelAudio(const std::string& s);
    void PlayUpgradeAndUnlockAudio(const std::string& s);

  protected:
    void OnCreate() override;
};

// Fill the Milk levels.
class FillTheMilkAudio : public SceneAudio {
  public:
    std::string HitID = "Ding1";
    std::string WinID = "Win";
    std::string LooseID = "Loose";
    std::string CashCollectedAudioNameID = "CollectingCash";
    std::string MilkID = "FillMilk";

    void PlayMilk();
    void StopMilk(float f);

  protected:
    void OnCreate() override;
};

// Mix the Cheese levels.
class MixTheCheese : public SceneAudio {
  public:
    std::string HitID = "Ding2";
    std::string WinID = "Win";
    std::string LooseID = "Loose";
    std::string CashCollectedAudioNameID = "CollectingCash";
    std::string CheeseID = "MixCheese";

    void PlayMixTheCheese();
    void StopMixTheCheese();

  protected:
    void OnCreate() override;
};

// Delivery levels.
class DeliveryAudio : public SceneAudio {
  public:
    std::string HitID = "Ding1";
    std::string WinID = "Win";
    std::string LooseID = "Loose";
    std::string CashCollectedAudioNameID = "CollectingCash";
    std::string DeliveryAudioNameID = "DeliveryTruck";

    void FadeOutDeliveryTruck();

  protected:
    void OnCreate() override;
};

// The tractor's hum for the Harvest and Plant levels: faded in at creation and at a reset,
// faded out when the level ends. Their hit sound is the base's HitAudioNameID as set.
class TractorAudio : public SceneAudio {
  public:
    std::string WinID = "Win";
    std::string LooseID = "Loose";
    std::string CashCollectedAudioNameID = "CollectingCash";
    std::string TractorWorkingNameID = "TractorWorking";

    void FadeInTractor();
    void FadeOutTractor();

  protected:
    void OnCreate() override;
};

// Harvest levels.
class HarvestAudio : public TractorAudio {};

// Plant levels.
class PlantAudio : public TractorAudio {};

// Scarecrow levels: the shared level sounds only.
class ScarecrowAudio : public SceneAudio {
  public:
    std::string HitID = "Ding1";
    std::string WinID = "Win";
    std::string LooseID = "Loose";
    std::string CashCollectedAudioNameID = "CollectingCash";

  protected:
    void OnCreate() override;
};
