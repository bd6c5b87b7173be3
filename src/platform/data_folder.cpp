#include "platform/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/log.h"

namespace platform {
namespace {
std::string& Stored() {
    static std::string path;
    return path;
}

std::function<void()>& WrittenHook() {
    static std::function<void()> hook;
    return hook;
}

std::string DefaultPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/farmstead";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/farmstead";
    return "farmstead-data";
}

void Ensure(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) Log::Error("data: cannot create folder " + path + ": " + ec.message());
}
}  // namespace

const std::string& DataFolder::Path() {
    if (Stored().empty()) {
        Stored() = DefaultPath();
        Ensure(Stored());
    }
    return Stored();
}

void DataFolder::SetPath(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    Stored() = p;
    Ensure(Stored());
}

std::string DataFolder::File(const std::string& name) {
    return Path() + "/" + name;
}

void DataFolder::SetOnWritten(std::function<void()> hook) {
    WrittenHook() = std::move(hook);
}

void DataFolder::NoteWritten() {
    if (WrittenHook()) WrittenHook()();
}

}  // namespace platform
