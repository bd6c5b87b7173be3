// libFuzzer target for the save reader: any bytes must give a graph or an error with an offset
// inside the input, never a crash, a hang or an unbounded allocation. A graph that reads must
// write, and what it writes must read again; the save mapping runs on every graph that reads.
// Decoding the bytes straight to records (the save's own classes recognised by their bytes) must
// decide as reading and mapping do: the same records or the same message at the same byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/save/save_graph.h"
#include "platform/serial/nrbf_reader.h"
#include "platform/serial/nrbf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);
    savefile::Loaded direct = savefile::Decode(input);
    auto graph = platform::nrbf::Read(input);
    if (!graph) {
        int64_t at = graph.error().offset;
        if (at < -1 || at > static_cast<int64_t>(size) || graph.error().message.empty()) abort();
        if (direct || direct.error.Describe() != graph.error().Describe()) abort();
        return 0;
    }
    auto bytes = platform::nrbf::Write(graph.value());
    if (!bytes) abort();
    if (!platform::nrbf::Read(bytes.value())) abort();
    savefile::Loaded loaded = savefile::FromGraph(graph.value());
    if (bool(direct) != bool(loaded)) abort();
    if (!loaded && direct.error.Describe() != loaded.error.Describe()) abort();
    if (loaded && savefile::Encode(*direct.data) != savefile::Encode(*loaded.data)) abort();
    if (loaded) {
        // A loadable save writes and loads again.
        savefile::Loaded again = savefile::Decode(savefile::Encode(*loaded.data));
        if (!again) abort();
    }
    return 0;
}
