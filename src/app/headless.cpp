/*
 * Plays the game from command line options, for the headless program itself and for front ends
 * that add to it through GameHooks. RunGame reads all the options first, refuses combinations that
 * clash, and loads the recording or script, so a bad command line ends before any scene is built.
 * It then settles the data folder, language, seed and frame steps, in that order. Random play
 * leaves through RunMonkey at that point; other runs lock the folder, register the scenes, load
 * the first one and go on through PlayRecording or Runner::Run.
 */
#include "app/headless.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "app/monkey.h"
#include "app/version.h"
#include "content/build_list.h"
#include "platform/automation/frame_steps.h"
#include "platform/automation/recording.h"
#include "platform/automation/replay.h"
#include "platform/automation/runner.h"
#include "platform/automation/script.h"
#include "platform/data_folder.h"
#include "platform/locale/language.h"
#include "platform/locale/language_choice.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/problem_report.h"
#include "shared/texts/texts.h"

namespace app {
namespace {
// Also serves as a mark: RunGame compares hooks.usage with this text to tell the plain headless
// game, which alone takes --monkey, from a front end with a usage text of its own.
const char* kHeadlessUsage =
    "usage: farmstead --headless [--data-dir DIR] [--script FILE] [--seed N] [--screen WxH]\n"
    "                            [--hz N] [--frame-jitter SECONDS] [--lang CODE]\n"
    "       farmstead --headless --monkey FRAMES [--seed N] [--data-dir DIR] [--screen WxH]\n"
    "                            [--hz N] [--frame-jitter SECONDS]\n"
    "       farmstead --headless --replay FILE [--data-dir DIR]\n"
    "       (any of them: --record FILE writes the run as a recording)";

// A script is a regular file of at most kMaxScriptBytes: a folder, a device or a pipe is refused
// before it is opened, and the read stops past the limit (a file still growing).
constexpr size_t kMaxScriptBytes = size_t{16} << 20;

// Fills text and returns true, or returns false with a reason in why that is worded to follow the
// script's name in the caller's message.
bool ReadScriptFile(const std::string& path, std::string* text, std::string* why) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        *why = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    // Opening a pipe for reading can wait forever for a writer, so the kind of file is checked
    // from stat and not after the open.
    if (!S_ISREG(st.st_mode)) {
        *why = "is not a regular file";
        return false;
    }
    if (static_cast<unsigned long long>(st.st_size) > kMaxScriptBytes) {
        *why = "is larger than 16 MiB";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *why = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    text->resize(static_cast<size_t>(st.st_size) + 1);  // one more byte shows a file that grew
    // For a file of 100 bytes the buffer holds 101: a normal read gives a count of 100, and a
    // count of 101 means that bytes were added since stat.
    in.read(text->data(), static_cast<std::streamsize>(text->size()));
    text->resize(static_cast<size_t>(in.gcount()));
    if (text->size() > static_cast<size_t>(st.st_size)) {
        *why = "changed while it was read";
        return false;
    }
    // Asking for one byte too many ends a good read at the end of the file, which sets the eof and
    // fail bits; only the bad bit tells of a real read error.
    if (in.bad()) {
        *why = "cannot be read";
        return false;
    }
    return true;
}

// Takes the whole string or nothing: "12a" stops at the "a" and is refused, and out is left as it
// was. A number too big for long long comes back from strtoll as its largest or smallest value,
// which the callers' much narrower ranges then refuse.
bool ParseInt(const std::string& s, long long min, long long max, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (*end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

bool ParseReal(const std::string& s, double min, double max, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // The range test is written as a negated "inside", because strtod also accepts "nan", and
    // every comparison with NaN is false; testing for v < min or v > max would let it through.
    if (*end != '\0' || !(v >= min && v <= max)) return false;
    out = v;
    return true;
}

// Frame rates the scripted clock takes: a frame never lasts longer than the cap every build keeps.
constexpr double kLowestHz = 1.0 / platform::automation::FrameSteps::kLongestStep;
constexpr double kHighestHz = 1000;
}  // namespace

// Only the usage text is set. With no play hook, a run without a script waits noScriptSeconds and
// ends, and with no end hook --at is an unknown option.
int RunHeadless(int argc, char** argv) {
    GameHooks hooks;
    hooks.usage = kHeadlessUsage;
    return RunGame(argc, argv, hooks);
}

// Messages go to the error stream, so standard output holds only the script and can be sent
// straight to a file.
int RunReplayToScript(int argc, char** argv) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: farmstead replay-to-script FILE\n");
        return 2;
    }
    platform::automation::Recording rec;
    std::string error;
    if (!platform::automation::ReadRecordingFile(argv[0], rec, error)) {
        std::fprintf(stderr, "farmstead: cannot read the recording: %s\n", error.c_str());
        return 2;
    }
    std::fputs(platform::automation::RecordingToScript(rec).c_str(), stdout);
    return 0;
}

// argv starts at the first option, without the program's name. Returns 2 for bad options or input
// that cannot be read, 1 for a script that does not parse or fails, a folder in use or a replay
// that ends differently, and 0 otherwise.
int RunGame(int argc, char** argv, const GameHooks& hooks) {
    auto Usage = [&](const std::string& why) {
        std::fprintf(stderr, "farmstead: %s\n%s\n", why.c_str(), hooks.usage.c_str());
        return 2;
    };
    std::string dataDir, scriptPath, recordPath, replayPath;
    // Below zero means that --at was not given; 0 is a valid time to stop at.
    double stopAt = -1;
    // Kept apart from seed because 0 is a seed the player may ask for.
    bool seeded = false;
    long long seed = 0;
    long long monkeyFrames = 0;
    std::optional<platform::locale::Language> lang;  // --lang, for this run only
    double hz = platform::automation::FrameSteps::kDefaultHz, jitter = 0;
    for (int i = 0; i < argc; ++i) {
        std::string opt = argv[i];
        // Takes the entry after the option and moves i onto it, so the loop's own step goes past
        // both. With "--seed 7" at 0 and 1, i becomes 1 here and 2 for the next option. False when
        // the option is the last entry.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (opt == "--data-dir") {
            if (!value(dataDir) || dataDir.empty()) return Usage("--data-dir needs a folder");
        } else if (opt == "--script") {
            if (!value(scriptPath) || scriptPath.empty()) return Usage("--script needs a file");
        } else if (opt == "--seed") {
            // The range is that of uint32_t, so the casts of seed further down lose nothing.
            if (!value(v) || !ParseInt(v, 0, 4294967295LL, seed))
                return Usage("--seed needs a whole number from 0 to 4294967295");
            seeded = true;
        } else if (opt == "--hz") {
            if (!value(v) || !ParseReal(v, kLowestHz, kHighestHz, hz))
                return Usage("--hz needs a frame rate from 10 to 1000 (frames a second)");
        } else if (opt == "--frame-jitter") {
            if (!value(v) ||
                !ParseReal(v, 0, platform::automation::FrameSteps::kLongestStep, jitter))
                return Usage("--frame-jitter needs seconds from 0 to 0.1");
        } else if (opt == "--record") {
            if (!value(recordPath) || recordPath.empty()) return Usage("--record needs a file");
        } else if (opt == "--replay") {
            if (!value(replayPath) || replayPath.empty()) return Usage("--replay needs a file");
        } else if (opt == "--at" && hooks.end) {
            // Without an end hook the name is not matched here and goes on to the front end's
            // options, then to the unknown option message.
            if (!value(v) || !ParseReal(v, 0, platform::automation::Recording::kMaxSeconds, stopAt))
                return Usage("--at needs the seconds into the replay, from 0 to 1800");
        } else if (opt == "--monkey" && hooks.usage == kHeadlessUsage) {
            if (!value(v) || !ParseInt(v, 1, 1000000000000LL, monkeyFrames))
                return Usage("--monkey needs a number of frames (1 or more)");
        } else if (opt == "--lang") {
            // An unknown code leaves lang empty, which is the refusal; an empty lang after the
            // loop means that no --lang was given.
            if (!value(v) || !(lang = platform::locale::ParseLanguage(v)))
                return Usage("--lang needs one of en, es, pt_BR, fr, de, it, pl, tr, ru, ja");
        } else if (opt == "--screen") {
            long long w = 0, h = 0;
            auto x = value(v) ? v.find('x') : std::string::npos;
            // "1080x1920" splits at index 4 into "1080" and "1920". "1080x" leaves an empty height
            // and "1080x1920x2" a second "x" in it, and ParseInt refuses both.
            if (x == std::string::npos || !ParseInt(v.substr(0, x), 1, 16384, w) ||
                !ParseInt(v.substr(x + 1), 1, 16384, h))
                return Usage("--screen needs WIDTHxHEIGHT in pixels, e.g. 1080x1920");
            platform::Screen::SetSize(static_cast<int>(w), static_cast<int>(h));
        } else if (int used = hooks.option ? hooks.option(i, argc, argv) : 0; used != 0) {
            if (used < 0) return 2;
            // The loop adds the last one itself: an option that took 2 entries at i = 3 moves i to
            // 4 here and to 5 for the next round.
            i += used - 1;
        } else {
            return Usage("unknown option \"" + opt + "\"");
        }
    }

