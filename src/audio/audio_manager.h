// The sound registry: every sound and music of the game, by name, each record with its own audio
// source on the registry's scene object. One registry serves the whole run (`_Instance`, kept
// across scene loads); a registry made by a later scene destroys itself. Sounds and musics can
// each be switched off as a group (the player's settings). Only the scene audio directors play
// through it.
//
// Volumes are 0..1, delays and fades in seconds (fades run on the game's scaled clock).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/media/audio_clip.h"

namespace platform {
class AudioSource;
}

// One named sound and the source that plays it.
struct Audio {
    std::string nameID;
    platform::AudioClipHandle clip;
    float volume = 0;
    float pitch = 1;
    float delaySeconds = 0;
    bool loop = false;
    bool hasPriority = false;                        // the source gets priority 1
    platform::Handle<platform::AudioSource> source;  // made by the registry at creation
};

class AudioManager : public platform::Component {
  public:
    static inline platform::Handle<AudioManager> _Instance;

    // Seconds of every fade, on unscaled time (like playback itself: a paused level's music
    // still fades out when the player leaves it).
    static constexpr float kFadeSeconds = 1.0f;

    bool soundsEnabled = true;
    bool musicEnabled = true;
    std::vector<Audio> _sounds;
    std::vector<Audio> _musics;

    // By name, from `_musics` when isMusic, else from `_sounds`.
    void Play(bool isMusic, const std::string& name);
    void Stop(bool isMusic, const std::string& name);
    void FadeIn(bool isMusic, const std::string& name);
    void FadeOut(bool isMusic, const std::string& name);
    void EnableSounds(bool enable);
    void EnableMusic(bool enable);

    // The record by name, or null with a warning (group off, or no such name).
    Audio* FindSound(bool isMusic, const std::string& name);

  protected:
    void OnCreate() override;
    void OnUpdate() override;

  private:
    Audio* Lookup(bool isMusic, const std::string& name);
    bool StopSwitchedOff(bool isMusic, const std::string& name);
    void CreateAudioSource(Audio& audio);
    void StopAudio(Audio& audio);
    void NoteStarted(Audio& audio);
    static void SetGroup(std::vector<Audio>& group, bool enable);

    // Sources started since the last frame, checked once for a device voice.
    struct Started {
        platform::Handle<platform::AudioSource> source;
        int64_t frame;  // the frame it was started in
    };
    std::vector<Started> justStarted_;
    bool deviceWarned_ = false;
};
