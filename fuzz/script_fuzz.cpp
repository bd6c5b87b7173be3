// libFuzzer target for the automation script parser: any text must parse into known commands or
// give "line N: reason" for a line that exists, never crash or hang. A script that parses says
// the same when its steps are written out again one a line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/automation/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto parsed = platform::automation::ParseScript(text);
    if (!parsed.ok()) {
        if (parsed.error.rfind("line ", 0) != 0 || !parsed.steps.empty()) abort();
        return 0;
    }
    std::string again;
    for (const auto& step : parsed.steps) {
        if (step.line < 1 || step.command.empty()) abort();
        again += step.command;
        for (const auto& arg : step.args) again += " " + arg;
        again += "\n";
    }
    auto reparsed = platform::automation::ParseScript(again);
    if (!reparsed.ok() || reparsed.steps.size() != parsed.steps.size()) abort();
    for (size_t i = 0; i < parsed.steps.size(); ++i)
        if (reparsed.steps[i].command != parsed.steps[i].command ||
            reparsed.steps[i].args != parsed.steps[i].args)
            abort();
    return 0;
}
