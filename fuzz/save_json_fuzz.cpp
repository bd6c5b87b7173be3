// libFuzzer target for the save tool's JSON input (`farmstead save make`): any text must give a
// save or a message, never crash or hang. A save made from JSON writes, reads back, and shows as
// the same JSON that the save made from it shows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/save/save_graph.h"
#include "core/save/save_json.h"
#include "platform/json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::json::Value json;
    platform::json::ParseError parseError;
    if (!platform::json::Parse(text, &json, &parseError)) {
        if (parseError.Describe().empty()) abort();
        return 0;
    }
    std::string error;
    auto save = savefile::FromJson(json, &error);
    if (!save) {
        if (error.empty()) abort();
        return 0;
    }
    std::string shown = platform::json::Write(savefile::ToJson(*save));
    savefile::Loaded loaded = savefile::Decode(savefile::Encode(*save));
    if (!loaded) abort();
    if (platform::json::Write(savefile::ToJson(*loaded.data)) != shown) abort();
    // What `save show` prints is JSON that `save make` takes again.
    platform::json::Value reread;
    if (!platform::json::Parse(shown, &reread, &parseError)) abort();
    std::string error2;
    if (!savefile::FromJson(reread, &error2)) abort();
    return 0;
}
