#include "core/save/persistent_data.h"

#include <climits>
#include <cmath>

#include "core/save/save_graph.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/serial/nrbf_reader.h"

std::shared_ptr<GameData> PersistentData::InitialData;
bool PersistentData::isDataLoaded = false;

namespace {
std::string& StoredPath() {
    static std::string path;
    return path;
}

savefile::FileWriter*& Writer() {
    static savefile::FileWriter* writer = nullptr;
    return writer;
}

// The largest whole number not above `v`, held to the 32-bit range (NaN counts as 0).
int FloorToInt(float v) {
    if (std::isnan(v)) return 0;
    double f = std::floor(static_cast<double>(v));
    if (f >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (f <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(f);
}

constexpr const char* kNoData = "No data exists, using default parameters in project";
}  // namespace

const std::string& PersistentData::DataPath() {
    if (StoredPath().empty()) StoredPath() = platform::DataFolder::File("save.dat");
    return StoredPath();
}

void PersistentData::LoadData() {
    platform::Log::Info(platform::DataFolder::Path());
    std::vector<uint8_t> bytes;
    std::string error;
    auto status =
        savefile::ReadWholeFile(DataPath(), platform::nrbf::Limits{}.maxInputBytes, &bytes, &error);
    if (status != savefile::ReadStatus::Ok) {
        platform::Log::Warning(kNoData);
        return;
    }
    savefile::Loaded loaded = savefile::Decode(bytes);
    if (!loaded) {
        platform::Log::Warning(kNoData);
        return;
    }
    InitialData = std::move(loaded.data);
    isDataLoaded = true;
}

bool PersistentData::SaveData(GameProgressData gameProgress, int coins, HourMinSec reward24h) {
    if (!gameProgress.buildings) {
        platform::Log::Error("save: there is no building list to save; " + DataPath() +
                             " is left as it was");
        return false;
    }
    gameProgress.CorrectData();
    auto data = std::make_shared<GameData>(
        std::make_shared<GameProgressData>(std::move(gameProgress)), coins,
        FloorToInt(reward24h.hour), FloorToInt(reward24h.mins), FloorToInt(reward24h.secs));
    InitialData = data;

    std::vector<uint8_t> bytes;
    bytes.reserve(4096);
    platform::nrbf::Error encodeError;
    if (!savefile::Encode(*data, bytes, &encodeError)) {
        platform::Log::Error("save: cannot encode the progress: " + encodeError.Describe());
        return false;
    }
    savefile::FileWriter& writer = Writer() ? *Writer() : savefile::SystemFileWriter();
    std::string error;
    if (!savefile::WriteFileAtomically(writer, DataPath(), bytes, &error)) {
        platform::Log::Error("save: cannot write " + DataPath() + " (" + error +
                             "); the previous save is kept");
        return false;
    }
    return true;
}

void PersistentData::SetFileWriter(savefile::FileWriter* writer) {
    Writer() = writer;
}

void PersistentData::ResetForTests() {
    StoredPath().clear();
    InitialData.reset();
    isDataLoaded = false;
    Writer() = nullptr;
}
