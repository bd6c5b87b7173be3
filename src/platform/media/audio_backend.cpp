/*
 * Holds the one audio device of the process and implements the headless one, which records voices
 * in a list and makes no sound. A source starts a voice, then updates, seeks or stops it by the
 * returned id; an id not in the list is ignored. SetBackend swaps the device and has the live
 * sources open their voices again.
 */
#include "platform/media/audio_backend.h"

#include <algorithm>

#include "platform/media/audio_source.h"
#include "platform/media/live_list.h"
#include "platform/media/media_system.h"

namespace platform {

VoiceId HeadlessAudioBackend::StartVoice(const VoiceStart& s) {
    Voice v;
    v.id = next_++;
    v.clip = s.clip;
    v.position = s.position;
    v.gain = s.gain;
    v.pitch = s.pitch;
    v.loop = s.loop;
    v.priority = s.priority;
    voices_.push_back(v);
    ++started_;
    return v.id;
}

HeadlessAudioBackend::Voice* HeadlessAudioBackend::FindMutable(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const HeadlessAudioBackend::Voice* HeadlessAudioBackend::Find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void HeadlessAudioBackend::UpdateVoice(VoiceId id, const VoiceUpdate& u) {
    if (Voice* v = FindMutable(id)) {
        v->gain = u.gain;
        v->pitch = u.pitch;
        v->loop = u.loop;
        v->paused = u.paused;
    }
}

void HeadlessAudioBackend::SeekVoice(VoiceId id, double position) {
    if (Voice* v = FindMutable(id)) v->position = position;
}

void HeadlessAudioBackend::StopVoice(VoiceId id) {
    // The last voice fills the gap, so the list does not stay in start order: stopping 1 of 1, 2,
    // 3 leaves 3, 2.
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    *it = voices_.back();
    voices_.pop_back();
}

namespace {
std::unique_ptr<AudioBackend>& Current() {
    static auto* backend = new std::unique_ptr<AudioBackend>(new HeadlessAudioBackend);
    return *backend;
}
}  // namespace

AudioBackend& Audio::backend() {
    MediaSystem::Ensure();
    return *Current();
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    MediaSystem::Ensure();
    if (!backend) backend = std::make_unique<HeadlessAudioBackend>();
    // The old device is held until this function returns. The new one must be installed before the
    // walk, because ReissueVoices opens voices on whatever Audio::backend() returns.
    std::unique_ptr<AudioBackend> old = std::move(Current());
    Current() = std::move(backend);
    LiveList<AudioSource>::Get().ForEach([](AudioSource& s) { s.ReissueVoices(); });
    // The old device's voices die with it.
}

HeadlessAudioBackend* Audio::headless() {
    return dynamic_cast<HeadlessAudioBackend*>(Current().get());
}

}  // namespace platform
