/*
 * Replaces a file by filling a temporary one, syncing it, closing it and renaming it over the
 * target, and reads a file back under a size limit. The write sequence stops at the first step
 * that returns false, cleans up and passes on that step's error text. The POSIX writer keeps its
 * descriptor and last error between calls, and one shared instance serves the whole process, so
 * writes through it must not overlap.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

class PosixFileWriter : public FileWriter {
  public:
    bool Open(const std::string& path) override {
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return Check(fd_ >= 0, "open");
    }
    bool Write(const uint8_t* data, size_t size) override {
        while (size > 0) {
            // A write may take fewer bytes than asked: if 4096 of 10000 are accepted, the loop
            // goes on with the remaining 5904. An interrupted call wrote nothing and is simply
            // repeated.
            ssize_t n = ::write(fd_, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return Check(false, "write");
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }
    bool Flush() override { return Check(::fsync(fd_) == 0, "fsync"); }
    bool Close() override {
        // The descriptor is forgotten before the result is known, so Remove cannot close the same
        // number again after a failed close.
        int fd = fd_;
        fd_ = -1;
        return Check(::close(fd) == 0, "close");
    }
    bool Rename(const std::string& from, const std::string& to) override {
        if (!Check(::rename(from.c_str(), to.c_str()) == 0, "rename")) return false;
        // Make the new directory entry durable too; a failure here loses nothing already saved.
        std::string dir =
            to.substr(0, to.find_last_of('/') == std::string::npos ? 0 : to.find_last_of('/'));
        // A bare file name has no directory part, so the current directory is synced instead.
        int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
        return true;
    }
    bool Remove(const std::string& path) override {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
        // A file that is already absent counts as removed, as after an Open that created nothing.
        return Check(::unlink(path.c_str()) == 0 || errno == ENOENT, "unlink");
    }
    std::string LastError() const override { return error_; }

  private:
    bool Check(bool ok, const char* step) {
        // Reads errno, so it must directly follow the failing call. Success leaves the older
        // message in place.
        if (!ok) error_ = std::string(step) + ": " + std::strerror(errno);
        return ok;
    }

    int fd_ = -1;
    std::string error_;
};

}  // namespace

FileWriter& SystemFileWriter() {
    static PosixFileWriter writer;
    return writer;
}

std::string TemporaryPath(const std::string& path) {
    // Staying in the target's directory keeps both names on one file system, which rename needs.
    return path + ".tmp";
}

bool WriteFileAtomically(FileWriter& writer, const std::string& path,
                         std::span<const uint8_t> bytes, std::string* error) {
    const std::string temp = TemporaryPath(path);
    auto fail = [&](bool opened) {
        // Copied first, because a failing Close or Remove would overwrite the message.
        std::string reason = writer.LastError();
        if (opened) writer.Close();
        writer.Remove(temp);
        if (error) *error = reason;
        return false;
    };
    if (!writer.Open(temp)) return fail(false);
    if (!writer.Write(bytes.data(), bytes.size())) return fail(true);
    if (!writer.Flush()) return fail(true);
    if (!writer.Close()) return fail(false);
    if (!writer.Rename(temp, path)) return fail(false);
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view text, std::string* error) {
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    return WriteFileAtomically(SystemFileWriter(), path, {data, text.size()}, error);
}

ReadStatus ReadWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>* out,
                         std::string* error) {
    out->clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Noted before the string work below can change errno.
        bool missing = errno == ENOENT;
        if (error) *error = std::string("cannot open: ") + std::strerror(errno);
        return missing ? ReadStatus::Missing : ReadStatus::Failed;
    }
    ReadStatus status = ReadStatus::Ok;
    uint8_t buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (error) *error = std::string("cannot read: ") + std::strerror(errno);
            status = ReadStatus::Failed;
            break;
        }
        if (n == 0) break;
        // Tested before appending, so the output never exceeds the limit. With a limit of 20000,
        // two full reads of 16384 end in TooLarge, while a file of exactly 20000 bytes passes.
        if (out->size() + static_cast<size_t>(n) > maxBytes) {
            if (error) *error = "larger than " + std::to_string(maxBytes) + " bytes";
            status = ReadStatus::TooLarge;
            break;
        }
        out->insert(out->end(), buffer, buffer + n);
    }
    ::close(fd);
    // A partial read is never handed to the caller.
    if (status != ReadStatus::Ok) out->clear();
    return status;
}

}  // namespace platform
