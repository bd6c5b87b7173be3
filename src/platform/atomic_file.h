// Reading and replacing whole files (the save, recordings, problem reports): bounded reads, and
// writes that go to a temporary file beside the target, are flushed to storage and then renamed
// over it, so a write that fails at any step leaves the previous file as it was. The file-system
// steps sit behind FileWriter so tests can make each of them fail.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileWriter {
  public:
    virtual ~FileWriter() = default;
    // Creates or truncates `path` for writing; one file is open at a time.
    virtual bool Open(const std::string& path) = 0;
    virtual bool Write(const uint8_t* data, size_t size) = 0;
    // Pushes what was written down to the storage device.
    virtual bool Flush() = 0;
    virtual bool Close() = 0;
    // Replaces `to` with `from` in one step.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // Why the last step failed.
    virtual std::string LastError() const = 0;
};

// The real file system (POSIX calls).
FileWriter& SystemFileWriter();

// The temporary file a write of `path` goes through.
std::string TemporaryPath(const std::string& path);

// Writes `bytes` as the new content of `path`. On failure `path` keeps its old content (or stays
// absent), the temporary file is removed and `error` says which step failed and why.
bool WriteFileAtomically(FileWriter& writer, const std::string& path,
                         std::span<const uint8_t> bytes, std::string* error);
// The same for text, through the real file system.
bool WriteFileAtomically(const std::string& path, std::string_view text, std::string* error);

enum class ReadStatus { Ok, Missing, TooLarge, Failed };

// Reads all of `path` when it holds at most `maxBytes`.
ReadStatus ReadWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>* out,
                         std::string* error);
using ReadFileFn = ReadStatus (*)(const std::string& path, size_t maxBytes,
                                  std::vector<uint8_t>* out, std::string* error);

}  // namespace platform
