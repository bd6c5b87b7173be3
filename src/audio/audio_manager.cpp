#include "audio/audio_manager.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_tweens.h"
#include "platform/runtime.h"
#include "platform/static_reset.h"
#include "platform/time.h"

using platform::AudioSource;
using platform::Log;

namespace {
// One warning per registry when the audio device gives a playing sound no voice: the game goes
// on silent.
constexpr const char* kNoDevice = "Audio: the audio device plays nothing; the game runs silent";
}  // namespace

void AudioManager::OnCreate() {
    if (!_Instance)
        _Instance = this;
    else
        platform::Runtime::Get().Destroy(gameObject());
    platform::Runtime::Get().DontDestroyOnLoad(gameObject());
    justStarted_.reserve(_sounds.size() + _musics.size());
    for (Audio& a : _sounds) CreateAudioSource(a);
    for (Audio& a : _musics) CreateAudioSource(a);
}

void AudioManager::CreateAudioSource(Audio& audio) {
    auto* source = gameObject()->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = audio.clip;
    source->volume = audio.volume;
    source->pitch = audio.pitch;
    source->loop = audio.loop;
    if (audio.hasPriority) source->priority = 1;
    audio.source = source;
}

Audio* AudioManager::FindSound(bool isMusic, const std::string& name) {
    if (isMusic && !musicEnabled) {
        Log::Warning("Musics are disabled");
        return nullptr;
    }
    if (!isMusic && !soundsEnabled) {
        Log::Warning("Sounds are disabled");
        return nullptr;
    }
    if (Audio* a = Lookup(isMusic, name)) return a;
    Log::Warning("Sound " + name + " not found");
    return nullptr;
}

Audio* AudioManager::Lookup(bool isMusic, const std::string& name) {
    std::vector<Audio>& list = isMusic ? _musics : _sounds;
    for (Audio& a : list)
        if (a.nameID == name) return &a;
    return nullptr;
}

bool AudioManager::StopSwitchedOff(bool isMusic, const std::string& name) {
    if (isMusic ? musicEnabled : soundsEnabled) return false;
    // A sound switched off runs on unheard; asked to stop or fade out meanwhile, it stops, so it
    // is not heard again in some later scene when its group is switched back on.
    FindSound(isMusic, name);  // the group's warning
    if (Audio* a = Lookup(isMusic, name)) StopAudio(*a);
    return true;
}

void AudioManager::Play(bool isMusic, const std::string& name) {
    Audio* a = FindSound(isMusic, name);
    if (!a) return;
    AudioSource* s = a->source.get();
    if (!s) return;
    s->volume = a->volume;
    s->PlayDelayed(a->delaySeconds);
    NoteStarted(*a);
}

void AudioManager::Stop(bool isMusic, const std::string& name) {
    if (StopSwitchedOff(isMusic, name)) return;
    Audio* a = FindSound(isMusic, name);
    if (!a) return;
    AudioSource* s = a->source.get();
    if (!s) return;
    s->volume = a->volume;
    s->Stop();
}

void AudioManager::FadeIn(bool isMusic, const std::string& name) {
    Audio* a = FindSound(isMusic, name);
    if (!a) return;
    AudioSource* s = a->source.get();
    if (!s) return;
    s->Stop();
    s->Play();
    s->volume = 0;
    platform::media::VolumeTo(s, a->volume, kFadeSeconds).SetUpdate(true);
    NoteStarted(*a);
}

void AudioManager::FadeOut(bool isMusic, const std::string& name) {
    if (StopSwitchedOff(isMusic, name)) return;
    Audio* a = FindSound(isMusic, name);
    if (!a) return;
    AudioSource* s = a->source.get();
    if (!s) return;
    // A later fade does not cancel this one: when it ends the source stops, whatever came since.
    platform::Handle<AudioSource> source = s;
    platform::media::VolumeTo(s, 0, kFadeSeconds).SetUpdate(true).OnComplete([source] {
        if (AudioSource* src = source.get()) src->Stop();
    });
}

void AudioManager::StopAudio(Audio& audio) {
    if (AudioSource* s = audio.source.get()) s->Stop();
}

void AudioManager::SetGroup(std::vector<Audio>& group, bool enable) {
    for (Audio& a : group) {
        AudioSource* s = a.source.get();
        if (!s) continue;
        s->volume = enable ? a.volume : 0;
        // Muted as well, so a fade under way cannot bring a switched-off sound back.
        s->mute = !enable;
    }
}

void AudioManager::EnableSounds(bool enable) {
    soundsEnabled = enable;
    SetGroup(_sounds, enable);
}

void AudioManager::EnableMusic(bool enable) {
    musicEnabled = enable;
    SetGroup(_musics, enable);
}

void AudioManager::NoteStarted(Audio& audio) {
    if (!deviceWarned_) justStarted_.push_back({audio.source, platform::Time::frameCount()});
}

void AudioManager::OnUpdate() {
    // The device opens the voices of a frame's plays in that frame's media step (after this
    // hook), or in the next frame's for plays made while a scene loads: two frames on, a playing
    // sound without a voice means the device could not play it.
    if (justStarted_.empty()) return;
    const int64_t frame = platform::Time::frameCount();
    size_t kept = 0;
    for (size_t i = 0; i < justStarted_.size(); ++i) {
        AudioSource* s = justStarted_[i].source.get();
        if (!s) continue;
        if (s->isScheduled() || justStarted_[i].frame >= frame - 1) {
            justStarted_[kept++] = justStarted_[i];
            continue;
        }
        if (!deviceWarned_ && s->isPlaying() && s->voice() == 0 && s->clip) {
            deviceWarned_ = true;
            Log::Warning(kNoDevice);
        }
    }
    justStarted_.resize(kept);
    if (deviceWarned_) justStarted_.clear();
}

// Runtime::Reset: no audio manager.
const platform::StaticReset kResetStatics([] { AudioManager::_Instance.reset(); });
