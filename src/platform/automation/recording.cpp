/*
 * Turns a Recording into line-based text and back. WriteRecording emits the header, the start data
 * and then the events in order; ReadRecording walks the same lines with a strict parser that stops
 * at the first bad one and names it. ReadRecordingFile puts file checks in front of that parser.
 * Floats travel as hexadecimal and file contents as hex digits, so the values a replay depends on
 * survive the trip bit for bit. The two directions share their one-letter commands and field use,
 * so a change to one needs the matching change in the other.
 */
#include "platform/automation/recording.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform::automation {
namespace {

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, because a plain char may be negative for bytes from 128 up, and the shift would
    // then index outside the digit table.
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Inverse of Hex that also accepts capitals. An odd length or a foreign character fails, and `out`
// may then hold the bytes decoded so far. \"0a\" gives 0 * 16 + 10, the byte 10.
bool Unhex(const std::string& hex, std::string& out) {
    if (hex.size() % 2 != 0) return false;
    out.clear();
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

// Exact: a float printed as a hexadecimal float reads back to the same bits.
void AppendFloat(std::string& out, float v) {
    char buf[48];
    // The leading space separates the number from the word before it, so callers add none.
    // Widening a float to double loses nothing.
    std::snprintf(buf, sizeof buf, " %a", static_cast<double>(v));
    out += buf;
}

bool ParseFloat(const std::string& word, float& out) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    // The whole word must be consumed, so \"1.5x\" fails, and so does \"abc\", where strtod stops
    // at the first character. The size limit also keeps the narrowing to float in range.
    if (*end != '\0' || errno == ERANGE || !std::isfinite(v) || std::fabs(v) > 1e7) return false;
    out = static_cast<float>(v);
    return true;
}

bool ParseLong(const std::string& word, long long lo, long long hi, long long& out) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(word.c_str(), &end, 10);
    // strtoll clamps a number that is too large and reports it through errno, which is why errno
    // is reset before the call. Both bounds are inclusive.
    if (*end != '\0' || errno == ERANGE || v < lo || v > hi) return false;
    out = v;
    return true;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

}  // namespace

double Recording::seconds() const {
    // Summed in double: a long run has many thousands of small steps, and a float total would
    // drift.
    double s = 0;
    for (const RecordedEvent& e : events)
        if (e.kind == RecordedEvent::Frame) s += e.a;
    return s;
}

bool IsRecordableFileName(const std::string& name) {
    // Refusing a leading dot rules out \".\" and \"..\"; the character list below rules out both
    // kinds of slash.
    if (name.empty() || name.size() > 64 || name[0] == '.') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '_' || c == '-'))
            return false;
    return true;
}

std::string WriteRecording(const Recording& r) {
    std::string out;
    // Just an estimate of 20 bytes an event to cut down on regrowth; longer entries still fit.
    out.reserve(256 + r.events.size() * 20);
    out += "farmstead-recording " + std::to_string(Recording::kFormat) + "\n";
    if (!r.game.empty()) out += "game " + r.game + "\n";
    out += "seed " + std::to_string(r.seed) + "\n";
    out += "screen " + std::to_string(r.width) + " " + std::to_string(r.height) + "\n";
    // An empty file leaves nothing after the name but a space, which is why the reader also
    // accepts this entry with two words.
    for (const auto& [name, bytes] : r.files) out += "file " + name + " " + Hex(bytes) + "\n";
    for (const auto& [name, bytes] : r.after) out += "after " + name + " " + Hex(bytes) + "\n";
    for (const std::string& line : r.log) out += "log " + line + "\n";
    for (const RecordedEvent& e : r.events) {
        switch (e.kind) {
            case RecordedEvent::Frame:
                out += "f";
                AppendFloat(out, e.a);
                break;
            case RecordedEvent::Down:
            case RecordedEvent::Move:
                out += e.kind == RecordedEvent::Down ? "d " : "m ";
                out += std::to_string(e.finger);
                AppendFloat(out, e.a);
                AppendFloat(out, e.b);
                break;
            case RecordedEvent::Up:
                // A lift or a cancel carries no position in the text, so `a` and `b` read back as
                // 0 whatever the recorder stored.
                out += "u " + std::to_string(e.finger);
                break;
            case RecordedEvent::Cancel:
                out += "c " + std::to_string(e.finger);
                break;
            case RecordedEvent::Screen:
                out +=
                    "s " + std::to_string(e.finger) + " " + std::to_string(static_cast<int>(e.b));
                break;
            case RecordedEvent::Pause:
                out += "p";
                break;
            case RecordedEvent::Resume:
                out += "r";
                break;
            case RecordedEvent::Quit:
                out += "q";
                break;
        }
        out += "\n";
    }
    out += "end\n";
    return out;
}

