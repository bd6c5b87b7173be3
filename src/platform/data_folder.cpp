#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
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
    // An empty variable counts as unset, so the choice falls through to HOME and then to a
    // relative folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/farmstead";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/farmstead";
    return "farmstead-data";
}

void Ensure(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The error_code overload does not throw for a failed creation; it is logged and the path
    // stays in use.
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
    // "/tmp/x//" is stored as "/tmp/x", while "/" keeps its one character.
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

bool DataFolder::Lock(std::string* error) {
    // One lock file in the folder, held open (and locked) for the life of the process; the
    // system lets go of it when the process ends, however it ends.
    static int held = -1;
    if (held >= 0) return true;
    const std::string path = File("farmstead.lock");
    // Opened read-only: a file held open for writing would keep the folder's file system from
    // being remounted read-only under the running game.
    int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;  // a folder that takes no file takes no saves either: said there
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        if (why == ENOSYS || why == EOPNOTSUPP || why == ENOLCK || why == EINVAL) {
            ::close(fd);
            return true;  // no locks here
        }
        ::close(fd);
        if (error) *error = "the game is already running with the data folder " + Path();
        return false;
    }
    held = fd;
    return true;
}

}  // namespace platform
