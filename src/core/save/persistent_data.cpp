#include "core/save/persistent_data.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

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

// The reason of the last failed write that was reported; empty after a successful one.
std::string& ReportedWriteError() {
    static std::string error;
    return error;
}

// The file at `path` is there but cannot be used. The game goes on with start values and its
// first save replaces the file, so a copy is kept beside it under a name that says so
// ("save.dat.unreadable", then ".1", ".2" ... : an earlier copy is never overwritten; the same
// bytes already kept are not copied again). Empty files hold nothing to recover.
void KeepUnreadable(const std::string& path, const std::vector<uint8_t>* bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size == 0) return;
    std::string kept;
    for (int n = 0; n < 1000; ++n) {
        std::string candidate = path + ".unreadable" + (n ? "." + std::to_string(n) : "");
        if (!fs::exists(candidate, ec)) {
            kept = std::move(candidate);
            break;
        }
        if (bytes && fs::file_size(candidate, ec) == bytes->size()) {
            std::ifstream in(candidate, std::ios::binary);
            std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
            if (old == *bytes) {
                platform::Log::Warning("save: " + path + " cannot be read; a copy is kept at " +
                                       candidate);
                return;
            }
        }
    }
    if (kept.empty() || !fs::copy_file(path, kept, ec)) {
        platform::Log::Error("save: " + path + " cannot be read and no copy could be kept" +
                             (ec ? " (" + ec.message() + ")" : std::string()) +
                             "; the next save replaces it");
        return;
    }
    platform::Log::Warning("save: " + path + " cannot be read; a copy is kept at " + kept);
}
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
        if (status != savefile::ReadStatus::Missing) KeepUnreadable(DataPath(), nullptr);
        return;
    }
    savefile::Loaded loaded = savefile::Decode(bytes);
    if (!loaded) {
        platform::Log::Warning(kNoData);
        KeepUnreadable(DataPath(), &bytes);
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
        // Said once per reason: a data folder that cannot be written fails the same way on
        // every pause.
        if (error != ReportedWriteError()) {
            platform::Log::Error("save: cannot write " + DataPath() + " (" + error +
                                 "); the previous save is kept. Progress lives on in memory; "
                                 "further saves failing the same way are not reported again");
            ReportedWriteError() = error;
        }
        return false;
    }
    ReportedWriteError().clear();
    platform::DataFolder::NoteWritten();
    return true;
}

void PersistentData::SetFileWriter(savefile::FileWriter* writer) {
    Writer() = writer;
    ReportedWriteError().clear();  // another file system: its first failure is news
}

void PersistentData::ResetForTests() {
    StoredPath().clear();
    InitialData.reset();
    isDataLoaded = false;
    Writer() = nullptr;
    ReportedWriteError().clear();
}
