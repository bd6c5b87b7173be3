// The recipes of the sound set. Every sound is a sum of notes (sines with a few harmonics, or
// plain waveforms), pitch glides and filtered noise, each under an envelope. Loops are written
// circularly: whatever a note would play past the loop's end is added at its start, and noise is
// filtered around the loop twice, so the end runs into the start with no jump; the engine hums use
// only frequencies that fit a whole number of cycles in the loop. Each sound is scaled to a peak
// of 0.9 (no clipping). Deterministic: noise has its own fixed seeds.
#include "content/sound_set.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "audio/audio_manager.h"
#include "content/build_list.h"
#include "platform/media/synth.h"
#include "services/settings/apply_stored_choices.h"
#include "shared/player_choices.h"

namespace content {
namespace {
using platform::AudioClip;
using platform::AudioClipHandle;
using platform::AudioClips;
using platform::Envelope;

constexpr int kRate = 22050;
constexpr double kTwoPi = 6.283185307179586;
constexpr float kPeak = 0.9f;

// Equal-tempered note frequency, A4 = 440 Hz; n semitones from A4.
float Note(int n) {
    return static_cast<float>(440.0 * std::pow(2.0, n / 12.0));
}
// Semitones from A4 of a few notes used below.
enum : int {
    C4 = -9,
    D4 = -7,
    E4 = -5,
    F4 = -4,
    G4 = -2,
    A4 = 0,
    B4 = 2,
    C5 = 3,
    D5 = 5,
    E5 = 7,
    F5 = 8,
    G5 = 10,
    A5 = 12,
    B5 = 14,
    C6 = 15,
    E6 = 19,
    G6 = 22,
    C7 = 27,
    C3 = -21,
    F3 = -16,
    G3 = -14,
    A3 = -12,
    E3 = -17,
    D3 = -19,
};

// Sine by table lookup with linear interpolation (the set is made at start-up, so it must be
// quick); phase in cycles, [0, 1).
class SineTable {
  public:
    static constexpr int kSize = 4096;
    SineTable() {
        for (int i = 0; i <= kSize; ++i)
            table_[static_cast<size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kSize));
    }
    float operator()(double phase) const {
        const double x = phase * kSize;
        const int i = static_cast<int>(x);
        const float f = static_cast<float>(x - i);
        const float a = table_[static_cast<size_t>(i)], b = table_[static_cast<size_t>(i) + 1];
        return a + (b - a) * f;
    }

  private:
    float table_[kSize + 1];
};
const SineTable& Sine() {
    static const SineTable table;
    return table;
}

struct Partial {
    float ratio;  // of the note's frequency
    float gain;
};
const std::vector<Partial> kPure{{1, 1}};
const std::vector<Partial> kBell{{1, 1}, {2.76f, 0.35f}, {5.4f, 0.12f}};
const std::vector<Partial> kFlute{{1, 1}, {2, 0.25f}, {3, 0.08f}};
const std::vector<Partial> kReed{{1, 1}, {2, 0.5f}, {3, 0.33f}, {4, 0.2f}, {5, 0.12f}};
const std::vector<Partial> kPluck{{1, 1}, {2, 0.45f}, {3, 0.2f}, {4, 0.1f}};

class Track {
  public:
    // A loop of `seconds` (written circularly), or a one-shot growing as notes are added.
    Track(float seconds, bool loop)
        : loop_(loop), s_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f) {}

