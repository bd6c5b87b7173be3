/*
 * Checks a recording through its whole life. WriteRecording and ReadRecording must carry it
 * through text without loss, and bad text must be refused with its line number. A live Recorder
 * must note input, frames and app events in the order they happen, PlayRecording must feed them
 * back to the game, and RecordingToScript must turn them into script commands. Entries are kept in
 * one flat list, so their order is what ties a touch to the frame that sees it.
 */
#include "platform/automation/recording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/automation/replay.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "support/runtime_fixture.h"

using namespace platform;
using namespace platform::automation;

namespace {
// The fields change meaning with the kind. A Frame keeps its step in seconds in `a`, Down and Move
// keep a pixel position in `a` and `b`, and a Screen keeps its width in `finger` and its height in
// `b`.
void AddEntry(Recording& r, RecordedEvent::Kind kind, int finger, float a, float b) {
    RecordedEvent e;
    e.kind = kind;
    e.finger = finger;
    e.a = a;
    e.b = b;
    r.events.push_back(e);
}

Recording Sample() {
    Recording r;
    r.game = "0.1.0";
    r.seed = 4242;
    r.width = 1080;
    r.height = 2340;
    // The length 11 is given because the content starts with a zero byte, where a plain C string
    // would end.
    r.files = {{"save.dat", std::string("\0\x01\xff payload", 11)}, {"prefs.txt", "rounds=2\n"}};
    auto add = [&](RecordedEvent::Kind k, int finger = 0, float a = 0, float b = 0) {
        AddEntry(r, k, finger, a, b);
    };
    // Steps and positions such as 1/144 and 100/3 have no short decimal form, so the writer must
    // print enough digits to restore the same float.
    add(RecordedEvent::Frame, 0, 1.0f / 144.0f);
    add(RecordedEvent::Down, 0, 540.25f, 0.1f + 959.3f);
    add(RecordedEvent::Down, 1, 100.0f / 3.0f, 1e-3f);
    add(RecordedEvent::Frame, 0, 0.0131f);
    add(RecordedEvent::Move, 1, 33.3f, 44.4f);
    add(RecordedEvent::Up, 0);
    add(RecordedEvent::Cancel, 1);
    add(RecordedEvent::Screen, 1080, 0, 1920);
    add(RecordedEvent::Pause);
    add(RecordedEvent::Resume);
    add(RecordedEvent::Frame, 0, 0.1f);
    add(RecordedEvent::Quit);
    return r;
}

// Compares the floats by their bits, since a replay needs the very same values and == would let 0
// and -0 pass as equal.
bool SameEvent(const RecordedEvent& x, const RecordedEvent& y) {
    return x.kind == y.kind && x.finger == y.finger && std::memcmp(&x.a, &y.a, 4) == 0 &&
           std::memcmp(&x.b, &y.b, 4) == 0;
}
}  // namespace

TEST(Recording, WritesAndReadsBackExactly) {
    Recording r = Sample();
    std::string text = WriteRecording(r);
    Recording back;
    std::string error;
    ASSERT_TRUE(ReadRecording(text, back, error)) << error;
    EXPECT_TRUE(back.complete);
    EXPECT_EQ(back.game, r.game);
    EXPECT_EQ(back.seed, r.seed);
    EXPECT_EQ(back.width, 1080);
    EXPECT_EQ(back.height, 2340);
    EXPECT_EQ(back.files, r.files);
    ASSERT_EQ(back.events.size(), r.events.size());
    for (size_t i = 0; i < r.events.size(); ++i)
        EXPECT_TRUE(SameEvent(back.events[i], r.events[i])) << "entry " << i;
    // The text is stable: written again, the same bytes.
    EXPECT_EQ(WriteRecording(back), text);
}

