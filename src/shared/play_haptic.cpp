/*
 * Plays one haptic pattern on the haptics service's current instance, with both options set here
 * so that callers choose nothing but the pattern.
 */
#include "shared/play_haptic.h"

void PlayHaptic(platform::HapticType type) {
    platform::HapticOptions options;
    options.vibrateWithoutPatterns = false;
    options.rumbleOnControllers = true;
    platform::HapticService::Current()->Play(type, options);
}