    // A note of constant pitch or a glide (exponential) from `hz` to `toHz`.
    void Tone(float start, float duration, float hz, float amp, const std::vector<Partial>& parts,
              Envelope env, float toHz = 0) {
        const size_t n = static_cast<size_t>(std::lround(duration * kRate));
        const size_t first = static_cast<size_t>(std::lround(std::max(0.0f, start) * kRate));
        const double ratio = toHz > 0 ? static_cast<double>(toHz) / hz : 1.0;
        // The glide multiplies the frequency by the same factor every sample.
        const double step = n > 0 ? std::pow(ratio, 1.0 / static_cast<double>(n)) : 1.0;
        const SineTable& sine = Sine();
        std::vector<double> phase(parts.size(), 0.0);
        double f = hz;
        for (size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(static_cast<double>(i) / kRate);
            double v = 0;
            for (size_t p = 0; p < parts.size(); ++p) {
                v += parts[p].gain * sine(phase[p]);
                phase[p] += f * parts[p].ratio / kRate;
                // Into [0, 1): the same as subtracting the floor, without a call per sample.
                if (phase[p] >= 1.0) phase[p] -= std::floor(phase[p]);
            }
            f *= step;
            Add(first + i, amp * env.Level(t, duration) * static_cast<float>(v));
        }
    }

    // Low-passed noise over the whole track (a loop: filtered around it twice, so it wraps),
    // shaped by `shape(t)` (a multiplier, t in seconds).
    template <class Shape>
    void Noise(float amp, float cutoffHz, uint32_t seed, Shape shape) {
        const double alpha = 1.0 - std::exp(-kTwoPi * cutoffHz / kRate);
        const double keep = 1.0 / std::sqrt(alpha / (2.0 - alpha));
        std::vector<float> white(s_.size());
        uint32_t x = seed;
        for (float& w : white) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            w = static_cast<float>(static_cast<double>(x) / 2147483647.5 - 1.0);
        }
        double y = 0;
        const int passes = loop_ ? 2 : 1;
        for (int pass = 0; pass < passes; ++pass)
            for (size_t i = 0; i < s_.size(); ++i) {
                y += alpha * (white[i] - y);
                if (pass == passes - 1) {
                    const float t = static_cast<float>(static_cast<double>(i) / kRate);
                    s_[i] += amp * shape(t) * static_cast<float>(y * keep);
                }
            }
    }

    // A periodic engine: the given harmonics of `hz` (a whole number of cycles per loop), under
    // a throb of `throbHz` and depth.
    void Engine(float hz, const std::vector<Partial>& parts, float amp, float throbHz,
                float depth) {
        const SineTable& sine = Sine();
        for (size_t i = 0; i < s_.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            double v = 0;
            for (const Partial& p : parts) {
                const double cycles = hz * p.ratio * t;
                v += p.gain * sine(cycles - std::floor(cycles));
            }
            const double c = throbHz * t + 0.25;  // cosine as a quarter-turned sine
            const double throb = 1.0 - depth * 0.5 * (1.0 + sine(c - std::floor(c)));
            s_[i] += amp * static_cast<float>(v * throb);
        }
    }

    AudioClip ToClip(const std::string& name) {
        float peak = 0;
        for (float v : s_) peak = std::max(peak, std::fabs(v));
        const float k = peak > 0 ? kPeak / peak : 1.0f;
        std::vector<int16_t> pcm(s_.size());
        for (size_t i = 0; i < s_.size(); ++i)
            pcm[i] = static_cast<int16_t>(std::lround(s_[i] * k * 32767.0f));
        return AudioClip::FromInt16(name, kRate, 1, std::move(pcm));
    }

  private:
    void Add(size_t i, float v) {
        if (loop_) {
            s_[i % s_.size()] += v;
            return;
        }
        if (i >= s_.size()) s_.resize(i + 1, 0.0f);
        s_[i] += v;
    }
    bool loop_;
    std::vector<float> s_;
};

Envelope Env(float attack, float decay, float sustain, float release) {
    return Envelope{attack, decay, sustain, release};
}
// A struck sound: quick attack, falling away over the whole note.
Envelope Struck(float duration) {
    return Env(0.003f, duration, 0.0f, 0.01f);
}

AudioClip Ding1() {
    Track t(0.5f, false);
    t.Tone(0.0f, 0.5f, Note(E6), 0.5f, kBell, Struck(0.45f));
    t.Tone(0.0f, 0.35f, Note(B5) * 2, 0.12f, kPure, Struck(0.3f));
    return t.ToClip("Ding1");
}

