// libFuzzer target for the save reader: any bytes must give a graph or an error with an offset
// inside the input, never a crash, a hang or an unbounded allocation. A graph that reads must
// write, and what it writes must read again; the save mapping runs on every graph that reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/save/save_graph.h"
#include "platform/serial/nrbf_reader.h"
#include "platform/serial/nrbf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto graph = platform::nrbf::Read(std::span<const uint8_t>(data, size));
    if (!graph) {
        int64_t at = graph.error().offset;
        if (at < -1 || at > static_cast<int64_t>(size) || graph.error().message.empty()) abort();
        return 0;
    }
    auto bytes = platform::nrbf::Write(graph.value());
    if (!bytes) abort();
    if (!platform::nrbf::Read(bytes.value())) abort();
    savefile::Loaded loaded = savefile::FromGraph(graph.value());
    if (loaded) {
        // A loadable save writes and loads again.
        savefile::Loaded again = savefile::Decode(savefile::Encode(*loaded.data));
        if (!again) abort();
    }
    return 0;
}
