// The game's sound set, synthesised in code the first time it is asked for (a few tens of
// milliseconds, once per process; nothing is downloaded or read from files), and the registry
// every scene carries with a record for each sound.
//
// Sounds (22.05 kHz, mono, 16 bit): "CollectingCash" a coin jingle, "Ding1" and "Ding2" bell
// pings for a scored move, "Win" a short fanfare, "Loose" a soft falling phrase, "FillMilk" poured
// milk (loop), "MixCheese" a churning machine (loop), "DeliveryTruck" and "TractorWorking" engine
// hums (loops), "UpgradeAndUnlock" a rising sparkle for anything bought on the farm, "Pop" a soft
// plop for a planted vegetable, "Birds" farm birdsong. Musics (loops): "FarmMusic", "LevelMusic".
#pragma once
#include <string>
#include <vector>

#include "audio/scene_audio.h"
#include "platform/media/audio_clip.h"
#include "platform/runtime.h"

class AudioManager;

namespace content {

struct SoundSpec {
    const char* name;
    bool music;
    bool loop;
    float volume;
};

// Every sound of the set, in registry order.
const std::vector<SoundSpec>& SoundSetSpecs();
// The clip of a sound of the set, synthesised on first use; none for an unknown name.
platform::AudioClipHandle SoundClip(const std::string& name);
// Bytes of PCM the whole set holds in memory.
size_t SoundSetBytes();

// The scene's sound registry: the one already kept from an earlier scene of the run, or a new one
// on a root object "AudioManager" (made before the scene's director, so a director that plays
// at creation finds it).
AudioManager* EnsureAudioManager();

// The scene's names for its director: the musics, repeated sounds and the sounds the director
// leaves to the scene (the farm's truck and purchase sounds, the Harvest and Plant hit sounds).
void ConfigureSceneAudio(SceneAudio* director);  // levels: the level music
void ConfigureSceneAudio(HomeAudio* director);
void ConfigureSceneAudio(HarvestAudio* director);
void ConfigureSceneAudio(PlantAudio* director);

// Adds the registry (when the scene has none yet) and the scene's audio director on a root object
// "SceneAudio". One line in a scene's builder:  content::AddSceneAudio<FillTheMilkAudio>();
template <class Director>
Director* AddSceneAudio() {
    EnsureAudioManager();
    auto* director = platform::Runtime::Get().CreateObject("SceneAudio")->AddComponent<Director>();
    ConfigureSceneAudio(director);
    return director;
}

}  // namespace content