    // These checks wait until all options are read, so the order they were typed in does not
    // matter.
    if (monkeyFrames > 0 && !scriptPath.empty())
        return Usage("--monkey plays on its own; it takes no --script");
    if (!replayPath.empty() && (!scriptPath.empty() || monkeyFrames > 0 || seeded))
        return Usage(
            "--replay plays the recording's own touches and seed; it takes no --script, "
            "--monkey or --seed");
    if (stopAt >= 0 && replayPath.empty()) return Usage("--at goes with --replay");
    if (!recordPath.empty() && monkeyFrames > 0)
        return Usage("--record does not record random play (--monkey replays from its seed)");

    // A replay's recording is read (and refused) before anything else happens.
    platform::automation::Recording replay;
    if (!replayPath.empty()) {
        std::string error;
        if (!platform::automation::ReadRecordingFile(replayPath, replay, error)) {
            std::fprintf(stderr, "farmstead: cannot replay: %s\n", error.c_str());
            return 2;
        }
        if (dataDir.empty()) {
            // A fresh folder of its own: a replay never touches the player's save.
            std::string tmpl = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
            tmpl += "/farmstead-replay-XXXXXX";
            // mkdtemp writes the unique name over the six X's in place, so it needs the string's
            // own buffer, and tmpl then holds the real path. Nothing here removes the folder, so
            // its name is printed for whoever wants to look into it.
            if (!mkdtemp(tmpl.data())) {
                std::fprintf(stderr, "farmstead: cannot make a folder for the replay\n");
                return 2;
            }
            dataDir = tmpl;
            std::fprintf(stderr, "farmstead: replaying in %s\n", dataDir.c_str());
        }
    }