AudioClip Ding2() {
    Track t(0.55f, false);
    t.Tone(0.0f, 0.3f, Note(C6), 0.45f, kBell, Struck(0.28f));
    t.Tone(0.07f, 0.48f, Note(G6), 0.4f, kBell, Struck(0.45f));
    return t.ToClip("Ding2");
}

AudioClip Cash() {
    // Two bright coin strikes, then a shimmer of small ones, over a short metallic rattle.
    Track t(0.75f, false);
    t.Tone(0.00f, 0.25f, Note(B5), 0.4f, kBell, Struck(0.22f));
    t.Tone(0.07f, 0.6f, Note(E6), 0.45f, kBell, Struck(0.55f));
    const float shimmer[] = {Note(C7), Note(G6) * 1.5f, Note(E6) * 2, Note(C7) * 1.2f};
    for (int i = 0; i < 4; ++i)
        t.Tone(0.14f + 0.05f * static_cast<float>(i), 0.2f, shimmer[i], 0.12f, kPure,
               Struck(0.18f));
    t.Noise(0.05f, 6000, 7, [](float s) { return s < 0.25f ? 1.0f - s / 0.25f : 0.0f; });
    return t.ToClip("CollectingCash");
}

AudioClip Win() {
    // Ta-ta-ta-taaa: a rising triad, then the held major chord.
    Track t(1.5f, false);
    const int run[] = {C5, E5, G5};
    for (int i = 0; i < 3; ++i)
        t.Tone(0.13f * static_cast<float>(i), 0.14f, Note(run[i]), 0.35f, kReed,
               Env(0.005f, 0.05f, 0.7f, 0.03f));
    for (int n : {C5, E5, G5, C6})
        t.Tone(0.39f, 1.05f, Note(n), 0.22f, kReed, Env(0.01f, 0.2f, 0.6f, 0.45f));
    t.Tone(0.39f, 1.05f, Note(C3), 0.3f, kFlute, Env(0.01f, 0.3f, 0.5f, 0.4f));
    return t.ToClip("Win");
}

AudioClip Loose() {
    // A soft falling phrase that ends on a low sigh.
    Track t(1.4f, false);
    t.Tone(0.00f, 0.32f, Note(G4), 0.3f, kFlute, Env(0.04f, 0.1f, 0.7f, 0.12f));
    t.Tone(0.30f, 0.32f, Note(E4), 0.3f, kFlute, Env(0.04f, 0.1f, 0.7f, 0.12f));
    t.Tone(0.60f, 0.8f, Note(C4), 0.3f, kFlute, Env(0.05f, 0.2f, 0.6f, 0.5f), Note(C4) * 0.94f);
    return t.ToClip("Loose");
}

AudioClip FillMilk() {
    // Poured liquid: a gently swelling rush of soft noise with bubbles rising through it.
    Track t(2.0f, true);
    t.Noise(0.35f, 900, 11,
            [](float s) { return 0.8f + 0.2f * std::sin(static_cast<float>(kTwoPi) * s); });
    t.Noise(0.12f, 2500, 12, [](float) { return 1.0f; });
    const float at[] = {0.05f, 0.31f, 0.47f, 0.72f, 0.96f, 1.18f, 1.37f, 1.61f, 1.83f};
    const float from[] = {380, 450, 330, 520, 400, 360, 480, 420, 350};
    for (int i = 0; i < 9; ++i)
        t.Tone(at[i], 0.07f, from[i], 0.18f, kPure, Env(0.005f, 0.0f, 1.0f, 0.04f), from[i] * 1.9f);
    return t.ToClip("FillMilk");
}

AudioClip MixCheese() {
    // A churning machine: a low motor with a slow slosh of thick curd over it.
    Track t(2.0f, true);
    t.Engine(60, kReed, 0.25f, 3, 0.4f);
    t.Noise(0.3f, 500, 21, [](float s) {
        return 0.5f + 0.5f * std::sin(static_cast<float>(kTwoPi) * 2 * s) *
                          std::sin(static_cast<float>(kTwoPi) * 2 * s);
    });
    return t.ToClip("MixCheese");
}

