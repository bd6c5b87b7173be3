// Audio sources and the listener.
//
// An AudioSource plays one clip at a time (its main voice) plus any number of one-shots, and keeps
// their playback state and timing itself; the audio device (audio_backend.h) only renders what the
// source tells it each frame.
//
// Timing: playback runs on unscaled time, measured by the media system's audio clock. Audio keeps
// playing while the game's time scale is 0 (the game silences it during ads through the master
// volume, not through the clock). `time` advances by `pitch` seconds per second; a delay given to
// PlayDelayed is in unscaled seconds. A source started during a frame begins counting from that
// frame, so PlayDelayed(0.5) called in frame N is heard from the first frame that ends at least
// 0.5 s after frame N. Pausing (the source's Pause, or AudioListener::pause) freezes both the
// playback position and a pending delay.
//
// Effective gain sent to the device: volume x AudioListener::volume (each clamped to [0, 1]),
// 0 when muted; one-shots also multiply by their volume scale.
//
// Playback state (isPlaying, time) changes at once; the device voice of a started sound is
// opened in the media step of the same frame, with the settings as they stand then, so a sound
// started and faded in from silence in one frame never blips at full volume.
#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/media/audio_backend.h"
#include "platform/media/audio_clip.h"
#include "platform/media/live_list.h"

namespace platform {

// The ears of the scene. The master volume and the pause flag are process-wide (the listener
// component itself carries nothing: sound is not positional here).
class AudioListener : public Component {
  public:
    // Master volume, 0..1, applied to every source. Runtime::Reset restores 1.
    static inline float volume = 1.0f;
    // While true every source is frozen (position and pending delays). Reset restores false.
    static inline bool pause = false;
};

class AudioSource : public Component {
  public:
    AudioSource();
    ~AudioSource() override;

    // Tunables; read every frame, so changes (a volume tween, say) apply in the frame they are
    // made. Assigning another clip while one plays stops it.
    AudioClipHandle clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed; below 0 counts as 0 (no reverse playback)
    bool loop = false;
    int priority = 128;  // 0 (most important) .. 256, passed to the device
    bool mute = false;
    bool playOnAwake = true;    // play `clip` whenever the source is enabled
    float spatialBlend = 0.0f;  // kept for content; sound is not positional

    // Starts `clip` from the beginning (restarting it when already playing).
    void Play();
    // Stops what plays now and starts `clip` after `seconds` of unscaled time.
    void PlayDelayed(float seconds);
    // Plays `oneShot` once on its own voice, without touching the main voice or `time`.
    void PlayOneShot(AudioClipHandle oneShot, float volumeScale = 1.0f);
    // Stops the main voice, a pending delayed start and every one-shot; `time` returns to 0.
    void Stop();
    void Pause();
    void UnPause();

    // The main voice is playing (started and not paused). False while a delayed start waits.
    bool isPlaying() const { return playing_ && !paused_; }
    // A delayed start is waiting.
    bool isScheduled() const { return scheduled_; }
    bool isPaused() const { return paused_; }
    // Seconds into the clip of the main voice; 0 when stopped.
    float time() const { return static_cast<float>(position_); }
    // Moves the main voice (clamped to the clip).
    void SetTime(float seconds);

    float effectiveGain() const;
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
    // The device voice of the main voice (0 when none, or until the frame's media step).
    VoiceId voice() const { return voice_; }

    static LiveList<AudioSource>& All() { return LiveList<AudioSource>::Get(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class MediaSystem;
    friend class Audio;
    struct OneShot {
        AudioClipHandle clip;
        VoiceId voice = 0;
        bool opened = false;  // the device has been asked for a voice
        double position = 0;
        double clock = 0;  // audio clock it last counted from
        float volumeScale = 1;
    };
    void Step(double clock);
    void StartMain(double position);
    void OpenVoices();
    void StopMain();
    void StopOneShots();
    void ReissueVoices();
    float Pitch() const { return pitch > 0 ? pitch : 0.0f; }
    bool Frozen() const { return paused_ || AudioListener::pause; }

    bool playing_ = false;
    bool paused_ = false;
    bool scheduled_ = false;
    double delayLeft_ = 0;
    double position_ = 0;
    double mainClock_ = 0;  // audio clock the main voice (or its delay) last counted from
    VoiceId voice_ = 0;
    bool voiceOpened_ = false;  // the device has been asked for the main voice
    AudioClipHandle voiceClip_;
    std::vector<OneShot> oneShots_;
};

}  // namespace platform
