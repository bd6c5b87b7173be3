/*
 * Runs the timing of a source and mirrors its state into device voices. Play, Stop and the other
 * calls change the state at once, but a started sound only waits for a voice. Step, given the
 * audio clock, moves positions and delays on, ends finished sounds, then has OpenVoices request
 * the missing voices and sends the current settings to those that exist. ReissueVoices repeats the
 * opening after a device change.
 */
#include "platform/media/audio_source.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/check.h"
#include "platform/log.h"
#include "platform/media/media_system.h"

namespace platform {
namespace {
// Positions and delays compare with a small tolerance so that N frames of 1/60 s reliably reach
// N/60 s.
constexpr double kEpsilon = 1e-5;
}  // namespace

AudioSource::AudioSource() {
    MediaSystem::Ensure();
    All().Add(this);
    mainClock_ = MediaSystem::clock();
    oneShots_.reserve(4);
}

AudioSource::~AudioSource() {
    StopMain();
    StopOneShots();
    All().Remove(this);
}

float AudioSource::effectiveGain() const {
    if (mute) return 0;
    // Each factor is clamped on its own: volume 2 under a master of 0.5 gives 0.5, not 1.
    return std::clamp(volume, 0.0f, 1.0f) * std::clamp(AudioListener::volume, 0.0f, 1.0f);
}

void AudioSource::OnEnable() {
    mainClock_ = MediaSystem::clock();
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    PlayDelayed(0);
}

// Ends the main voice but leaves one-shots alive. It also clears the pause flag they share, so
// paused one-shots resume unless the listener is paused. A delay of zero or less starts the clip
// at once.
void AudioSource::PlayDelayed(float seconds) {
    PLATFORM_DEBUG_CHECK(IsFinite(seconds), "audio: PlayDelayed on \"" + gameObject()->name +
                                                "\" after a delay that is not a number");
    if (!isActiveAndEnabled()) {
        Log::Warning("Audio: cannot play a disabled audio source on " + gameObject()->name);
        return;
    }
    StopMain();
    scheduled_ = false;
    paused_ = false;
    // Counting starts here; with the old clock value the next Step would charge time from before
    // this call to the new sound.
    mainClock_ = MediaSystem::clock();
    if (seconds > 0) {
        scheduled_ = true;
        delayLeft_ = seconds;
        return;
    }
    StartMain(0);
}

void AudioSource::PlayOneShot(AudioClipHandle oneShot, float volumeScale) {
    PLATFORM_DEBUG_CHECK(IsFinite(volumeScale), "audio: PlayOneShot on \"" + gameObject()->name +
                                                    "\" at a volume that is not a number");
    if (!isActiveAndEnabled()) {
        Log::Warning("Audio: cannot play a disabled audio source on " + gameObject()->name);
        return;
    }
    if (!oneShot) return;
    OneShot o;
    o.clip = oneShot;
    o.volumeScale = std::clamp(volumeScale, 0.0f, 1.0f);
    o.clock = MediaSystem::clock();
    oneShots_.push_back(o);
}

void AudioSource::Stop() {
    scheduled_ = false;
    paused_ = false;
    StopMain();
    StopOneShots();
}

// With nothing playing, waiting or sounding, the flag stays clear. The main voice is told here;
// one-shot voices hear of it in the next Step.
void AudioSource::Pause() {
    if (!playing_ && !scheduled_ && oneShots_.empty()) return;
    paused_ = true;
    VoiceUpdate u{effectiveGain(), Pitch(), loop, true};
    if (voice_) Audio::backend().UpdateVoice(voice_, u);
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::SetTime(float seconds) {
    PLATFORM_DEBUG_CHECK(IsFinite(seconds), "audio: SetTime on \"" + gameObject()->name +
                                                "\" to a time that is not a number");
    if (!playing_) return;
    const AudioClip* c = voiceClip_.get();
    if (!c) return;
    position_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(c->length()));
    if (voice_) Audio::backend().SeekVoice(voice_, position_);
}

void AudioSource::StartMain(double position) {
    if (!clip) return;
    playing_ = true;
    position_ = position;
    voiceClip_ = clip;
    voiceOpened_ = false;
}

void AudioSource::OpenVoices() {
    AudioBackend& device = Audio::backend();
    VoiceStart start;
    start.pitch = Pitch();
    start.priority = std::clamp(priority, 0, 256);
    // voiceOpened_ records the request, not its success: when the device returns 0, the sound
    // keeps its timing without a voice and the device is not asked again every frame.
    if (playing_ && !voiceOpened_) {
        voiceOpened_ = true;
        start.clip = voiceClip_;
        start.position = position_;
        start.gain = effectiveGain();
        start.loop = loop;
        voice_ = device.StartVoice(start);
    }
    for (OneShot& o : oneShots_) {
        if (o.opened) continue;
        o.opened = true;
        start.clip = o.clip;
        start.position = o.position;
        start.gain = effectiveGain() * o.volumeScale;
        start.loop = false;
        o.voice = device.StartVoice(start);
    }
}

void AudioSource::StopMain() {
    if (voice_) Audio::backend().StopVoice(voice_);
    voice_ = 0;
    voiceOpened_ = false;
    playing_ = false;
    position_ = 0;
    voiceClip_ = {};
}

void AudioSource::StopOneShots() {
    for (const OneShot& o : oneShots_)
        if (o.voice) Audio::backend().StopVoice(o.voice);
    oneShots_.clear();
}

void AudioSource::ReissueVoices() {
    // The old device is gone with its voices: open them again on the new one, where they are.
    voice_ = 0;
    voiceOpened_ = false;
    for (OneShot& o : oneShots_) {
        o.voice = 0;
        o.opened = false;
    }
    OpenVoices();
    // VoiceStart carries no pause flag, so a frozen source must pause its new voices right away
    // instead of letting them sound until the next Step.
    if (Frozen()) {
        if (voice_) Audio::backend().UpdateVoice(voice_, {effectiveGain(), Pitch(), loop, true});
        for (const OneShot& o : oneShots_)
            if (o.voice)
                Audio::backend().UpdateVoice(
                    o.voice, {effectiveGain() * o.volumeScale, Pitch(), false, true});
    }
}

void AudioSource::Step(double clock) {
    // Each voice counts from its own start: a sound started during this frame has not played
    // any of it yet.
    const double elapsed = std::max(0.0, clock - mainClock_);
    // Moves on even while frozen, so paused time is dropped rather than caught up after UnPause.
    mainClock_ = clock;
    // Another clip assigned (or the clip removed) under a playing voice stops it.
    if (playing_ && (!(clip == voiceClip_) || !voiceClip_)) StopMain();

    const bool frozen = Frozen();
    if (!frozen && elapsed > 0) {
        if (scheduled_) {
            delayLeft_ -= elapsed;
            if (delayLeft_ <= kEpsilon) {
                // Start as far into the clip as the frame overshot the delay.
                double overshoot = std::max(0.0, -delayLeft_);
                // With 0.01 s left and 0.03 s elapsed, the overshoot is 0.02 s; at pitch 2 the
                // clip starts 0.04 s in.
                scheduled_ = false;
                StartMain(overshoot * Pitch());
            }
        } else if (playing_) {
            position_ += elapsed * Pitch();
        }
        if (playing_) {
            const double length = voiceClip_->length();
            if (position_ >= length - kEpsilon) {
                // The length test keeps fmod from dividing by zero on an empty clip, which stops
                // instead.
                if (loop && length > kEpsilon) {
                    // In a 2 s clip, 2.5 becomes 0.5. A position within kEpsilon below the end
                    // passes fmod unchanged and is then set to 0.
                    position_ = std::fmod(position_, length);
                    if (length - position_ <= kEpsilon) position_ = 0;
                } else {
                    StopMain();
                }
            }
        }
    }
    // Walks backwards because a finished entry is overwritten by the last one: that entry has
    // already been stepped, so none is skipped or stepped twice. The order of one-shots is not
    // kept.
    for (size_t i = oneShots_.size(); i-- > 0;) {
        OneShot& o = oneShots_[i];
        const double oneShotElapsed = std::max(0.0, clock - o.clock);
        o.clock = clock;
        if (frozen) continue;
        o.position += oneShotElapsed * Pitch();
        const AudioClip* c = o.clip.get();
        if (!c || o.position >= c->length() - kEpsilon) {
            if (o.voice) Audio::backend().StopVoice(o.voice);
            o = oneShots_.back();
            oneShots_.pop_back();
        }
    }

    // Comes after the advance so that a delay that ran out above gets its voice in this same step.
    OpenVoices();
    AudioBackend& device = Audio::backend();
    const float gain = effectiveGain();
    if (voice_) device.UpdateVoice(voice_, {gain, Pitch(), loop, Frozen()});
    for (const OneShot& o : oneShots_)
        if (o.voice) device.UpdateVoice(o.voice, {gain * o.volumeScale, Pitch(), false, Frozen()});
}

}  // namespace platform
