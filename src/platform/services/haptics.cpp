/*
 * Turns a haptic type into its name or its vibration timings, and routes each play request to the
 * service currently held in one process-wide slot. Current fills the slot on demand, and Use swaps
 * what it holds. Play is the shared front door: it checks the type, then the on/off switch, and
 * only then hands over to the back end's PlayPattern, so back ends need not test the switch
 * themselves.
 */
#include "platform/services/haptics.h"

#include <string>

#include "platform/check.h"

namespace platform {
namespace {
// A function-local static is built on the first call, so the slot is usable even from another
// file's static initialiser.
std::shared_ptr<HapticService>& CurrentSlot() {
    static std::shared_ptr<HapticService> current;
    return current;
}
}  // namespace

const char* HapticTypeName(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return "selection";
        case HapticType::Success:
            return "success";
        case HapticType::Warning:
            return "warning";
        case HapticType::Failure:
            return "failure";
        case HapticType::LightImpact:
            return "light impact";
        case HapticType::MediumImpact:
            return "medium impact";
        case HapticType::HeavyImpact:
            return "heavy impact";
        case HapticType::RigidImpact:
            return "rigid impact";
        case HapticType::SoftImpact:
            return "soft impact";
    }
    // Reached only by a value outside the enum, which is then treated as a selection.
    return "selection";
}

const std::vector<int>& VibrationPattern(HapticType type) {
    // Short taps for impacts (stronger = longer), two or three beats for notifications.
    static const std::vector<int> kSelection{8};
    static const std::vector<int> kSuccess{20, 60, 40};
    static const std::vector<int> kWarning{40, 80, 40};
    // Reads as 50 on, 60 off, 50 on, 60 off, 80 on: 300 ms in total. An odd count makes a pattern
    // end on a vibration.
    static const std::vector<int> kFailure{50, 60, 50, 60, 80};
    static const std::vector<int> kLight{12};
    static const std::vector<int> kMedium{25};
    static const std::vector<int> kHeavy{45};
    static const std::vector<int> kRigid{15};
    static const std::vector<int> kSoft{35};
    switch (type) {
        case HapticType::Selection:
            return kSelection;
        case HapticType::Success:
            return kSuccess;
        case HapticType::Warning:
            return kWarning;
        case HapticType::Failure:
            return kFailure;
        case HapticType::LightImpact:
            return kLight;
        case HapticType::MediumImpact:
            return kMedium;
        case HapticType::HeavyImpact:
            return kHeavy;
        case HapticType::RigidImpact:
            return kRigid;
        case HapticType::SoftImpact:
            return kSoft;
    }
    return kSelection;
}

std::shared_ptr<HapticService> HapticService::Current() {
    std::shared_ptr<HapticService>& slot = CurrentSlot();
    if (!slot) slot = std::make_shared<HeadlessHaptics>();
    return slot;
}

void HapticService::Use(std::shared_ptr<HapticService> service) {
    // Releases only the slot's reference; a caller still holding the old service keeps it alive.
    CurrentSlot() = std::move(service);
}

void HapticService::Play(HapticType type, const HapticOptions& options) {
    PLATFORM_DEBUG_CHECK(
        type >= HapticType::Selection && type <= HapticType::SoftImpact,
        "haptics: Play of pattern " + std::to_string(static_cast<int>(type)) + ": no such pattern");
    // Tested after the type check, so a bad type can be reported even while haptics are off.
    if (!active_) return;
    PlayPattern(type, options);
}

}  // namespace platform