    std::vector<platform::automation::Step> steps;
    if (!scriptPath.empty()) {
        std::string text, why;
        if (!ReadScriptFile(scriptPath, &text, &why)) {
            std::fprintf(stderr, "farmstead: script \"%s\" %s\n", scriptPath.c_str(), why.c_str());
            return 2;
        }
        // The whole script is parsed before the game starts, so a mistake on its last line is
        // reported without playing the lines before it.
        auto parsed = platform::automation::ParseScript(text);
        if (!parsed.ok()) {
            std::fprintf(stderr, "farmstead: script %s\n", parsed.error.c_str());
            return 1;
        }
        steps = std::move(parsed.steps);
    }

    // Comes before the folder's files are read, the lock is taken or a report is named, since
    // these all go by this path. With neither --data-dir nor --replay the path is left alone.
    if (!dataDir.empty()) platform::DataFolder::SetPath(dataDir);
    // The language: --lang, else the player's stored choice, else the system's for a player at
    // the window; a scripted or replayed run without either stays in English on every machine.
    const bool atTheWindow = scriptPath.empty() && replayPath.empty() && hooks.play;
    texts::SetLanguage(
        lang ? *lang
             : platform::locale::ChosenLanguage(atTheWindow ? platform::locale::SystemLanguage()
                                                            : platform::locale::Language::en));
    if (!replayPath.empty()) {
        std::string error;
        if (!platform::automation::PrepareReplay(replay, error)) {
            std::fprintf(stderr, "farmstead: cannot replay: %s\n", error.c_str());
            return 2;
        }
        // From here a replay counts as a seeded run, so the random numbers and the frame steps
        // below start from the recorded seed.
        seed = replay.seed;
        seeded = true;
    }
    // The window always keeps a recording of the run in memory (for a problem report); any run
    // keeps one with --record. A recorded run needs a known seed.
    const bool interactive = scriptPath.empty() && replayPath.empty() && hooks.play;
    const bool recording = !recordPath.empty() || interactive;
    if (recording && !seeded) {
        // The seed is drawn here and not by SeedFromEntropy because the recorder has to be given
        // the number that the run started from.
        seed = static_cast<long long>(std::random_device{}());
        seeded = true;
    }
    // Services reach the game on its own frame clock, so the script and the seed fix the run,
    // and a player's recorded run replays.
    platform::MainThreadQueue::SetLockstep(true);
    if (seeded)
        platform::Random::Seed(static_cast<uint32_t>(seed));
    else
        platform::Random::SeedFromEntropy();

