/*
 * Maps game events to sounds by name. Each director's OnCreate subscribes its handlers, and a
 * level director also copies its own sound names into the base's name fields, which the shared
 * handlers read when an event fires. OnStart then starts the ambient musics and the repeating
 * round, and FadeOutSceneAudio ends both. Everything goes through four static wrappers to the one
 * registry, whose sources outlive the scene, so a sound or fade begun here can finish in the next
 * one.
 */
#include "audio/scene_audio.h"

#include "audio/audio_manager.h"
#include "core/coins/coin_events.h"
#include "core/flow/farm_events.h"
#include "core/level/level_manager.h"
#include "core/level/next_level_button.h"
#include "core/level/ui_manager.h"
#include "input/pour_events.h"
#include "input/swirl_detector.h"

// --- Shared ---------------------------------------------------------------------------------

void SceneAudio::Play(bool isMusic, const std::string& name) {
    // The registry is looked up on each call, so a director keeps no pointer to it.
    if (AudioManager* a = AudioManager::_Instance.get()) a->Play(isMusic, name);
}
void SceneAudio::Stop(bool isMusic, const std::string& name) {
    if (AudioManager* a = AudioManager::_Instance.get()) a->Stop(isMusic, name);
}
void SceneAudio::FadeIn(bool isMusic, const std::string& name) {
    if (AudioManager* a = AudioManager::_Instance.get()) a->FadeIn(isMusic, name);
}
void SceneAudio::FadeOut(bool isMusic, const std::string& name) {
    if (AudioManager* a = AudioManager::_Instance.get()) a->FadeOut(isMusic, name);
}

void SceneAudio::PlayHit() {
    Play(false, HitAudioNameID);
}
void SceneAudio::PlayWin() {
    Play(false, WinAudioNameID);
}
void SceneAudio::PlayLoose() {
    Play(false, LooseAudioNameID);
}
void SceneAudio::PlayCash(int /*n*/, GameplayObjective* /*g*/) {
    Play(false, CashAudioNameID);
}

// A music that is switched off at this moment is not started; the registry only logs a warning.
void SceneAudio::FadeInSceneAmbientMusic() {
    for (const std::string& name : AmbientMusicIDs) FadeIn(true, name);
}

// The registry's FadeIn stops and restarts the source from silence, so a clip longer than the
// period is cut: at 20 seconds, a 30-second clip loses its last 10.
void SceneAudio::FadeInSceneDelayedAudios() {
    for (const std::string& name : RepeatedAudios) FadeIn(false, name);
}

void SceneAudio::FadeOutSceneAudio() {
    for (const std::string& name : AmbientMusicIDs) FadeOut(true, name);
    for (const std::string& name : RepeatedAudios) FadeOut(false, name);
    // Without this the next round would fade the repeated sounds back in after they were faded
    // out.
    CancelInvoke(kRepeatKey);
}

void SceneAudio::OnStart() {
    FadeInSceneAmbientMusic();
    // Nothing to repeat: no repeating call (and no empty call every period).
    if (RepeatedAudios.empty()) return;
    // With no delay and the default period, rounds come at about 0, 20 and 40 seconds. The key
    // lets FadeOutSceneAudio cancel them.
    InvokeRepeating([this] { FadeInSceneDelayedAudios(); }, 0, secondsToRepeat, kRepeatKey);
}

// The handlers look up their name fields only when called, so OnCreate may fill those in after
// subscribing.
void SceneAudio::SubscribeLevelEvents() {
    SubscribeUntilDisable(NextLevelButton::OnCollectCoinStart, &SceneAudio::PlayCash);
    SubscribeUntilDisable(NextLevelButton::OnReturnToFarmScene, &SceneAudio::FadeOutSceneAudio);
    SubscribeUntilDisable(UIManager::OnLevelSuccesfullCompleted, &SceneAudio::PlayWin);
    SubscribeUntilDisable(UIManager::OnLevelFailCompleted, &SceneAudio::PlayLoose);
    SubscribeUntilDisable(LevelManager::OnHit, &SceneAudio::PlayHit);
}

// --- The farm -------------------------------------------------------------------------------

void HomeAudio::OnCreate() {
    SubscribeUntilDisable(CoinEvents::OnCollectCoins, &HomeAudio::PlayCashCollectedAudio);
    SubscribeUntilDisable(FarmEvents::OnPlayLevel, &HomeAudio::GoToNextLevelAudio);
    // The farm does not use SubscribeLevelEvents, so this handler does its own fade-out on
    // leaving.
    SubscribeUntilDisable(FarmEvents::OnBuildingUnlocked, &HomeAudio::PlayUpgradeAndUnlockAudio);
    SubscribeUntilDisable(FarmEvents::OnBuildingUpgraded, &HomeAudio::PlayUpgradeAndUnlockAudio);
    SubscribeUntilDisable(FarmEvents::OnLevelUnlocked, &HomeAudio::PlayUpgradeAndUnlockAudio);
}

