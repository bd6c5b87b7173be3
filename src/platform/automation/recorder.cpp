// The recorder half of recording.h: listens to the running game and keeps the entries.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/atomic_file.h"
#include "platform/automation/recording.h"
#include "platform/data_folder.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/screen.h"

namespace platform::automation {
namespace {

// The one recorder whose hooks are installed, or null. The destructor clears it and the hooks only
// for that same recorder, so a second one can come and go without disturbing the first.
Recorder* g_current = nullptr;

void InputObserver(void* self, int kind, int finger, Vec2 p) {
    RecordedEvent e;
    // Kinds 0, 1 and 2 are down, move and up; any other value is kept as a cancel.
    e.kind = kind == 0   ? RecordedEvent::Down
             : kind == 1 ? RecordedEvent::Move
             : kind == 2 ? RecordedEvent::Up
                         : RecordedEvent::Cancel;
    e.finger = finger;
    e.a = p.x;
    e.b = p.y;
    static_cast<Recorder*>(self)->Add(e);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ReadDataFolderFiles() {
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* name : kRunFiles) {
        std::ifstream in(DataFolder::File(name), std::ios::binary);
        if (!in) continue;
        // An empty file still gets an entry, with no bytes, so a replay creates it empty; a
        // missing file gets no entry and stays missing.
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string b = bytes.str();
        if (b.size() > Recording::kMaxFileBytes) continue;  // the game refuses it anyway
        files.emplace_back(name, std::move(b));
    }
    return files;
}

// ---- the recorder ----------------------------------------------------------------------------

Recorder::Recorder(uint32_t seed, std::vector<std::pair<std::string, std::string>> startFiles) {
    rec_.seed = seed;
    // The starting size is also the baseline for BeginFrame, which adds a Screen entry once the
    // size differs from it.
    rec_.width = lastWidth_ = Screen::width();
    rec_.height = lastHeight_ = Screen::height();
    rec_.files = std::move(startFiles);
    rec_.events.reserve(1 << 16);
    logRing_.reserve(Recording::kMaxLogLines);
    if (g_current) Log::Error("recording: a second recorder was started; it records nothing");
    if (g_current) return;
    g_current = this;
    Input::SetObserver(&InputObserver, this);
    Runtime& rt = Runtime::Get();
    // The hooks hold a bare `this`, which is why the destructor has to take them out again.
    rt.onFrameStart = [this](float dt) { BeginFrame(dt); };
    rt.onAppPause = [this](bool paused) {
        RecordedEvent e;
        e.kind = paused ? RecordedEvent::Pause : RecordedEvent::Resume;
        Add(e);
    };
    rt.onAppQuit = [this] {
        RecordedEvent e;
        e.kind = RecordedEvent::Quit;
        // The quit entry must be in the list before Finish turns the list into text, or the
        // written file would lack its q line.
        Add(e);
        // Said on stderr, not in the log: the replay's transcript must be the run's own.
        Finish();
    };
}

Recorder::~Recorder() {
    if (g_current != this) return;
    g_current = nullptr;
    Input::SetObserver(nullptr, nullptr);
    Runtime& rt = Runtime::Get();
    rt.onFrameStart = nullptr;
    rt.onAppPause = nullptr;
    rt.onAppQuit = nullptr;
}

Recorder* Recorder::current() {
    return g_current;
}

void Recorder::Add(const RecordedEvent& e) {
    if (full_) return;
    if (rec_.events.size() >= Recording::kMaxEvents) {
        full_ = true;
        Log::Warning("recording: full; the rest of this run is not recorded");
        return;
    }
    rec_.events.push_back(e);
}

void Recorder::BeginFrame(float dt) {
    if (full_) return;
    // A size change goes in ahead of the frame that first runs with it, because PlayRecording
    // applies entries strictly in order. The entry borrows fields: `finger` carries the width and
    // `b` the height.
    if (Screen::width() != lastWidth_ || Screen::height() != lastHeight_) {
        lastWidth_ = Screen::width();
        lastHeight_ = Screen::height();
        RecordedEvent s;
        s.kind = RecordedEvent::Screen;
        s.finger = lastWidth_;
        s.b = static_cast<float>(lastHeight_);
        Add(s);
    }
    if (seconds_ + dt > Recording::kMaxSeconds) {
        full_ = true;
        Log::Warning("recording: 30 minutes recorded; the rest of this run is not recorded");
        return;
    }
    seconds_ += dt;
    RecordedEvent f;
    f.kind = RecordedEvent::Frame;
    f.a = dt;
    Add(f);
}

void Recorder::NoteLog(const std::string& line) {
    // The buffer grows to kMaxLogLines, then becomes a ring: logNext_ is the slot to overwrite
    // next and therefore holds the oldest line. Until the buffer is full, logNext_ stays 0.
    if (logRing_.size() < Recording::kMaxLogLines) {
        logRing_.push_back(line);
    } else {
        logRing_[logNext_] = line;
        logNext_ = (logNext_ + 1) % Recording::kMaxLogLines;
    }
}

void Recorder::Finish() {
    // Both the quit hook and a caller ending a run may come here; written_ lets just the first one
    // through.
    if (output_.empty() || written_) return;
    written_ = true;
    if (WriteTo(output_))
        std::fprintf(stderr, "farmstead: recording written to %s\n", output_.c_str());
}

bool Recorder::WriteTo(const std::string& path) const {
    return WriteRecordingFile(path, Text());
}

bool WriteRecordingFile(const std::string& path, const std::string& text) {
    std::string error;
    if (WriteFileAtomically(path, text, &error)) return true;
    Log::Error("recording: cannot write " + path + " (" + error + ")");
    return false;
}

std::string Recorder::Text() const {
    return WriteRecording(rec_);
}

std::string Recorder::ReportText(
    const std::vector<std::pair<std::string, std::string>>& filesNow) const {
    Recording r = rec_;
    r.after = filesNow;
    r.log.clear();
    for (size_t i = 0; i < logRing_.size(); ++i) {
        std::string line = logRing_[(logNext_ + i) % logRing_.size()];
        // A line break inside a log line would start a new entry in the text format and make the
        // report unreadable to ReadRecording.
        for (char& c : line)
            if (c == '\n' || c == '\r') c = ' ';
        r.log.push_back(std::move(line));
    }
    return WriteRecording(r);
}

}  // namespace platform::automation