TEST(Recording, RefusesWhatItCannotPlayWithTheLine) {
    const std::string head = "farmstead-recording 1\nseed 1\nscreen 1080 1920\n";
    struct Case {
        std::string text, error;
    } cases[] = {
        {"", "line 1: the recording is empty"},
        {"hello\n", "line 1: not a recording of this game"},
        {"farmstead-recording 2\n", "line 1: not a recording of this game"},
        {head + "f 0.016\n", "line 5: the recording is cut short"},
        {head + "f 0.016", "line 5: the recording is cut short"},
        {head + "f -1\nend\n", "line 4: a frame needs its step"},
        {head + "f nan\nend\n", "line 4: a frame needs its step"},
        {head + "f 1e40\nend\n", "line 4: a frame needs its step"},
        {head + "d 0 1\nend\n", "line 4: d needs a finger"},
        {head + "d 64 1 1\nend\n", "line 4: d needs a finger (0 to 63)"},
        {head + "m 0 inf 1\nend\n", "line 4: m needs a finger"},
        {head + "u -1\nend\n", "line 4: u needs a finger"},
        {head + "s 0 100\nend\n", "line 4: s needs a width and a height"},
        {"farmstead-recording 1\nseed -5\nend\n", "line 2: seed needs a whole number"},
        {"farmstead-recording 1\nscreen 99999 1\nend\n", "line 2: screen needs a width"},
        {head + "file ../save.dat 00\nend\n", "line 4: \"../save.dat\" is not a data-folder"},
        {head + "file /etc/passwd 00\nend\n", "line 4: \"/etc/passwd\" is not a data-folder"},
        {head + "file save.dat 0g\nend\n", "line 4: the file \"save.dat\" is not hex bytes"},
        {head + "file save.dat 000\nend\n", "line 4: the file \"save.dat\" is not hex bytes"},
        {head + "file save.dat 00\nfile save.dat 00\nend\n",
         "line 5: the file \"save.dat\" is given twice"},
        {head + "jump 3\nend\n", "line 4: unknown entry \"jump\""},
        {head + "end\nf 0.01\n", "line 5: nothing may follow \"end\""},
    };
    for (const Case& c : cases) {
        Recording r;
        std::string error;
        EXPECT_FALSE(ReadRecording(c.text, r, error)) << c.text;
        // rfind from position 0 finds the text only at the very start, so the table may hold just
        // the beginning of a message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "for [" << c.text << "] got: " << error;
    }
    // Longer than the bound of frame time: refused, not played for hours.
    std::string longRun = head;
    // 19,000 frames of 0.1 s make 1,900 s, just over the bound of 1,800 s.
    for (int i = 0; i < 19000; ++i) longRun += "f 0.1\n";
    Recording r;
    std::string error;
    EXPECT_FALSE(ReadRecording(longRun + "end\n", r, error));
    EXPECT_NE(error.find("longer than 30 minutes"), std::string::npos) << error;
}