void HomeAudio::PlayCashCollectedAudio(int /*s*/, GameplayObjective* /*g*/) {
    Play(false, CashCollectedAudioNameID);
}

void HomeAudio::GoToNextLevelAudio(const std::string& s) {
    // The truck leaves the farm for the delivery level; the registry outlives the farm, so its
    // sound plays on into the level.
    if (s == DeliveryLevelID) Play(false, DeliveryAudioNameID);
    // Runs for every level: "1" plays the truck and then fades, "2" only fades. The truck survives
    // as long as its name is in neither the ambient nor the repeated list.
    FadeOutSceneAudio();
}

void HomeAudio::PlayUpgradeAndUnlockAudio(const std::string& /*s*/) {
    Play(false, UpgradeAndUnlockAudioNameID);
}

// --- Level directors ------------------------------------------------------------------------

void FillTheMilkAudio::OnCreate() {
    SubscribeLevelEvents();
    // The milk sound lasts as long as the pour: started by one event, cut without a fade by the
    // other.
    SubscribeUntilDisable(PourEvents::OnStartDecrease, &FillTheMilkAudio::PlayMilk);
    SubscribeUntilDisable(PourEvents::OnFinishedDecrease, &FillTheMilkAudio::StopMilk);
    HitAudioNameID = HitID;
    WinAudioNameID = WinID;
    LooseAudioNameID = LooseID;
    CashAudioNameID = CashCollectedAudioNameID;
}
void FillTheMilkAudio::PlayMilk() {
    Play(false, MilkID);
}
void FillTheMilkAudio::StopMilk(float /*f*/) {
    Stop(false, MilkID);
}

void MixTheCheese::OnCreate() {
    SubscribeLevelEvents();
    SubscribeUntilDisable(SwirlDetector::OnSwirlStarted, &MixTheCheese::PlayMixTheCheese);
    SubscribeUntilDisable(SwirlDetector::OnSwirlEnded, &MixTheCheese::StopMixTheCheese);
    HitAudioNameID = HitID;
    WinAudioNameID = WinID;
    LooseAudioNameID = LooseID;
    CashAudioNameID = CashCollectedAudioNameID;
}
void MixTheCheese::PlayMixTheCheese() {
    Play(false, CheeseID);
}
void MixTheCheese::StopMixTheCheese() {
    Stop(false, CheeseID);
}

void DeliveryAudio::OnCreate() {
    SubscribeLevelEvents();
    SubscribeUntilDisable(UIManager::OnLevelFinished, &DeliveryAudio::FadeOutDeliveryTruck);
    HitAudioNameID = HitID;
    WinAudioNameID = WinID;
    LooseAudioNameID = LooseID;
    CashAudioNameID = CashCollectedAudioNameID;
}
// Nothing in this class starts the truck; the farm's director does, so both must use the same
// sound name for this fade to reach it.
void DeliveryAudio::FadeOutDeliveryTruck() {
    FadeOut(false, DeliveryAudioNameID);
}

// The hum starts here, not in OnStart, so the registry must already exist; otherwise it stays
// silent until a level reset fades it in.
void TractorAudio::OnCreate() {
    SubscribeLevelEvents();
    SubscribeUntilDisable(UIManager::OnLevelFinished, &TractorAudio::FadeOutTractor);
    SubscribeUntilDisable(UIManager::OnLevelReset, &TractorAudio::FadeInTractor);
    WinAudioNameID = WinID;
    LooseAudioNameID = LooseID;
    CashAudioNameID = CashCollectedAudioNameID;
    // Heard from the moment the scene opens.
    FadeInTractor();
}
void TractorAudio::FadeInTractor() {
    FadeIn(false, TractorWorkingNameID);
}
void TractorAudio::FadeOutTractor() {
    FadeOut(false, TractorWorkingNameID);
}

// No handlers of its own: the four copied names are all the shared ones need.
void ScarecrowAudio::OnCreate() {
    SubscribeLevelEvents();
    HitAudioNameID = HitID;
    WinAudioNameID = WinID;
    LooseAudioNameID = LooseID;
    CashAudioNameID = CashCollectedAudioNameID;
}
