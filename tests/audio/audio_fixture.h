// Fixture of the audio tests: a registry built like a scene's, over short synthesised clips, and
// questions about what the headless audio device is playing for a name.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "platform/media/audio_backend.h"
#include "platform/media/audio_source.h"
#include "platform/media/synth.h"
#include "platform/runtime.h"
#include "support/runtime_fixture.h"

namespace audio_test {

struct Record {
    std::string name;
    bool music = false;
    bool loop = false;
    float volume = 0.8f;
    float seconds = 2.0f;
    float delay = 0;
};

// The records most tests use: the level directors' default names and a few more.
inline std::vector<Record> DefaultRecords() {
    return {{"Ding1"},
            {"Ding2"},
            {"Win"},
            {"Loose"},
            {"CollectingCash"},
            {"FillMilk", false, true},
            {"MixCheese", false, true},
            {"DeliveryTruck", false, true},
            {"TractorWorking", false, true},
            {"Unlock"},
            {"Pop"},
            {"Birds", false, false, 0.5f, 3.0f},
            {"Delayed", false, false, 0.8f, 2.0f, 0.5f},
            {"FarmMusic", true, true, 0.4f},
            {"LevelMusic", true, true, 0.4f}};
}

class AudioTest : public testing_support::RuntimeTest {
  protected:
    // A registry on a root "AudioManager" with one record per entry, its hooks run.
    static AudioManager* MakeRegistry(const std::vector<Record>& records = DefaultRecords()) {
        platform::BuildScope scope;
        auto* registry = rt().CreateObject("AudioManager")->AddComponent<AudioManager>();
        for (const Record& r : records) {
            Audio a;
            a.nameID = r.name;
            a.clip = platform::AudioClips::Add(
                platform::SynthBuffer().Tone(0, r.seconds, 440, 0.5f).ToClip("test." + r.name));
            a.volume = r.volume;
            a.loop = r.loop;
            a.delaySeconds = r.delay;
            (r.music ? registry->_musics : registry->_sounds).push_back(a);
        }
        return registry;
    }
    static Audio* Find(const std::string& name) {
        AudioManager* m = AudioManager::_Instance.get();
        if (!m) return nullptr;
        for (auto* list : {&m->_sounds, &m->_musics})
            for (Audio& a : *list)
                if (a.nameID == name) return &a;
        return nullptr;
    }
    static platform::AudioSource* Source(const std::string& name) {
        Audio* a = Find(name);
        return a ? a->source.get() : nullptr;
    }
    static bool Playing(const std::string& name) {
        platform::AudioSource* s = Source(name);
        return s && s->isPlaying();
    }
    // The gain the device was last given for the name's voice; -1 without a voice.
    static float Heard(const std::string& name) {
        platform::AudioSource* s = Source(name);
        auto* device = platform::Audio::headless();
        if (!s || !device) return -1;
        const auto* voice = device->Find(s->voice());
        return voice ? voice->gain : -1;
    }
    // Names playing now, in registry order.
    static std::vector<std::string> PlayingNames() {
        std::vector<std::string> out;
        AudioManager* m = AudioManager::_Instance.get();
        if (!m) return out;
        for (auto* list : {&m->_sounds, &m->_musics})
            for (Audio& a : *list)
                if (a.source && a.source->isPlaying()) out.push_back(a.nameID);
        return out;
    }
};

}  // namespace audio_test