TEST(Recording, FileNamesNeverLeaveTheFolder) {
    for (const char* ok : {"save.dat", "prefs.txt", "a-b_c.1"})
        EXPECT_TRUE(IsRecordableFileName(ok));
    // A file entry is one line with a space between name and bytes, so a name holding a space or a
    // line break could not be read back. The row of x uses allowed letters and fails by its
    // length.
    for (const char* bad : {"", ".", "..", ".hidden", "a/b", "..\\x", "a b", "save.dat\n",
                            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"})
        EXPECT_FALSE(IsRecordableFileName(bad)) << bad;
}

class RecorderTest : public testing_support::RuntimeTest {};

TEST_F(RecorderTest, HearsEveryRawEventFrameAndAppEventInOrder) {
    // Set before the recorder exists, so this size gives no Screen entry; the later change to 2340
    // does.
    Screen::SetSize(1080, 1920);
    {
        Recorder rec(9, {});
        EXPECT_EQ(Recorder::current(), &rec);
        Input::Down(0, Vec2(10, 20));
        Runtime::Get().Frame(0.02f);
        Input::Move(0, Vec2(11, 21));
        Input::Up(0);
        Screen::SetSize(1080, 2340);
        Runtime::Get().Frame(0.01f);
        Runtime::Get().AppPause(true);
        Runtime::Get().AppPause(false);
        Runtime::Get().AppQuit();
        std::vector<RecordedEvent::Kind> kinds;
        for (const RecordedEvent& e : rec.recording().events) kinds.push_back(e.kind);
        using K = RecordedEvent;
        EXPECT_EQ(kinds,
                  (std::vector<RecordedEvent::Kind>{K::Down, K::Frame, K::Move, K::Up, K::Screen,
                                                    K::Frame, K::Pause, K::Resume, K::Quit}));
        EXPECT_EQ(rec.recording().seed, 9u);
        // Entry 1 is the first Frame and entry 4 the Screen, whose width is in `finger`.
        EXPECT_FLOAT_EQ(rec.recording().events[1].a, 0.02f);
        EXPECT_EQ(rec.recording().events[4].finger, 1080);
    }
    // Gone with its recorder: nothing listens any more.
    EXPECT_EQ(Recorder::current(), nullptr);
    // The hook must be empty again, or the next frame would call into a destroyed recorder.
    EXPECT_FALSE(Runtime::Get().onFrameStart);
}

TEST_F(RecorderTest, ReplayFeedsTheSameTouchesToTheGame) {
    Screen::SetSize(1080, 1920);
    Recording r;
    {
        Recorder rec(1, {});
        Input::Down(3, Vec2(100, 200));
        Runtime::Get().Frame(1.0f / 60);
        Input::Move(3, Vec2(150, 260));
        Runtime::Get().Frame(1.0f / 60);
        // Copied out while the recorder is alive, because its own recording goes with it at the
        // end of the block.
        r = rec.recording();
    }
    Runtime::Reset();
    Screen::SetSize(1080, 1920);
    // The limit is 0.025 s. The first frame ends at about 0.0167 s and is played; the second would
    // end at about 0.0333 s. The finger is therefore still in Began, its move not yet seen.
    ReplayResult played = PlayRecording(r, 1.5 / 60);  // stops before the second frame
    EXPECT_EQ(played.frames, 1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Plays from the beginning again, so both frames count. The recording has no Quit entry, hence
    // `quit` stays false.
    played = PlayRecording(r);
    EXPECT_EQ(played.frames, 2);
    EXPECT_FALSE(played.quit);
}

TEST(Recording, TurnsIntoAScriptOfFingerZerosTouches) {
    Recording r;
    r.seed = 3;
    auto add = [&](RecordedEvent::Kind k, int finger = 0, float a = 0, float b = 0) {
        AddEntry(r, k, finger, a, b);
    };
    for (int i = 0; i < 30; ++i) add(RecordedEvent::Frame, 0, 1.0f / 60);  // 0.5 s
    add(RecordedEvent::Down, 0, 540, 960);
    add(RecordedEvent::Frame, 0, 1.0f / 60);
    add(RecordedEvent::Move, 0, 270, 480);
    add(RecordedEvent::Down, 1, 10, 10);
    add(RecordedEvent::Frame, 0, 1.0f / 60);
    add(RecordedEvent::Up, 0);
    add(RecordedEvent::Pause);
    add(RecordedEvent::Quit);
    std::string script = RecordingToScript(r);
    EXPECT_NE(script.find("--seed 3"), std::string::npos);
    // Thirty frames of 1/60 s join into one wait. Positions become fractions of a 1080 x 1920
    // screen, so 270 and 480 both give 0.2500. The single frame between down and move adds no wait
    // line.
    EXPECT_NE(script.find("wait 0.5000\ndown 0.5000 0.5000\nmove 0.2500 0.2500\n"),
              std::string::npos)
        << script;
    // The second finger appears only as a comment, since the script follows finger 0.
    EXPECT_NE(script.find("# finger 1 down at"), std::string::npos);
    EXPECT_NE(script.find("up\npause\nquit\n"), std::string::npos) << script;
}
