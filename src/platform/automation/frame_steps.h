// Where the scripted clock gets each frame's length. The headless runner, random play and the
// tests hand every frame's step (seconds, before the time scale) to Runtime::Frame; a source
// decides what that step is:
//
//   FixedSteps(hz)                 every frame lasts 1/hz s (the default: 60 Hz)
//   JitteredSteps(hz, jitter, s)   1/hz ± up to `jitter` s, with now and then a long frame of up
//                                  to kLongestStep, as a busy phone draws; fixed by the seed `s`
//
// A source that replays a recording (its steps as they were measured) fits the same interface:
// Next() returns the recorded steps in order and, once they run out, nominal().
//
// The contract every source keeps:
// - Next() is called exactly once per frame, in frame order, just before that frame runs; the
//   caller may read it before it applies the frame's touches (a stroke places the finger where
//   it is at the end of the frame).
// - Every step lies in [kShortestStep, kLongestStep]: the window and the browser never hand the
//   game a longer frame than kLongestStep either (a longer stall is not played out).
// - nominal() is the typical step (1/hz). Scripts measure their seconds in frame time, never by
//   counting nominal steps; nominal() only sets the tolerance for "this much time has passed".
// - The sequence depends on the constructor's arguments alone: the same arguments give the same
//   steps on every machine and in every build (no standard distribution, no global generator: the
//   game's shared random generator is not touched, so the game's own draws do not move).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform::automation {

class FrameSteps {
  public:
    static constexpr float kLongestStep = 0.1f;     // seconds; the frame cap of every build
    static constexpr float kShortestStep = 0.001f;  // seconds
    static constexpr float kDefaultHz = 60.0f;

    virtual ~FrameSteps() = default;
    // The next frame's step in seconds.
    virtual float Next() = 0;
    // The typical step in seconds.
    virtual float nominal() const = 0;
    // For transcripts and messages: "60 Hz", "60 Hz, jitter 0.004 s".
    virtual std::string Describe() const = 0;
};

class FixedSteps final : public FrameSteps {
  public:
    explicit FixedSteps(float hz = kDefaultHz);
    float Next() override { return step_; }
    float nominal() const override { return step_; }
    std::string Describe() const override;

  private:
    float hz_;
    float step_;
};

// Steps of 1/hz + u × jitter, u uniform in [−1, 1]; in one frame of kLongFrameEvery (on average)
// a long frame instead, uniform between two nominal steps and kLongestStep. Every step is clamped
// to [kShortestStep, kLongestStep].
class JitteredSteps final : public FrameSteps {
  public:
    static constexpr uint32_t kLongFrameEvery = 120;  // frames, on average (2 s at 60 Hz)

    JitteredSteps(float hz, float jitter, uint32_t seed);
    float Next() override;
    float nominal() const override { return step_; }
    std::string Describe() const override;

  private:
    uint32_t Draw();  // the next 32 random bits
    float Unit();     // uniform in [0, 1), 24 bits

    float hz_, step_, jitter_;
    uint32_t state_[4];  // xoshiro128** state, seeded by splitmix32 from the seed
};

// The source for the command-line options: fixed when `jitter` is 0, jittered otherwise.
std::unique_ptr<FrameSteps> MakeFrameSteps(float hz, float jitter, uint32_t seed);

}  // namespace platform::automation
