// A recording of a run: everything the game's course depends on, so that the run can be played
// again frame for frame (headless, in the window, or in the browser) to the same transcript and
// the same save bytes.
//
// What a run depends on: the random generator's seed, the data folder's files at the start (the
// save and the preference file), the screen size (and its changes), every frame's step in
// seconds, every raw finger event (down, move, up, cancel, with its finger and position in screen
// pixels) in the order it reached the input queue, and the app's pause, resume and quit. Raw
// events recorded between two frame steps are fed before the later frame runs, exactly as the
// input queue held them.
//
// The file is text, one entry per line, so a player's report can be read and diffed:
//
//   farmstead-recording 1
//   game 0.1.0                      the version that recorded it (informative)
//   seed 12345
//   screen 1080 1920
//   file save.dat 0a1b...           a start file of the data folder, as hex (absent: no file)
//   after save.dat 0a1b...          (problem reports) the file as it was when the report was made
//   log info: ...                   (problem reports) the last log lines
//   f 0x1.111112p-6                 a frame of that step (seconds, exact hexadecimal float)
//   d 0 0x1.0ep+9 0x1.ep+9          finger 0 down at (x, y) pixels
//   m 0 X Y | u 0 | c 0             finger moves, lifts, is cancelled
//   s 1080 2340                     the screen size changes
//   p | r | q                       the app pauses, resumes, quits
//   end                             the last line of a complete recording
//
// A recording is bounded: at most kMaxSeconds of frame time and kMaxEvents entries (a recorder
// stops adding once either is reached, and says so once in the log), and the reader refuses
// files over kMaxBytes or entries past those bounds, with the line and the reason.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace platform::automation {

struct RecordedEvent {
    enum Kind : uint8_t { Frame, Down, Move, Up, Cancel, Screen, Pause, Resume, Quit };
    Kind kind = Frame;
    int32_t finger = 0;  // Down, Move, Up, Cancel; Screen: the width
    float a = 0, b = 0;  // Frame: a = step (s); Down/Move: position (px); Screen: b = height
};

struct Recording {
    static constexpr int kFormat = 1;
    static constexpr double kMaxSeconds = 30 * 60;           // frame time, seconds
    static constexpr size_t kMaxEvents = 4'000'000;          // entries after the header
    static constexpr size_t kMaxBytes = 256u * 1024 * 1024;  // the whole file
    static constexpr size_t kMaxFileBytes = 1024 * 1024;     // one recorded data-folder file
    static constexpr size_t kMaxLogLines = 400;

    std::string game;  // the version that recorded it
    uint32_t seed = 0;
    int width = 1080, height = 1920;
    // Data-folder files at the start: name -> bytes. Names are plain file names (no folders).
    std::vector<std::pair<std::string, std::string>> files;
    // Problem reports: the files as they were when the report was made, and the last log lines.
    std::vector<std::pair<std::string, std::string>> after;
    std::vector<std::string> log;
    std::vector<RecordedEvent> events;
    bool complete = false;  // the file ended with "end"

    double seconds() const;  // frame time of all frames
};

// The text of a recording (see the header comment).
std::string WriteRecording(const Recording& recording);
// Parses a recording; false with "line N: reason" in `error` for anything it cannot play.
bool ReadRecording(const std::string& text, Recording& out, std::string& error);
// Reads a recording file: a regular file of at most Recording::kMaxBytes.
bool ReadRecordingFile(const std::string& path, Recording& out, std::string& error);

// A data-folder file name a recording may carry: a plain name of letters, digits, '.', '_' and
// '-', not starting with '.', at most 64 characters (never a path: a recording cannot write
// outside the folder it is replayed in).
bool IsRecordableFileName(const std::string& name);

// Records the running game: install it before the first scene loads. It listens to the input
// queue's raw events and to the runtime's frames, pauses and quit; entries go into memory (grown
// in large steps, so a frame does not allocate once the buffer has warmed up) until the bounds
// are reached. One recorder at a time.
class Recorder {
  public:
    // Starts recording with the run's seed, screen size and the data folder's start files.
    Recorder(uint32_t seed, std::vector<std::pair<std::string, std::string>> startFiles);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The recorder now running, or null.
    static Recorder* current();

    const Recording& recording() const { return rec_; }
    // Where the recording is written when the app quits (atomically; empty: kept in memory only).
    void SetOutput(const std::string& path) { output_ = path; }
    // At the end of a run that did not quit (a failed script): writes the output if it was set
    // and has not been written yet.
    void Finish();
    // Writes the recording so far to `path` (temporary file, then rename); false if it cannot.
    bool WriteTo(const std::string& path) const;
    // The game's version, written into the recording.
    void SetGame(const std::string& version) { rec_.game = version; }
    bool full() const { return full_; }
    // Remembers a log line for a problem report (the last Recording::kMaxLogLines are kept).
    void NoteLog(const std::string& line);
    // The recording so far, as a complete file (with "end").
    std::string Text() const;
    // A problem report: the recording so far, the data folder's files as they are now, the last
    // log lines.
    std::string ReportText(const std::vector<std::pair<std::string, std::string>>& filesNow) const;

    // Called by the hooks; public for tests.
    void Add(const RecordedEvent& e);
    void BeginFrame(float dt);

  private:
    Recording rec_;
    std::string output_;
    bool written_ = false;
    double seconds_ = 0;
    bool full_ = false;
    int lastWidth_ = 0, lastHeight_ = 0;
    std::vector<std::string> logRing_;
    size_t logNext_ = 0;
};

// The data-folder files a run reads and a recording carries: the save and the preference store.
inline constexpr const char* kRunFiles[] = {"save.dat", "prefs.txt"};

// Writes `text` to `path` as one atomic replacement (platform/atomic_file.h); false and a log line
// naming the path and the failed step if not.
bool WriteRecordingFile(const std::string& path, const std::string& text);

// The data folder's files a run depends on, read now (name -> bytes; missing files left out).
std::vector<std::pair<std::string, std::string>> ReadDataFolderFiles();

}  // namespace platform::automation
