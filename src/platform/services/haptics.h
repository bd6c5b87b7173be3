// Haptic feedback: named patterns played through a device back end, behind one process-wide
// on/off switch. The headless back end records what would have played; the browser build plays
// the same patterns through the page's vibration call (VibrationPattern gives the timings).
// Game thread only.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

// "selection", "success", "warning", "failure", "light impact", ...
const char* HapticTypeName(HapticType type);

// The pattern of a type as alternating vibrate / pause durations in milliseconds, starting with a
// vibration: what a device without native patterns plays.
const std::vector<int>& VibrationPattern(HapticType type);

struct HapticOptions {
    // Play a plain vibration where the device has no patterns (the game asks for none).
    bool vibrateWithoutPatterns = false;
    // Also rumble every connected game controller.
    bool rumbleOnControllers = true;
};

class HapticService {
  public:
    virtual ~HapticService() = default;

    // The service the game plays through; made on first use (the headless recorder until a build
    // installs its own).
    static std::shared_ptr<HapticService> Current();
    // Replaces it (null: a fresh headless recorder on next use). The on/off switch is kept.
    static void Use(std::shared_ptr<HapticService> service);

    // The global switch, on at launch and kept for the app run (a runtime reset leaves it as it
    // is: tests that turn it off turn it back on). While off nothing plays.
    static void SetHapticsActive(bool active) { active_ = active; }
    static bool hapticsActive() { return active_; }

    void Play(HapticType type, const HapticOptions& options = HapticOptions());

  protected:
    virtual void PlayPattern(HapticType type, const HapticOptions& options) = 0;

  private:
    static inline bool active_ = true;
};

// Records what would play (tests, and the headless runner): the latest plays, oldest first. A
// headless session may run for hours, so the record has a fixed room: when it is full the older
// half is dropped in place, and playing never allocates.
class HeadlessHaptics : public HapticService {
  public:
    static constexpr size_t kKept = 4096;  // plays the record holds at most
    HeadlessHaptics() { played_.reserve(kKept); }
    struct Played {
        HapticType type;
        HapticOptions options;
    };
    const std::vector<Played>& played() const { return played_; }
    void Clear() { played_.clear(); }

  protected:
    void PlayPattern(HapticType type, const HapticOptions& options) override {
        if (played_.size() >= kKept)
            played_.erase(played_.begin(), played_.begin() + static_cast<long>(kKept / 2));
        played_.push_back({type, options});
    }

  private:
    std::vector<Played> played_;
};

}  // namespace platform
