/*
 * Feeds a Recording back into the game, or rewrites it as a script. PrepareReplay must come first:
 * it fills the data folder, sets the screen and seeds the generator, and PlayRecording then hands
 * the events one by one to the input queue, the screen and the runtime. Time moves on only at
 * Frame entries, so the input between two of them reaches the game before the later frame.
 * RecordingToScript runs nothing; it walks the same events and keeps a second clock in whole ticks
 * to work out the waits between commands.
 */
#include "platform/automation/replay.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/data_folder.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/screen.h"

namespace platform::automation {

bool PrepareReplay(const Recording& r, std::string& error) {
    // Looks for all the run files before writing any, so a refusal here leaves the folder as it
    // was.
    for (const char* name : kRunFiles) {
        std::ifstream existing(DataFolder::File(name));
        if (existing) {
            error = "the data folder " + DataFolder::Path() + " already holds " + name +
                    "; a replay needs a folder of its own (leave out --data-dir for a fresh one)";
            return false;
        }
    }
    for (const auto& [name, bytes] : r.files) {
        // Repeated here because a Recording can also be built in memory, without passing through
        // ReadRecording's checks.
        if (!IsRecordableFileName(name)) {
            error = "\"" + name + "\" is not a data-folder file name";
            return false;
        }
        std::ofstream out(DataFolder::File(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + DataFolder::File(name);
            return false;
        }
    }
    Screen::SetSize(r.width, r.height);
    Random::Seed(r.seed);
    return true;
}

ReplayResult PlayRecording(const Recording& r, double stopAt) {
    ReplayResult result;
    Runtime& rt = Runtime::Get();
    for (const RecordedEvent& e : r.events) {
        switch (e.kind) {
            case RecordedEvent::Frame:
                // The small allowance absorbs float rounding: sixty steps of 1/60 s stored as
                // floats add up to about 1.00000005, and with `stopAt` 1 the sixtieth frame must
                // still run. Input recorded ahead of the frame that is held back has already been
                // fed by then.
                if (stopAt >= 0 && result.seconds + e.a > stopAt + 1e-6) return result;
                rt.Frame(e.a);
                result.seconds += e.a;
                ++result.frames;
                break;
            case RecordedEvent::Down:
                Input::Down(e.finger, Vec2(e.a, e.b));
                break;
            case RecordedEvent::Move:
                Input::Move(e.finger, Vec2(e.a, e.b));
                break;
            case RecordedEvent::Up:
                Input::Up(e.finger);
                break;
            case RecordedEvent::Cancel:
                Input::Cancel(e.finger);
                break;
            case RecordedEvent::Screen:
                Screen::SetSize(e.finger, static_cast<int>(e.b));
                break;
            case RecordedEvent::Pause:
                rt.AppPause(true);
                break;
            case RecordedEvent::Resume:
                rt.AppPause(false);
                break;
            case RecordedEvent::Quit:
                rt.AppQuit();
                result.quit = true;
                // Quit ends the playback even if entries follow, so no frame runs after the app
                // has quit.
                return result;
        }
    }
    return result;
}

namespace {
std::string Fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}
}  // namespace

std::string RecordingToScript(const Recording& r) {
    std::string out = "# Made from a recording";
    if (!r.game.empty()) out += " of farmstead " + r.game;
    out += "; play it with --seed " + std::to_string(r.seed) + " --screen " +
           std::to_string(r.width) + "x" + std::to_string(r.height) +
           (r.files.empty() ? std::string() : " and the recording's start save") + ".\n";
    double width = r.width, height = r.height;
    double now = 0, scriptAt = 0;  // seconds of frame time: recorded, and the script's clock
    bool down = false;
    constexpr double kTick = 1.0 / 60.0;
    auto catchUp = [&] {
        // The script's clock ticks in 1/60 s: wait for the whole ticks that have passed.
        double gap = now - scriptAt;
        // With `now` at 0.5 and `scriptAt` at 0 the gap is 30 ticks and gives \"wait 0.5000\". A
        // part of a tick stays in the gap and counts towards a later wait. The 1e-6 keeps a gap a
        // hair under a whole tick from losing it.
        int ticks = static_cast<int>(std::floor(gap / kTick + 1e-6));
        if (ticks > 0) {
            out += "wait " + Fixed(ticks * kTick, 4) + "\n";
            scriptAt += ticks * kTick;
        }
    };
    auto fraction = [&](const RecordedEvent& e) {
        // Uses the size in force at this event, which the Screen case below updates.
        return Fixed(e.a / width, 4) + " " + Fixed(e.b / height, 4);
    };
    for (const RecordedEvent& e : r.events) {
        switch (e.kind) {
            case RecordedEvent::Frame:
                now += e.a;
                break;
            case RecordedEvent::Screen:
                width = e.finger;
                height = e.b;
                out += "# the screen became " + std::to_string(e.finger) + "x" +
                       std::to_string(static_cast<int>(e.b)) + "\n";
                break;
            case RecordedEvent::Down:
            case RecordedEvent::Move:
            case RecordedEvent::Up:
            case RecordedEvent::Cancel: {
                // Other fingers become comments and leave both the script's clock and `down`
                // alone.
                if (e.finger != 0) {
                    out += "# finger " + std::to_string(e.finger) + " " +
                           (e.kind == RecordedEvent::Down   ? "down at " + fraction(e)
                            : e.kind == RecordedEvent::Move ? "moves to " + fraction(e)
                                                            : std::string("lifts")) +
                           "\n";
                    break;
                }
                catchUp();
                if (e.kind == RecordedEvent::Down) {
                    // `down` keeps the touch commands paired: a second down, or a move or lift
                    // without a down, writes no command.
                    if (down) break;
                    out += "down " + fraction(e) + "\n";
                    down = true;
                } else if (e.kind == RecordedEvent::Move) {
                    if (!down) break;
                    out += "move " + fraction(e) + "\n";
                } else {
                    if (!down) break;
                    out += "up\n";
                    down = false;
                }
                // This can put the script ahead of the recording. Two changes in one frame leave
                // the gap negative at the second, so no wait is written, and later waits shrink
                // until the clocks agree again.
                scriptAt += kTick;  // a touch change lasts one tick of the script's clock
                break;
            }
            case RecordedEvent::Pause:
                catchUp();
                out += "pause\n";
                break;
            case RecordedEvent::Resume:
                catchUp();
                out += "resume\n";
                break;
            case RecordedEvent::Quit:
                catchUp();
                out += "quit\n";
                return out;
        }
    }
    // Time recorded after the last command still becomes a wait, so the script does not end early.
    catchUp();
    return out;
}

}  // namespace platform::automation
