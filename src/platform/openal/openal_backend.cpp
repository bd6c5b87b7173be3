/*
 * Plays clips through a fixed set of OpenAL sources. StartVoice gets a buffer from BufferFor and a
 * slot from FreeSlot, then hands out a fresh voice id; later calls find the slot again through
 * SlotOf. An id whose slot has been stopped or taken over matches nothing, so late calls with it
 * do nothing. OpenDevice makes the context current before building the backend, because the
 * constructor already creates sources in it.
 */
#include "platform/openal/openal_backend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace platform::openal {
namespace {
constexpr int kSources = 32;

class OpenAlBackend : public AudioBackend {
  public:
    OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alGenSources(kSources, sources_);
        for (auto& v : voices_) v = {};
    }
    ~OpenAlBackend() override {
        // The order matters: OpenAL refuses to delete a buffer still attached to a source, and
        // both kinds of object need the context current. The context is then released before it is
        // destroyed, and the device closes last.
        alSourceStopv(kSources, sources_);
        for (ALuint s : sources_) alSourcei(s, AL_BUFFER, 0);
        alDeleteSources(kSources, sources_);
        for (const Buffer& b : buffers_)
            if (b.buffer) alDeleteBuffers(1, &b.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    VoiceId StartVoice(const VoiceStart& start) override {
        // The buffer comes first so that a clip which cannot play does not cost another voice its
        // slot.
        ALuint buffer = BufferFor(start.clip);
        if (!buffer) return 0;
        int slot = FreeSlot(start.priority);
        if (slot < 0) return 0;
        Voice& v = voices_[slot];
        ALuint s = sources_[slot];
        // A source accepts a new buffer only when it is not playing or paused, and the slot may
        // have been taken from a live voice.
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);  // no 3D placement: the game mixes in 2D
        alSourcef(s, AL_GAIN, start.gain);
        // OpenAL requires a pitch above zero, hence the lower bound.
        alSourcef(s, AL_PITCH, std::clamp(start.pitch, 0.01f, 4.0f));
        alSourcei(s, AL_LOOPING, start.loop ? AL_TRUE : AL_FALSE);
        alSourcef(s, AL_SEC_OFFSET, static_cast<ALfloat>(start.position));
        alSourcePlay(s);
        v.id = next_++;
        // 0 means "no voice", so the counter skips it when it wraps.
        if (next_ == 0) next_ = 1;
        v.priority = start.priority;
        v.paused = false;
        return v.id;
    }
    void UpdateVoice(VoiceId id, const VoiceUpdate& u) override {
        int slot = SlotOf(id);
        if (slot < 0) return;
        ALuint s = sources_[slot];
        alSourcef(s, AL_GAIN, u.gain);
        alSourcef(s, AL_PITCH, std::clamp(u.pitch, 0.01f, 4.0f));
        alSourcei(s, AL_LOOPING, u.loop ? AL_TRUE : AL_FALSE);
        // Acts just on a change, because alSourcePlay on a source that is already playing restarts
        // it from the beginning.
        if (u.paused != voices_[slot].paused) {
            voices_[slot].paused = u.paused;
            if (u.paused)
                alSourcePause(s);
            else
                alSourcePlay(s);
        }
    }
    void SeekVoice(VoiceId id, double position) override {
        int slot = SlotOf(id);
        if (slot >= 0) alSourcef(sources_[slot], AL_SEC_OFFSET, static_cast<ALfloat>(position));
    }
    void StopVoice(VoiceId id) override {
        int slot = SlotOf(id);
        if (slot < 0) return;
        alSourceStop(sources_[slot]);
        voices_[slot].id = 0;
    }

  private:
    // Bookkeeping for the source at the same index in sources_; id 0 marks a slot as free.
    struct Voice {
        VoiceId id = 0;
        int priority = 128;
        bool paused = false;
    };
    struct Buffer {
        ALuint buffer = 0;
        uint32_t version = 0;
    };

    int SlotOf(VoiceId id) const {
        // Free slots hold id 0, so searching for 0 would match one of them.
        if (id == 0) return -1;
        for (int i = 0; i < kSources; ++i)
            if (voices_[i].id == id) return i;
        return -1;
    }
    // A larger number means less important. With all slots busy, a new voice of priority 150 takes
    // the first of those with the highest number, provided it is at least 150; if all are below
    // that, the result is -1. An equal priority can be replaced. A free slot found later in the
    // loop still wins over a candidate.
    int FreeSlot(int priority) {
        int worst = -1;
        for (int i = 0; i < kSources; ++i) {
            ALint state = AL_STOPPED;
            alGetSourcei(sources_[i], AL_SOURCE_STATE, &state);
            // A finished one-shot's source is free again (the source bookkeeps it as ended).
            if (voices_[i].id == 0 || (state == AL_STOPPED && !voices_[i].paused)) return i;
            if (voices_[i].priority >= priority &&
                (worst < 0 || voices_[i].priority > voices_[worst].priority))
                worst = i;
        }
        return worst;
    }
    ALuint BufferFor(const AudioClipHandle& handle) {
        const AudioClip* clip = handle.get();
        // 0 stands for a clip with nothing to play, and StartVoice passes it on as voice 0.
        if (!clip || clip->frames() == 0 || clip->sampleRate <= 0) return 0;
        uint32_t id = handle.id(), version = AudioClips::Version(handle);
        if (id >= buffers_.size()) buffers_.resize(id + 1);
        // Taken after the resize, which may move the elements and would invalidate an earlier
        // reference.
        Buffer& b = buffers_[id];
        if (b.buffer && b.version == version) return b.buffer;
        // Declared outside the branch because data may point into it until alBufferData has copied
        // the samples. 16-bit clips are passed on without this extra copy.
        std::vector<int16_t> pcm;
        const std::vector<int16_t>* data = &clip->pcm16;
        if (clip->format == SampleFormat::Float32) {
            pcm.resize(clip->pcmFloat.size());
            for (size_t i = 0; i < pcm.size(); ++i)
                pcm[i] = static_cast<int16_t>(std::clamp(clip->pcmFloat[i], -1.0f, 1.0f) * 32767);
            data = &pcm;
        }
        if (!b.buffer) alGenBuffers(1, &b.buffer);
        alBufferData(b.buffer, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     data->data(), static_cast<ALsizei>(data->size() * sizeof(int16_t)),
                     clip->sampleRate);
        b.version = version;
        return alGetError() == AL_NO_ERROR ? b.buffer : 0;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    ALuint sources_[kSources] = {};
    Voice voices_[kSources];
    std::vector<Buffer> buffers_;  // by clip id
    VoiceId next_ = 1;
};
}  // namespace

std::unique_ptr<AudioBackend> OpenDevice(std::string& why) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        why = "no sound device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        why = "the sound device refused a context";
        return nullptr;
    }
    // Reading the error also clears it, so the backend does not start with one left from the
    // setup.
    alGetError();
    return std::make_unique<OpenAlBackend>(device, context);
}

bool InstallOpenAl() {
    std::string why;
    auto backend = OpenDevice(why);
    if (!backend) {
        std::fprintf(stderr, "farmstead: %s; the game plays silently\n", why.c_str());
        return false;
    }
    Audio::SetBackend(std::move(backend));
    return true;
}

}  // namespace platform::openal