    // The frames' steps: from the seed too, so a seeded run stays one run at any rate and jitter.
    const uint32_t stepSeed =
        seeded ? static_cast<uint32_t>(seed) : static_cast<uint32_t>(std::random_device{}());
    platform::automation::Runner runner;
    // The steps get a generator seed of their own even in an unseeded run, where it is drawn apart
    // from the one that Random uses.
    runner.SetFrameSteps(platform::automation::MakeFrameSteps(
        static_cast<float>(hz), static_cast<float>(jitter), stepSeed));
    // The sink keeps a reference to the local runner, so it must be taken off before RunGame
    // returns; a log line after that would reach a dead object.
    platform::Log::SetSink([&runner](platform::LogLevel level, const std::string& text) {
        std::printf("%s: %s\n", platform::LogLevelName(level), text.c_str());
        // Output to a pipe or file is held back in a buffer; flushing each line shows it at once
        // and keeps it if the process dies.
        std::fflush(stdout);
        runner.NoteLogLine(text);
        if (auto* r = platform::automation::Recorder::current())
            r->NoteLog(std::string(platform::LogLevelName(level)) + ": " + text);
    });
    platform::Runtime& rt = platform::Runtime::Get();
    // Set before the first LoadSceneNow, so that the starting scene is announced too.
    rt.onSceneLoaded = [](const std::string& name) {
        std::printf("scene: %s\n", name.c_str());
        std::fflush(stdout);
    };

