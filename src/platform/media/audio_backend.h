// The audio device behind the audio sources. Sources keep all playback state and timing
// themselves (see audio_source.h); a backend only turns voices into sound: it is told when a
// voice starts (clip, position, loop), every frame what its effective gain, pitch and pause state
// are, when it jumps to another position and when it stops. The headless backend satisfies this
// by bookkeeping, so tests and the headless runner can read what would be heard; a device
// backend implements the same interface in the window build.
//
// Gains are linear in [0, 1] and already include the master volume.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/media/audio_clip.h"

namespace platform {

using VoiceId = uint32_t;  // 0 = no voice

struct VoiceStart {
    AudioClipHandle clip;
    double position = 0;  // seconds into the clip
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    int priority = 128;  // 0 (most important) .. 256 (least)
};

struct VoiceUpdate {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // Returns the new voice, or 0 when the device cannot play it (the source then stays
    // bookkept but silent).
    virtual VoiceId StartVoice(const VoiceStart& start) = 0;
    virtual void UpdateVoice(VoiceId voice, const VoiceUpdate& update) = 0;
    virtual void SeekVoice(VoiceId voice, double position) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
    // Once per frame, after every voice has been updated.
    virtual void EndFrame() {}
};

// Bookkeeping backend: remembers every live voice and its latest settings.
class HeadlessAudioBackend : public AudioBackend {
  public:
    // Room for more voices than a scene plays at once, so starting one does not allocate.
    HeadlessAudioBackend() { voices_.reserve(256); }
    struct Voice {
        VoiceId id = 0;
        AudioClipHandle clip;
        double position = 0;  // where it was started or last moved to
        float gain = 0;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        int priority = 128;
    };

    VoiceId StartVoice(const VoiceStart& start) override;
    void UpdateVoice(VoiceId voice, const VoiceUpdate& update) override;
    void SeekVoice(VoiceId voice, double position) override;
    void StopVoice(VoiceId voice) override;

    // The live voice with that id, or null.
    const Voice* Find(VoiceId voice) const;
    const std::vector<Voice>& voices() const { return voices_; }
    int startedCount() const { return started_; }

  private:
    Voice* FindMutable(VoiceId voice);
    std::vector<Voice> voices_;
    VoiceId next_ = 1;
    int started_ = 0;
};

// The process-wide device. Headless until the window build installs its own; Runtime::Reset
// puts a fresh headless one back.
class Audio {
  public:
    static AudioBackend& backend();
    // Null restores a headless backend. Sources that are playing restart their voices on the new
    // device where they were.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The current backend when it is the headless one, else null.
    static HeadlessAudioBackend* headless();
};

}  // namespace platform