AudioClip DeliveryTruck() {
    // A smooth van engine: 52 Hz with its harmonics, a quick flutter and some road noise.
    Track t(1.0f, true);
    t.Engine(52, {{1, 1}, {2, 0.6f}, {3, 0.35f}, {4, 0.2f}, {6, 0.08f}}, 0.35f, 20, 0.25f);
    t.Noise(0.12f, 700, 31, [](float) { return 1.0f; });
    return t.ToClip("DeliveryTruck");
}

AudioClip TractorWorking() {
    // A slow diesel: a deep chug eight times a second, rough and rattling.
    Track t(1.0f, true);
    t.Engine(36, {{1, 1}, {2, 0.7f}, {3, 0.5f}, {4, 0.35f}, {5, 0.2f}, {7, 0.1f}}, 0.35f, 8, 0.6f);
    t.Noise(0.18f, 1200, 41, [](float s) {
        const float c = 0.5f + 0.5f * std::cos(static_cast<float>(kTwoPi) * 8 * s);
        return 0.3f + 0.7f * c * c;
    });
    return t.ToClip("TractorWorking");
}

AudioClip UpgradeAndUnlock() {
    // A rising sparkle: a quick major arpeggio up two octaves and a bright glide on top.
    Track t(1.0f, false);
    const int run[] = {C5, E5, G5, C6, E6};
    for (int i = 0; i < 5; ++i)
        t.Tone(0.06f * static_cast<float>(i), 0.5f, Note(run[i]), 0.25f, kBell, Struck(0.45f));
    t.Tone(0.3f, 0.6f, Note(G6), 0.12f, kPure, Env(0.02f, 0.1f, 0.5f, 0.4f), Note(C7));
    return t.ToClip("UpgradeAndUnlock");
}

AudioClip Pop() {
    Track t(0.16f, false);
    t.Tone(0.0f, 0.15f, 620, 0.6f, kPure, Env(0.002f, 0.12f, 0.0f, 0.02f), 180);
    t.Noise(0.08f, 3000, 51, [](float s) { return s < 0.02f ? 1.0f : 0.0f; });
    return t.ToClip("Pop");
}

AudioClip Birds() {
    // Two birds: quick up-and-down chirps from one, a slower two-note call from the other.
    Track t(3.2f, false);
    const float chirps[] = {0.1f, 0.22f, 0.34f, 1.5f, 1.6f, 1.7f, 1.8f, 2.6f, 2.7f};
    for (float c : chirps) {
        t.Tone(c, 0.05f, 2800, 0.25f, kPure, Env(0.005f, 0.0f, 1.0f, 0.02f), 4200);
        t.Tone(c + 0.05f, 0.04f, 4200, 0.2f, kPure, Env(0.003f, 0.0f, 1.0f, 0.02f), 3000);
    }
    for (float c : {0.8f, 2.1f}) {
        t.Tone(c, 0.16f, 2200, 0.2f, kFlute, Env(0.02f, 0.0f, 1.0f, 0.05f), 2350);
        t.Tone(c + 0.2f, 0.22f, 1760, 0.2f, kFlute, Env(0.02f, 0.0f, 1.0f, 0.08f), 1700);
    }
    return t.ToClip("Birds");
}

// 120 beats a minute: half a second a beat; 16 beats a loop.
constexpr float kBeat = 0.5f;