    if (monkeyFrames > 0) {
        // Random play has no script: its touches come from the seed (the run's seed when none).
        MonkeyOptions monkey{monkeyFrames, static_cast<uint32_t>(seed), dataDir,
                             static_cast<float>(hz), static_cast<float>(jitter)};
        int code = RunMonkey(monkey);
        platform::Log::SetSink(nullptr);
        return code;
    }
    // One game per data folder: a second one would write its saves over the first one's.
    if (std::string busy; !platform::DataFolder::Lock(&busy)) {
        std::fprintf(stderr, "farmstead: %s\n", busy.c_str());
        platform::Log::SetSink(nullptr);
        return 1;
    }
    if (hooks.start && !hooks.start()) {
        platform::Log::SetSink(nullptr);
        return 2;
    }
    content::RegisterScenes();
    std::unique_ptr<platform::automation::Recorder> recorder;
    // The files are read before the first scene loads, so the recording starts from the save as
    // the run found it and not from one the game has already written.
    if (recording) {
        recorder = std::make_unique<platform::automation::Recorder>(
            static_cast<uint32_t>(seed), platform::automation::ReadDataFolderFiles());
        recorder->SetGame(kVersion);
        recorder->SetOutput(recordPath);
        // A problem report: the recording so far with the folder's files as they are now and
        // the last log lines, as report-N.txt in the data folder (the first N not taken).
        platform::ProblemReport::SetWriter([rec = recorder.get()] {
            std::string name;
            for (int n = 1; n <= 999; ++n) {
                name = "report-" + std::to_string(n) + ".txt";
                struct stat st {};
                // A failing stat means the name is free. With report-1.txt and report-2.txt
                // present the loop stops at report-3.txt; if all 999 are taken, name stays at the
                // last.
                if (stat(platform::DataFolder::File(name).c_str(), &st) != 0) break;
            }
            const std::string path = platform::DataFolder::File(name);
            if (!platform::automation::WriteRecordingFile(
                    path, rec->ReportText(platform::automation::ReadDataFolderFiles())))
                return texts::Tr(texts::TextId::ReportFailed);
            std::fprintf(stderr, "farmstead: problem report written to %s\n", path.c_str());
            // The player is shown only the file's name, in the chosen language; the full path goes
            // to the error stream.
            return texts::Tr(texts::TextId::ReportSaved, {{"file", name}});
        });
    }
    // The game starts in the first scene of the list that RegisterScenes filled, so the order of
    // that list matters.
    if (rt.sceneCount() == 0 || !rt.LoadSceneNow(rt.sceneName(0))) {
        std::fprintf(stderr, "farmstead: no scene to start\n");
        return 2;
    }
    runner.onEnd = hooks.end;
    if (!replayPath.empty()) {
        auto played = platform::automation::PlayRecording(replay, stopAt);
        int code = 0;
        // A replay does not go through runner.Run, which is what calls onEnd, so the hook is
        // called by hand.
        if (hooks.end) hooks.end();
        // The files can be compared only when the recording was played to its end: after --at or a
        // quit they belong to another moment than the one the report kept.
        if (!played.quit && stopAt < 0) {
            // A problem report ends mid-run: its save as it was then is the replay's check.
            for (const auto& [name, bytes] : replay.after) {
                std::ifstream in(platform::DataFolder::File(name), std::ios::binary);
                std::stringstream now;
                // A file that is missing counts as empty, so it differs unless the report's copy
                // is empty too. The loop goes on after a difference, so each differing file is
                // named.
                if (in) now << in.rdbuf();
                if (now.str() != bytes) {
                    std::fprintf(stderr,
                                 "farmstead: after the replay %s differs from the report's\n",
                                 name.c_str());
                    code = 1;
                }
            }
        }
        std::fflush(stdout);
        // The writer holds a bare pointer to the recorder, so it has to go before the recorder
        // does.
        platform::ProblemReport::SetWriter(nullptr);
        recorder.reset();
        platform::Log::SetSink(nullptr);
        return code;
    }
    if (scriptPath.empty() && hooks.play) {
        // steps is empty here, and Run still follows, so a game played by hand ends the same way
        // as a scripted one.
        hooks.play();
    } else if (scriptPath.empty()) {
        platform::automation::Step wait{0, "wait", {std::to_string(hooks.noScriptSeconds)}};
        steps.push_back(wait);
    }
    platform::automation::RunResult result = runner.Run(steps);
    if (result.exitCode != 0) std::fprintf(stderr, "farmstead: %s\n", result.message.c_str());
    std::fflush(stdout);
    // Finish waits until Run has returned, so the recording covers the run up to its end.
    if (recorder) recorder->Finish();
    platform::ProblemReport::SetWriter(nullptr);
    recorder.reset();
    platform::Log::SetSink(nullptr);
    return result.exitCode;
}

}  // namespace app
