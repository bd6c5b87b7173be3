#include "core/save/persistent_data.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <vector>

#include "core/save/save_graph.h"
#include "core/save/saved_values.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/serial/nrbf_reader.h"
#include "platform/static_reset.h"

std::shared_ptr<GameData> PersistentData::InitialData;
bool PersistentData::isDataLoaded = false;

namespace {
std::string& StoredPath() {
    static std::string path;
    return path;
}

platform::FileWriter*& Writer() {
    static platform::FileWriter* writer = nullptr;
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

// Set when the player's file could neither be read nor kept aside: saving would write a new game
// over it, so nothing is saved while it is set. Holds the reason for the log.
std::string& Guarded() {
    static std::string reason;
    return reason;
}

platform::ReadFileFn& Reader() {
    static platform::ReadFileFn reader = nullptr;
    return reader;
}

platform::ReadStatus Read(const std::string& path, size_t maxBytes, std::vector<uint8_t>* out,
                          std::string* error) {
    return (Reader() ? Reader() : &platform::ReadWholeFile)(path, maxBytes, out, error);
}

platform::FileWriter& ActiveWriter() {
    return Writer() ? *Writer() : platform::SystemFileWriter();
}

// The largest unusable file kept aside by copying; a larger one is copied by the file system.
constexpr size_t kCopyLimit = size_t{64} << 20;

// The file at `path` is there but cannot be used. The game goes on with start values and its
// first save replaces the file, so a copy is kept beside it under a name that says so
// ("save.dat.unreadable", then ".1", ".2" ... : an earlier copy is never overwritten; the same
// bytes already kept are not copied again). Empty files hold nothing to recover. False, with
// the reason in `why`, when the file holds something and no copy could be made (it cannot be
// read, or the folder takes no copy); `quiet` leaves the log to the caller.
bool KeepUnreadable(const std::string& path, std::string* why, bool quiet = false) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec == std::errc::no_such_file_or_directory) return true;  // gone: nothing to lose
    if (ec) {
        if (why) *why = ec.message();
        return false;
    }
    if (size == 0) return true;
    std::vector<uint8_t> bytes;
    std::string error;
    const auto status = Read(path, kCopyLimit, &bytes, &error);
    const bool large = status == platform::ReadStatus::TooLarge;
    if (status != platform::ReadStatus::Ok && !large) {
        if (why) *why = error;
        return false;
    }
    std::string kept;
    for (int n = 0; n < 1000; ++n) {
        std::string candidate = path + ".unreadable" + (n ? "." + std::to_string(n) : "");
        if (!fs::exists(candidate, ec)) {
            kept = std::move(candidate);
            break;
        }
        std::vector<uint8_t> old;
        if (!large && fs::file_size(candidate, ec) == bytes.size() &&
            Read(candidate, kCopyLimit, &old, nullptr) == platform::ReadStatus::Ok &&
            old == bytes) {
            if (!quiet)
                platform::Log::Warning("save: " + path + " cannot be read; a copy is kept at " +
                                       candidate);
            return true;
        }
    }
    bool copied = false;
    if (kept.empty())
        error = "no free name for a copy";
    else if (large)
        copied = fs::copy_file(path, kept, ec) || (fs::remove(kept, ec), false);
    else
        copied = platform::WriteFileAtomically(ActiveWriter(), kept, bytes, &error);
    if (!copied) {
        if (why) *why = large && ec ? ec.message() : error;
        return false;
    }
    if (!quiet)
        platform::Log::Warning("save: " + path + " cannot be read; a copy is kept at " + kept);
    return true;
}

// The load found a file it could not use and could not keep: the game plays from the start
// values and writes nothing over it. Said once.
void Guard(const std::string& path, const std::string& why) {
    Guarded() = why.empty() ? "unknown error" : why;
    platform::Log::Error("save: " + path + " cannot be read and no copy could be kept (" +
                         Guarded() +
                         "); the game plays on from the start and saves nothing until the file "
                         "can be read or kept");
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
    auto status = Read(DataPath(), platform::nrbf::Limits{}.maxInputBytes, &bytes, &error);
    if (status != platform::ReadStatus::Ok) {
        platform::Log::Warning(kNoData);
        std::string why;
        if (status != platform::ReadStatus::Missing && !KeepUnreadable(DataPath(), &why))
            Guard(DataPath(), error.empty() ? why : error);
        return;
    }
    savefile::Loaded loaded = savefile::Decode(bytes);
    if (!loaded) {
        platform::Log::Warning(kNoData);
        std::string why;
        if (!KeepUnreadable(DataPath(), &why)) Guard(DataPath(), why);
        return;
    }
    // Values no game writes (a negative level, a negative balance) are brought into range here,
    // once; the log names each (the first few of a long list).
    const std::vector<std::string> fixes = savefile::CorrectSavedValues(*loaded.data);
    constexpr size_t kShown = 8;
    for (size_t i = 0; i < fixes.size() && i < kShown; ++i)
        platform::Log::Warning("save: corrected " + fixes[i]);
    if (fixes.size() > kShown)
        platform::Log::Warning("save: corrected " + std::to_string(fixes.size() - kShown) +
                               " more values");
    InitialData = std::move(loaded.data);
    isDataLoaded = true;
}

bool PersistentData::SaveData(GameProgressData gameProgress, int coins, HourMinSec reward24h) {
    if (!gameProgress.buildings) {
        platform::Log::Error("save: there is no building list to save; " + DataPath() +
                             " is left as it was");
        return false;
    }
    if (!Guarded().empty()) {
        // The player's file may have become readable (its permissions mended, the device back):
        // once a copy of it is kept, saving goes on as usual.
        if (!KeepUnreadable(DataPath(), nullptr, /*quiet=*/true)) return false;
        platform::Log::Warning("save: " + DataPath() +
                               " can be copied again; a copy is kept beside it and saving resumes");
        Guarded().clear();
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
    std::string error;
    if (!platform::WriteFileAtomically(ActiveWriter(), DataPath(), bytes, &error)) {
        // Said once per reason: a data folder that cannot be written fails the same way on
        // every pause. The reason is the system's, not the step's: a folder turning read-only
        // between a save's steps fails the rename once and every open after it for the same
        // reason.
        const size_t colon = error.find(": ");
        const std::string reason = colon == std::string::npos ? error : error.substr(colon + 2);
        if (reason != ReportedWriteError()) {
            platform::Log::Error("save: cannot write " + DataPath() + " (" + error +
                                 "); the previous save is kept. Progress lives on in memory; "
                                 "further saves failing the same way are not reported again");
            ReportedWriteError() = reason;
        }
        return false;
    }
    ReportedWriteError().clear();
    platform::DataFolder::NoteWritten();
    return true;
}

void PersistentData::SetFileWriter(platform::FileWriter* writer) {
    Writer() = writer;
    ReportedWriteError().clear();  // another file system: its first failure is news
}

void PersistentData::SetFileReader(platform::ReadFileFn reader) {
    Reader() = reader;
}

bool PersistentData::SavingHeldBack() {
    return !Guarded().empty();
}

// Runtime::Reset: nothing read or written yet, the real file system.
const platform::StaticReset kResetStatics([] {
    StoredPath().clear();
    PersistentData::InitialData.reset();
    PersistentData::isDataLoaded = false;
    Writer() = nullptr;
    Reader() = nullptr;
    ReportedWriteError().clear();
    Guarded().clear();
});