bool ReadRecording(const std::string& text, Recording& out, std::string& error) {
    // Starts from defaults, so nothing from an earlier use of `out` remains. After a failure it
    // holds the entries parsed before the bad line.
    out = Recording{};
    if (text.size() > Recording::kMaxBytes) {
        error =
            "the recording is larger than " + std::to_string(Recording::kMaxBytes >> 20) + " MiB";
        return false;
    }
    size_t pos = 0;
    int lineNo = 0;
    bool header = false, ended = false;
    double seconds = 0;
    // Returns false so that a caller can write `return fail(...)` and both report and stop.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++lineNo;
        // Accepts files whose line ends were converted to CR LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // Checked after the empty-line test, so blank lines after \"end\" are allowed and any
        // other text is not.
        if (ended) return fail("nothing may follow \"end\"");
        if (!header) {
            if (line != "farmstead-recording " + std::to_string(Recording::kFormat))
                return fail(
                    "not a recording of this game (it must start with \"farmstead-"
                    "recording " +
                    std::to_string(Recording::kFormat) + "\")");
            header = true;
            continue;
        }
        // Log lines and the game version are free text. They are taken whole, before the split
        // into words, which would lose their spacing.
        if (line.rfind("log ", 0) == 0) {
            if (out.log.size() >= Recording::kMaxLogLines) return fail("too many log lines");
            out.log.push_back(line.substr(4));
            continue;
        }
        if (line.rfind("game ", 0) == 0) {
            out.game = line.substr(5);
            continue;
        }
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        const std::string& cmd = w[0];
        long long n = 0, m = 0;
        RecordedEvent e;
        // Parses a finger number into the event `e` being built; `n` is scratch space shared with
        // the other commands.
        auto finger = [&](const std::string& word) {
            if (!ParseLong(word, 0, 63, n)) return false;
            e.finger = static_cast<int32_t>(n);
            return true;
        };
        if (cmd == "seed") {
            // The upper bound is the largest uint32_t, so the cast below cannot wrap.
            if (w.size() != 2 || !ParseLong(w[1], 0, 4294967295LL, n))
                return fail("seed needs a whole number from 0 to 4294967295");
            out.seed = static_cast<uint32_t>(n);
            continue;
        }
        // \"screen\" sets the starting size and adds no event, while \"s\" is a change during the
        // run and falls through to the event list.
        if (cmd == "screen" || cmd == "s") {
            if (w.size() != 3 || !ParseLong(w[1], 1, 16384, n) || !ParseLong(w[2], 1, 16384, m))
                return fail(cmd + " needs a width and a height from 1 to 16384 pixels");
            if (cmd == "screen") {
                out.width = static_cast<int>(n);
                out.height = static_cast<int>(m);
                continue;
            }
            e.kind = RecordedEvent::Screen;
            e.finger = static_cast<int32_t>(n);
            e.b = static_cast<float>(m);
        } else if (cmd == "file" || cmd == "after") {
            if (w.size() != 3 && w.size() != 2) return fail(cmd + " needs a name and hex bytes");
            if (!IsRecordableFileName(w[1]))
                return fail("\"" + w[1] + "\" is not a data-folder file name");
            std::string bytes;
            const std::string hex = w.size() == 3 ? w[2] : std::string();
            // Measured on the hex digits, two to a byte, so an oversized entry is refused before
            // it is decoded.
            if (hex.size() / 2 > Recording::kMaxFileBytes)
                return fail("the file \"" + w[1] + "\" is larger than 1 MiB");
            if (!Unhex(hex, bytes)) return fail("the file \"" + w[1] + "\" is not hex bytes");
            auto& list = cmd == "file" ? out.files : out.after;
            for (const auto& f : list)
                if (f.first == w[1]) return fail("the file \"" + w[1] + "\" is given twice");
            if (list.size() >= 8) return fail("too many files");
            list.emplace_back(w[1], std::move(bytes));
            continue;
        } else if (cmd == "end") {
            if (w.size() != 1) return fail("end takes nothing");
            ended = true;
            continue;
        } else if (cmd == "f") {
            float dt = 0;
            if (w.size() != 2 || !ParseFloat(w[1], dt) || !(dt >= 0) || dt > 1.0f)
                return fail("a frame needs its step in seconds, from 0 to 1");
            e.kind = RecordedEvent::Frame;
            e.a = dt;
            seconds += dt;
            // One second of slack over the recorder's own limit, so a recording that stopped right
            // at the bound is not refused for how its steps add up.
            if (seconds > Recording::kMaxSeconds + 1)
                return fail("the recording is longer than 30 minutes");
        } else if (cmd == "d" || cmd == "m") {
            if (w.size() != 4 || !finger(w[1]) || !ParseFloat(w[2], e.a) || !ParseFloat(w[3], e.b))
                return fail(cmd + " needs a finger (0 to 63) and a position in pixels");
            e.kind = cmd == "d" ? RecordedEvent::Down : RecordedEvent::Move;
        } else if (cmd == "u" || cmd == "c") {
            if (w.size() != 2 || !finger(w[1])) return fail(cmd + " needs a finger (0 to 63)");
            e.kind = cmd == "u" ? RecordedEvent::Up : RecordedEvent::Cancel;
        } else if ((cmd == "p" || cmd == "r" || cmd == "q") && w.size() == 1) {
            e.kind = cmd == "p"   ? RecordedEvent::Pause
                     : cmd == "r" ? RecordedEvent::Resume
                                  : RecordedEvent::Quit;
        } else {
            return fail("unknown entry \"" + cmd + "\"");
        }
        // Header and data lines have all gone back to the loop's start by now, so just playable
        // events count towards the limit.
        if (out.events.size() >= Recording::kMaxEvents) return fail("too many entries");
        out.events.push_back(e);
    }
    if (!header) {
        lineNo = 1;
        return fail("the recording is empty");
    }
    out.complete = ended;
    if (!ended) {
        // Points at the line after the last one read, where \"end\" was expected.
        ++lineNo;
        return fail("the recording is cut short (no \"end\" line)");
    }
    return true;
}

bool ReadRecordingFile(const std::string& path, Recording& out, std::string& error) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        error = "cannot read \"" + path + "\": " + std::strerror(errno);
        return false;
    }
    // Checked before opening, since reading a pipe or a device might block or never end.
    if (!S_ISREG(st.st_mode)) {
        error = "\"" + path + "\" is not a regular file";
        return false;
    }
    // Tested on the file's size so that a huge file is not loaded into memory first; ReadRecording
    // repeats the limit for text from elsewhere.
    if (static_cast<uint64_t>(st.st_size) > Recording::kMaxBytes) {
        error = "\"" + path + "\" is larger than " + std::to_string(Recording::kMaxBytes >> 20) +
                " MiB";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read \"" + path + "\"";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!ReadRecording(text.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace platform::automation
