/*
 * Queues raw finger events as they arrive and, once per input phase, folds them into the list of
 * touches the game reads for that frame. Down, Move, Up and Cancel append to a pending queue in
 * one shared state; BeginFrame replays the held and then the new events over the fingers still
 * down and publishes the result. Events that would change a finger again after it began or ended
 * are carried to the next frame, so a quick tap is never lost. The first raw event or back report
 * registers BeginFrame with the runtime.
 */
#include "platform/input.h"

#include <algorithm>
#include <string>

#include "platform/check.h"
#include "platform/runtime.h"
#include "platform/screen.h"

namespace platform {
namespace {
enum class RawKind { Down, Move, Up, Cancel };
struct Raw {
    int finger;
    RawKind kind;
    Vec2 position;
};
struct Finger {
    int id;
    Vec2 position;
    bool down;
};
struct State {
    std::vector<Raw> pending;     // in arrival order
    std::vector<Raw> carry;       // events held for a later frame
    std::vector<Finger> fingers;  // fingers down after the last frame
    std::vector<Touch> touches;
    // Per-frame scratch, kept to avoid allocating every frame.
    std::vector<Raw> events;
    // Ids of the fingers that began or ended in this frame; a move does not add its finger.
    std::vector<int> changed;
    std::vector<Touch> out;
    bool installed = false;
    bool backPending = false;  // reported since the last frame
    bool back = false;         // this frame
    Input::Observer observer = nullptr;
    void* observerContext = nullptr;
};
State& S() {
    static auto* s = new State;
    return *s;
}
}  // namespace

// A finger's index shifts when an earlier one leaves: with fingers 5 and 7 down, 7 moves from
// index 1 to 0 the frame after 5 ends. Follow a finger across frames by fingerId.
const Touch& Input::GetTouch(int index) {
    static const Touch kNoTouch{-1, Vec2(0), Vec2(0), TouchPhase::Canceled};
    const std::vector<Touch>& all = touches();
    PLATFORM_DEBUG_CHECK(index >= 0 && static_cast<size_t>(index) < all.size(),
                         "input: GetTouch(" + std::to_string(index) + ") of " +
                             std::to_string(all.size()) + " touches",
                         kNoTouch);
    return all[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return S().touches;
}

float Input::TapSlop() {
    // A 1080 by 1920 screen gives 10.8 pixels in either orientation.
    return 0.01f * static_cast<float>(std::min(Screen::width(), Screen::height()));
}

void Input::Down(int id, const Vec2& p) {
    Install();
    if (S().observer) S().observer(S().observerContext, 0, id, p);
    S().pending.push_back({id, RawKind::Down, p});
}
void Input::Move(int id, const Vec2& p) {
    Install();
    if (S().observer) S().observer(S().observerContext, 1, id, p);
    S().pending.push_back({id, RawKind::Move, p});
}
void Input::Up(int id) {
    Install();
    if (S().observer) S().observer(S().observerContext, 2, id, Vec2(0));
    S().pending.push_back({id, RawKind::Up, {}});
}
void Input::Cancel(int id) {
    Install();
    if (S().observer) S().observer(S().observerContext, 3, id, Vec2(0));
    S().pending.push_back({id, RawKind::Cancel, {}});
}

void Input::Back() {
    Install();
    S().backPending = true;
}

bool Input::backPressed() {
    return S().back;
}

void Input::SetObserver(Observer observer, void* context) {
    S().observer = observer;
    S().observerContext = context;
}

void Input::Install() {
    if (S().installed) return;
    S().installed = true;
    Runtime::Systems sys;
    sys.order = SystemOrder::Input;
    sys.input = [] { Input::BeginFrame(); };
    sys.reset = [] { Input::Reset(); };
    Runtime::InstallSystem(std::move(sys));
}

// Keeps the installed flag and the observer, so the next raw event does not register the system a
// second time.
void Input::Reset() {
    State& s = S();
    s.pending.clear();
    s.carry.clear();
    s.fingers.clear();
    s.touches.clear();
    s.backPending = s.back = false;
}

void Input::BeginFrame() {
    State& s = S();
    // Fingers that ended last frame are gone now: touches are rebuilt from the fingers still down.
    std::vector<Raw>& events = s.events;
    events.clear();
    // Held events go first because they are older than the pending ones. The swap also leaves
    // carry empty, ready to take this frame's leftovers while events is being walked.
    events.swap(s.carry);
    events.insert(events.end(), s.pending.begin(), s.pending.end());
    s.pending.clear();
    s.back = s.backPending;
    s.backPending = false;

    // Each finger changes phase at most once per frame; later events wait for the next frame.
    std::vector<int>& changed = s.changed;
    changed.clear();
    std::vector<Touch>& out = s.out;
    out.clear();
    auto touchOf = [&](int id) -> Touch* {
        for (auto& t : out)
            if (t.fingerId == id) return &t;
        return nullptr;
    };
    auto fingerOf = [&](int id) -> Finger* {
        for (auto& f : s.fingers)
            if (f.id == id) return &f;
        return nullptr;
    };
    // Start from the fingers still down: stationary unless an event says otherwise.
    for (auto& f : s.fingers) out.push_back({f.id, f.position, Vec2(0), TouchPhase::Stationary});

    // Down, move and up reported together take two frames: the first shows Began and carries the
    // other two, the second applies the move and then ends the touch, with that movement still in
    // its delta.
    for (const Raw& e : events) {
        bool done = std::find(changed.begin(), changed.end(), e.finger) != changed.end();
        if (done) {
            // Once one event of a finger is held, its later ones are held too, which keeps them in
            // order.
            s.carry.push_back(e);
            continue;
        }
        // Looked up afresh for each event, since a push_back or erase below can invalidate earlier
        // pointers.
        Finger* f = fingerOf(e.finger);
        Touch* t = touchOf(e.finger);
        switch (e.kind) {
            case RawKind::Down:
                if (f) break;  // already down: ignore
                s.fingers.push_back({e.finger, e.position, true});
                out.push_back({e.finger, e.position, Vec2(0), TouchPhase::Began});
                changed.push_back(e.finger);
                break;
            case RawKind::Move:
                if (!f || !t) break;
                // Moves within a frame add up: from x 10 to 13 and then 15 gives a delta of 5, not
                // 2.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                f->position = e.position;
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                // A finger that went 4 pixels out and 4 back within the frame has not moved.
                if (t->deltaPosition == Vec2(0) && t->phase == TouchPhase::Moved)
                    t->phase = TouchPhase::Stationary;
                break;
            case RawKind::Up:
            case RawKind::Cancel:
                if (!f || !t) break;
                t->phase = e.kind == RawKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                // Only the finger goes; its touch stays in out for this one frame, and the next
                // rebuild omits it.
                s.fingers.erase(std::remove_if(s.fingers.begin(), s.fingers.end(),
                                               [&](const Finger& x) { return x.id == e.finger; }),
                                s.fingers.end());
                changed.push_back(e.finger);
                break;
        }
    }
    s.touches.swap(out);
}

}  // namespace platform
