// The save a progress change costs: the fresh farm's store written to the data folder the way
// the end of a frame writes it (normalise, encode, temporary file, flush to storage, rename).
// With the flush to storage and without (a writer that skips fsync), to show what the disk adds.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "../tests/peer/save_graphs.h"
#include "core/coins/coin_balance.h"
#include "core/save/game_progress.h"
#include "core/save/persistent_data.h"
#include "platform/atomic_file.h"
#include "platform/data_folder.h"
#include "platform/runtime.h"

namespace {

// The real file system, except that Flush does not wait for the storage device.
class NoSyncWriter : public platform::FileWriter {
  public:
    bool Open(const std::string& path) override { return real_.Open(path); }
    bool Write(const uint8_t* data, size_t size) override { return real_.Write(data, size); }
    bool Flush() override { return true; }
    bool Close() override { return real_.Close(); }
    bool Rename(const std::string& from, const std::string& to) override {
        return real_.Rename(from, to);
    }
    bool Remove(const std::string& path) override { return real_.Remove(path); }
    std::string LastError() const override { return real_.LastError(); }

  private:
    platform::FileWriter& real_ = platform::SystemFileWriter();
};

void SaveOnChange(benchmark::State& state, bool sync) {
    char pattern[] = "/tmp/farmstead-save-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    platform::Runtime::Reset();
    platform::DataFolder::SetPath(pattern);
    NoSyncWriter noSync;
    if (!sync) PersistentData::SetFileWriter(&noSync);
    auto data = save_graphs::Build("fresh_farm");
    GameProgress::LoadBuildingsAndVehiclesData(data->gameProgressData->buildings,
                                               data->gameProgressData->vehicles);
    GameProgress::LoadTutorialData(data->gameProgressData->tutorialData);
    for (auto _ : state) {
        CoinManager::AddCoins(1);  // a change, as a reward would make
        GameProgress::SaveIfChanged();
    }
    if (GameProgress::SavesWritten() != static_cast<int>(state.iterations()))
        state.SkipWithError("a save failed");
    platform::Runtime::Reset();
    std::filesystem::remove_all(pattern);
}

}  // namespace

BENCHMARK_CAPTURE(SaveOnChange, flushed_to_storage, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SaveOnChange, without_flush, false)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
