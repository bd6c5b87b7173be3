/*
 * Converts a save file to JSON text and JSON text back to a save file, both by way of the same
 * decoded save data. The argc/argv entry point drops the leading words and calls the vector
 * overload, which picks a command by its name and word count. Each command loads its whole input
 * under a size cap, reports failures on the error stream and returns the process exit code. Make
 * leaves the output path alone until the encoded bytes have passed a trial decode.
 */
#include "app/save_tool.h"

#include <iostream>

#include "platform/atomic_file.h"
#include "core/save/save_graph.h"
#include "core/save/save_json.h"
#include "platform/json.h"
#include "platform/serial/nrbf_reader.h"

namespace {

constexpr int kUsage = 1;
constexpr int kUnreadable = 2;
constexpr int kNotGameData = 3;
constexpr int kCannotWrite = 4;
// Caps the JSON text at 16 * 1,048,576 = 16,777,216 bytes; the encoded save has its own limit.
constexpr size_t kMaxJsonBytes = 16u << 20;

int Usage(std::ostream& err) {
    err << "usage: farmstead save show FILE\n"
           "       farmstead save make JSON OUT\n";
    return kUsage;
}

int Show(const std::string& path, std::ostream& out, std::ostream& err) {
    std::vector<uint8_t> bytes;
    std::string error;
    auto status =
        platform::ReadWholeFile(path, platform::nrbf::Limits{}.maxInputBytes, &bytes, &error);
    if (status != platform::ReadStatus::Ok) {
        err << "farmstead save: " << path << ": " << error << "\n";
        return kUnreadable;
    }
    savefile::Loaded loaded = savefile::Decode(bytes);
    if (!loaded) {
        err << "farmstead save: " << path << ": " << loaded.error.Describe() << "\n";
        return loaded.wrongRoot ? kNotGameData : kUnreadable;
    }
    out << platform::json::Write(savefile::ToJson(*loaded.data)) << "\n";
    return 0;
}

int Make(const std::string& jsonPath, const std::string& outPath, std::ostream& err) {
    std::vector<uint8_t> text;
    std::string error;
    if (platform::ReadWholeFile(jsonPath, kMaxJsonBytes, &text, &error) !=
        platform::ReadStatus::Ok) {
        err << "farmstead save: " << jsonPath << ": " << error << "\n";
        return kUnreadable;
    }
    platform::json::Value json;
    platform::json::ParseError parseError;
    // The view borrows the buffer of text, which must stay alive and unchanged while Parse reads
    // it.
    std::string_view view(reinterpret_cast<const char*>(text.data()), text.size());
    if (!platform::json::Parse(view, &json, &parseError)) {
        err << "farmstead save: " << jsonPath << ": " << parseError.Describe() << "\n";
        return kUnreadable;
    }
    auto data = savefile::FromJson(json, &error);
    if (!data) {
        err << "farmstead save: " << jsonPath << ": " << error << "\n";
        return kUnreadable;
    }
    std::vector<uint8_t> bytes = savefile::Encode(*data);
    // A file the game would refuse is no save: the same limits as the game's reader.
    const size_t maxBytes = platform::nrbf::Limits{}.maxInputBytes;
    // A save of exactly maxBytes passes. In the message a null list counts as 0.
    if (bytes.size() > maxBytes) {
        const auto& p = *data->gameProgressData;
        err << "farmstead save: " << jsonPath << ": gameProgressData: the save would be "
            << bytes.size() << " bytes (" << (p.buildings ? p.buildings->Count() : 0)
            << " buildings, " << (p.vehicles ? p.vehicles->Count() : 0)
            << " vehicles); the game reads at most " << maxBytes << "\n";
        return kUnreadable;
    }
    // Only the outcome of this decode matters; a failure returns before outPath is touched.
    if (savefile::Loaded check = savefile::Decode(bytes); !check) {
        err << "farmstead save: " << jsonPath
            << ": the game would refuse this save: " << check.error.Describe() << "\n";
        return kUnreadable;
    }
    if (!platform::WriteFileAtomically(platform::SystemFileWriter(), outPath, bytes, &error)) {
        err << "farmstead save: cannot write " << outPath << ": " << error << "\n";
        return kCannotWrite;
    }
    return 0;
}

}  // namespace

// The size includes the command word and is tested first, so an empty list never reaches args[0].
int RunSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 2 && args[0] == "show") return Show(args[1], out, err);
    if (args.size() == 3 && args[0] == "make") return Make(args[1], args[2], err);
    return Usage(err);
}

int RunSaveTool(int argc, char** argv) {
    std::vector<std::string> args;
    // With argc 2 nothing is copied, and the empty list leads to the usage text.
    for (int i = 2; i < argc; ++i) args.emplace_back(argv[i]);
    return RunSaveTool(args, std::cout, std::cerr);
}