AudioClip FarmMusic() {
    // A gentle country tune in C: plucked bass on the beats, chords on the off-beats, a flute
    // melody over C, F, G, C.
    Track t(16 * kBeat, true);
    const int roots[] = {C3, F3, G3, C3};
    const int chords[][3] = {{E4, G4, C5}, {F4, A4, C5}, {D4, G4, B4}, {E4, G4, C5}};
    for (int bar = 0; bar < 4; ++bar) {
        const float at = static_cast<float>(bar) * 4 * kBeat;
        for (int beat = 0; beat < 4; ++beat) {
            const float b = at + static_cast<float>(beat) * kBeat;
            const int bass = beat % 2 == 0 ? roots[bar] : roots[bar] + 7;
            t.Tone(b, 0.45f, Note(bass), 0.45f, kPluck, Env(0.004f, 0.35f, 0.2f, 0.08f));
            for (int n : chords[bar])
                t.Tone(b + kBeat / 2, 0.2f, Note(n), 0.1f, kPluck, Env(0.004f, 0.15f, 0.2f, 0.04f));
        }
    }
    struct M {
        float beat, beats;
        int note;
    };
    const M melody[] = {{0, 1, E5},  {1, 1, G5},  {2, 1.5f, A5},  {3.5f, 0.5f, G5},  {4, 1, A5},
                        {5, 1, C6},  {6, 2, A5},  {8, 1, G5},     {9, 1, E5},        {10, 1, D5},
                        {11, 1, G5}, {12, 1, E5}, {13, 0.5f, D5}, {13.5f, 0.5f, E5}, {14, 2, C5}};
    for (const M& m : melody)
        t.Tone(m.beat * kBeat, m.beats * kBeat, Note(m.note), 0.3f, kFlute,
               Env(0.03f, 0.1f, 0.75f, 0.1f));
    return t.ToClip("FarmMusic");
}

AudioClip LevelMusic() {
    // A busier tune in A minor for the levels: walking eighth-note bass, a staccato reed riff.
    Track t(16 * kBeat, true);
    const int roots[] = {A3 - 12, F3 - 12, G3 - 12, E3 - 12};
    for (int bar = 0; bar < 4; ++bar)
        for (int e = 0; e < 8; ++e) {
            const float at = static_cast<float>(bar * 8 + e) * kBeat / 2;
            const int n = roots[bar] + (e % 4 == 3 ? 7 : 0) + (e % 2 == 1 ? 12 : 0);
            t.Tone(at, 0.22f, Note(n), 0.4f, kPluck, Env(0.003f, 0.15f, 0.3f, 0.05f));
        }
    const int riff[] = {A4, C5, E5, C5, A4, E5, D5, C5};
    const int lift[] = {0, -4, -2, -5};  // follows the chords: Am F G E
    for (int bar = 0; bar < 4; ++bar)
        for (int i = 0; i < 8; ++i) {
            if (i == 7 && bar % 2 == 1) continue;
            const float at = static_cast<float>(bar * 8 + i) * kBeat / 2;
            t.Tone(at, 0.18f, Note(riff[i] + lift[bar]), 0.18f, kReed,
                   Env(0.005f, 0.08f, 0.4f, 0.05f));
        }
    // A soft tick on every beat keeps the pace.
    t.Noise(0.1f, 5000, 61, [](float s) {
        const float in = std::fmod(s, kBeat);
        return in < 0.03f ? 1.0f - in / 0.03f : 0.0f;
    });
    return t.ToClip("LevelMusic");
}

struct Recipe {
    SoundSpec spec;
    AudioClip (*make)();
};
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {{"CollectingCash", false, false, 0.8f}, Cash},
        {{"Ding1", false, false, 0.7f}, Ding1},
        {{"Ding2", false, false, 0.7f}, Ding2},
        {{"Win", false, false, 0.8f}, Win},
        {{"Loose", false, false, 0.7f}, Loose},
        {{"FillMilk", false, true, 0.6f}, FillMilk},
        {{"MixCheese", false, true, 0.6f}, MixCheese},
        {{"DeliveryTruck", false, true, 0.5f}, DeliveryTruck},
        {{"TractorWorking", false, true, 0.45f}, TractorWorking},
        {{"UpgradeAndUnlock", false, false, 0.8f}, UpgradeAndUnlock},
        {{"Pop", false, false, 0.6f}, Pop},
        {{"Birds", false, false, 0.35f}, Birds},
        {{"FarmMusic", true, true, 0.4f}, FarmMusic},
        {{"LevelMusic", true, true, 0.35f}, LevelMusic},
    };
    return recipes;
}
}  // namespace

