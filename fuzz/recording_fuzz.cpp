// libFuzzer target: the recording reader never crashes, hangs or misreads on any bytes, and what
// it accepts writes back to text that reads again to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/automation/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using platform::automation::Recording;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Recording r;
    std::string error;
    if (!platform::automation::ReadRecording(text, r, error)) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    Recording again;
    if (!platform::automation::ReadRecording(platform::automation::WriteRecording(r), again, error))
        std::abort();
    if (again.events.size() != r.events.size() || again.files != r.files || again.seed != r.seed)
        std::abort();
    return 0;
}