const std::vector<SoundSpec>& SoundSetSpecs() {
    static const std::vector<SoundSpec> specs = [] {
        std::vector<SoundSpec> out;
        for (const Recipe& r : Recipes()) out.push_back(r.spec);
        return out;
    }();
    return specs;
}

AudioClipHandle SoundClip(const std::string& name) {
    if (AudioClipHandle h = AudioClips::Find(name)) return h;
    // Synthesised the first time it is played (or by MakeSoundsInTurn), not at start-up.
    for (const Recipe& r : Recipes())
        if (name == r.spec.name) return AudioClips::AddMade(name, r.make);
    return {};
}

namespace {
// Synthesises the sound set's clips nobody has played yet, one a frame from the fifth frame on:
// the first farm frame (the second frame) makes only what it plays, and a level finds every clip
// made.
class MakeSoundsInTurn : public platform::Component {
  protected:
    void OnUpdate() override {
        if (++frames_ < 5) return;
        for (const SoundSpec& s : SoundSetSpecs()) {
            const AudioClipHandle h = AudioClips::Find(s.name);
            if (AudioClips::Unmade(h)) {
                AudioClips::Make(h);
                return;
            }
        }
        SetEnabled(false);
    }

  private:
    int frames_ = 0;
};
}  // namespace

size_t SoundSetBytes() {
    size_t bytes = 0;
    for (const SoundSpec& s : SoundSetSpecs())
        if (AudioClip* c = SoundClip(s.name).get()) bytes += c->pcm16.size() * sizeof(int16_t);
    return bytes;
}

AudioManager* EnsureAudioManager() {
    platform::Runtime& rt = platform::Runtime::Get();
    if (AudioManager* kept = rt.FindComponent<AudioManager>(true)) return kept;
    platform::SceneObject* object = rt.CreateObject("AudioManager");
    auto* registry = object->AddComponent<AudioManager>();
    // The player's stored music, sound and other choices, applied as the registry is made.
    object->AddComponent<ApplyStoredChoices>();
    object->AddComponent<MakeSoundsInTurn>();
    // The farm's music and birds are what the first farm frame plays: made meanwhile on workers,
    // off that frame's path.
    AudioClips::MakeAhead(SoundClip("FarmMusic"));
    AudioClips::MakeAhead(SoundClip("Birds"));
    for (const SoundSpec& s : SoundSetSpecs()) {
        Audio a;
        a.nameID = s.name;
        a.clip = SoundClip(s.name);
        a.volume = s.volume;
        a.loop = s.loop;
        // The musics keep their voices when a device runs short of them.
        a.hasPriority = s.music;
        (s.music ? registry->_musics : registry->_sounds).push_back(std::move(a));
    }
    return registry;
}

void ConfigureSceneAudio(SceneAudio* director) {
    director->AmbientMusicIDs = {"LevelMusic"};
}

void ConfigureSceneAudio(HomeAudio* director) {
    director->AmbientMusicIDs = {"FarmMusic"};
    director->RepeatedAudios = {"Birds"};
    director->secondsToRepeat = 20;
    director->DeliveryAudioNameID = "DeliveryTruck";
    // The truck's sound goes with the level the truck leaves for (the level table's).
    for (const LevelRow& level : Levels())
        if (std::string_view(level.playedAt) == kDeliveryTruck)
            director->DeliveryLevelID = std::to_string(level.number);
    director->UpgradeAndUnlockAudioNameID = "UpgradeAndUnlock";
}

void ConfigureSceneAudio(HarvestAudio* director) {
    director->AmbientMusicIDs = {"LevelMusic"};
    director->HitAudioNameID = "Ding2";
}

void ConfigureSceneAudio(PlantAudio* director) {
    director->AmbientMusicIDs = {"LevelMusic"};
    director->HitAudioNameID = "Pop";
}

}  // namespace content
