/*
 * Turns requests such as "move there" or "shake for a second" into running tweens on a scene
 * object's transform. Simple moves, turns and scalings become a getter and a setter given to To(),
 * while punches, shakes, jumps, paths and typed text each get a driver handed to detail::Create. A
 * driver works in two steps: Start reads the value the object has at that moment, and Apply then
 * computes a value from the progress it is given and writes it. Start must therefore come before
 * Apply. Punches and shakes share a pool of stroke lists, which their drivers return on
 * destruction.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/check.h"
#include "platform/random.h"
#include "platform/tween/path.h"
#include "platform/tween/typewriter.h"

namespace platform::tween {
namespace {

// The entry check of the helpers below: `what` names the helper.
bool Check(const void* p, const char* what) {
    // The last macro argument is the value returned for a null pointer; the callers turn that
    // false into an empty Tween.
    PLATFORM_DEBUG_CHECK(p, std::string("tween: ") + what + ": no scene object", false);
    return true;
}

// Getter and setter of one part of a transform.
enum class Part { World, Local, Scale };

Vec3 GetVec(SceneObject* o, Part part) {
    Transform& t = o->transform();
    switch (part) {
        case Part::World:
            return t.position();
        case Part::Local:
            return t.localPosition();
        case Part::Scale:
            return t.localScale();
    }
    // Reached only by a value outside the three enumerators; it gives every path a return value.
    return Vec3(0);
}

// Must stay the mirror of GetVec: reading one space and writing another would make the object jump
// on the first write.
void SetVec(SceneObject* o, Part part, const Vec3& v) {
    Transform& t = o->transform();
    switch (part) {
        case Part::World:
            t.SetPosition(v);
            break;
        case Part::Local:
            t.SetLocalPosition(v);
            break;
        case Part::Scale:
            t.SetLocalScale(v);
            break;
    }
}

// The lambdas hold the bare pointer, so the object is also passed as the tween's target, which
// ties the tween to its lifetime.
Tween VecTween(SceneObject* o, Part part, const Vec3& to, float duration, const char* what) {
    if (!Check(o, what)) return {};
    return To<Vec3>(
        o, [o, part] { return GetVec(o, part); }, [o, part](Vec3 v) { SetVec(o, part, v); }, to,
        duration);
}

// Tweens one component and leaves the other two to whoever else writes them.
Tween AxisTween(SceneObject* o, Part part, int axis, float to, float duration, const char* what) {
    if (!Check(o, what)) return {};
    return To<float>(
        o, [o, part, axis] { return GetVec(o, part)[axis]; },
        [o, part, axis](float v) {
            // The vector is read afresh at each write, not remembered from the start. If MoveY has
            // just set y to 5, a MoveX writing 2 stores (2, 5, z); a remembered vector would undo
            // the other tween's work.
            Vec3 p = GetVec(o, part);
            p[axis] = v;
            SetVec(o, part, p);
        },
        to, duration);
}

Tween EulerTween(SceneObject* o, bool local, const Vec3& euler, float duration, RotateMode mode,
                 const char* what) {
    if (!Check(o, what)) return {};
    // Here the three angles are interpolated as plain numbers and made into a rotation only on
    // writing, so going from 0 to 720 passes 360 halfway.
    if (mode == RotateMode::FastBeyond360) {
        return To<Vec3>(
            o,
            [o, local] {
                return local ? o->transform().localEulerAngles() : o->transform().eulerAngles();
            },
            [o, local](Vec3 e) {
                if (local)
                    o->transform().SetLocalRotation(QuatFromEuler(e));
                else
                    o->transform().SetRotation(QuatFromEuler(e));
            },
            euler, duration);
    }
    // As a quaternion, 720 degrees is the same orientation as 0, so whole turns in the target are
    // lost on this route.
    return local ? LocalRotate(o, QuatFromEuler(euler), duration)
                 : Rotate(o, QuatFromEuler(euler), duration);
}

// Punch and shake: strokes through offsets from the start value; each stroke takes its share of
// the duration and runs the tween's ease on its own. The last offset is zero.
// Emptied stroke lists of finished punch and shake tweens, kept for the next ones (so a punch
// after warm-up does not allocate). At most kSpares lists of each type are kept.
template <class T>
class SpareLists {
  public:
    // Returns a list of n copies of fill, reusing a spare list's memory when there is one. It
    // allocates only if no spare is left or the spare's room is below n.
    static std::vector<T> Take(size_t n, const T& fill) {
        std::vector<T> v;
        auto& spares = List();
        if (!spares.empty()) {
            // Swapping takes the memory out and leaves an empty vector behind, which the pop then
            // removes.
            v.swap(spares.back());
            spares.pop_back();
        }
        v.assign(n, fill);
        return v;
    }
    // Puts `count` lists of room `room` aside.
    static bool Warm(size_t count, size_t room) {
        // Fills up to a total of `count`, capped at kSpares, so lists already there are counted.
        // The result is true only so that the call can initialise a constant.
        auto& spares = List();
        while (spares.size() < std::min(count, kSpares)) {
            spares.emplace_back();
            spares.back().reserve(room);
        }
        return true;
    }
    static void Give(std::vector<T>& v) {
        auto& spares = List();
        // A list without memory, such as one that was moved from, is not worth keeping. Above the
        // cap the list stays with the caller, whose destructor frees it.
        if (v.capacity() == 0 || spares.size() >= kSpares) return;
        // Clearing drops the elements but keeps the capacity, which is what the pool is for.
        v.clear();
        spares.push_back(std::move(v));
    }

  private:
    static constexpr size_t kSpares = 64;
    static std::vector<std::vector<T>>& List() {
        // Never destroyed: drivers may be released by other statics' destructors during exit.
        static auto* spares = [] {
            auto* l = new std::vector<std::vector<T>>;
            // Room for the full cap up front means that Give, which runs inside destructors, never
            // makes the outer vector grow.
            l->reserve(kSpares);
            return l;
        }();
        return *spares;
    }
};

// Lists for shakes and punches made as the program starts, not at the first one in play.
[[maybe_unused]] const bool kSparesWarm =
    SpareLists<Vec3>::Warm(32, 64) && SpareLists<float>::Warm(32, 64);

// Plays a list of offsets around the start value. offsets_ and ends_ have the same length, at
// least one entry, and ends_ rises to exactly 1. Apply finds the current stroke from the progress
// alone and remembers nothing between calls, so progress may jump or run backwards.
class StrokesDriver final : public detail::Driver {
  public:
    StrokesDriver(SceneObject* o, Part part, std::vector<Vec3> offsets, std::vector<float> ends)
        : o_(o), part_(part), offsets_(std::move(offsets)), ends_(std::move(ends)) {}
    ~StrokesDriver() override {
        SpareLists<Vec3>::Give(offsets_);
        SpareLists<float>::Give(ends_);
    }
    // The relative flag is ignored because the offsets are already relative to the start value.
    void Start(bool) override { start_ = GetVec(o_, part_); }
    void Apply(const detail::Eval& e) override {
        // Raw progress picks the stroke, since the ease is applied inside each stroke and not over
        // the whole duration.
        float raw = std::clamp(e.raw, 0.0f, 1.0f);
        // With ends 0.1, 0.3, 0.6 and 1, a raw progress of 0.2 lands in stroke 1: begin is 0.1,
        // span is 0.2, and u is 0.5, halfway from the first offset to the second.
        size_t i = 0;
        while (i + 1 < ends_.size() && raw > ends_[i]) ++i;
        float begin = i > 0 ? ends_[i - 1] : 0.0f;
        float span = ends_[i] - begin;
        // A stroke of no length counts as finished, which avoids dividing by zero.
        float u = span > 0 ? std::clamp((raw - begin) / span, 0.0f, 1.0f) : 1.0f;
        Vec3 from = i > 0 ? offsets_[i - 1] : Vec3(0);
        Vec3 offset =
            detail::ValueOps<Vec3>::Interp(from, offsets_[i], Evaluate(e.ease, u, e.overshoot));
        // At the end the start value itself is written, so neither rounding nor the ease's final
        // value can leave the object displaced.
        SetVec(o_, part_, raw >= 1.0f ? start_ : start_ + offset);
    }

  private:
    SceneObject* o_;
    Part part_;
    std::vector<Vec3> offsets_;
    std::vector<float> ends_;  // cumulative end of each stroke as a fraction of the duration
    Vec3 start_{0};
};

// Stroke count and their ends: with fade-out each stroke is longer than the one before (the
// i-th takes a share proportional to i + 1), else all are equal.
std::vector<float> StrokeEnds(int strokes, bool growing) {
    // For four strokes the growing shares are 1, 2, 3 and 4 of 10, giving ends 0.1, 0.3, 0.6 and
    // 1; equal shares give 0.25, 0.5, 0.75 and 1. strokes must be at least 1, which StrokeCount
    // ensures.
    std::vector<float> ends = SpareLists<float>::Take(static_cast<size_t>(strokes), 0.0f);
    float sum = 0;
    for (int i = 0; i < strokes; ++i) sum += growing ? static_cast<float>(i + 1) : 1.0f;
    float acc = 0;
    for (int i = 0; i < strokes; ++i) {
        acc += growing ? static_cast<float>(i + 1) : 1.0f;
        ends[static_cast<size_t>(i)] = acc / sum;
    }
    // The running sum may round to slightly less than 1, so the last end is set exactly.
    ends.back() = 1.0f;
    return ends;
}

// The product is truncated: 10 per second for 0.25 seconds gives 2 strokes. The minimum of 2
// leaves one stroke out and one back.
int StrokeCount(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Shortens v to length max and keeps its direction; shorter vectors pass unchanged. The test for a
// positive length keeps a zero vector from being divided by.
Vec3 ClampMagnitude(const Vec3& v, float max) {
    float len = glm::length(v);
    return len > max && len > 0 ? v * (max / len) : v;
}

// Builds offsets that alternate between the punch direction and its opposite while the strength
// falls linearly. For a punch of length 1 in 4 strokes, decay is 0.25 and the offsets have lengths
// 1, -0.75, 0.5 and 0 at elasticity 1. At elasticity 0 the second becomes 0, so the object returns
// to the start but does not pass it.
Tween Punch(SceneObject* o, Part part, const Vec3& punch, float duration, int vibrato,
            float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    int strokes = StrokeCount(vibrato, duration);
    float strength = glm::length(punch);
    float decay = strength / static_cast<float>(strokes);
    // The list is filled with zeros and the loop stops one short, so the last stroke leads back to
    // the start value.
    std::vector<Vec3> offsets = SpareLists<Vec3>::Take(static_cast<size_t>(strokes), Vec3(0));
    for (int i = 0; i < strokes - 1; ++i) {
        Vec3& to = offsets[static_cast<size_t>(i)];
        if (i == 0)
            to = punch;
        else if (i % 2 == 1)
            to = -ClampMagnitude(punch, strength * elasticity);
        else
            to = ClampMagnitude(punch, strength);
        strength -= decay;
    }
    return Tween(detail::Create(
        o, std::make_unique<StrokesDriver>(o, part, std::move(offsets), StrokeEnds(strokes, true)),
        duration));
}

// The vector lies in the x-y plane: 90 degrees with magnitude 2 gives (0, 2, 0), up to rounding.
Vec3 FromAngle(float degrees, float magnitude) {
    float r = glm::radians(degrees);
    return Vec3(magnitude * std::cos(r), magnitude * std::sin(r), 0);
}

// All strokes are drawn here, before the tween runs, so playing the driver again repeats the same
// shake.
Tween Shake(SceneObject* o, Part part, float duration, const Vec3& strengthIn, bool perAxis,
            int vibrato, float randomness, bool fadeOut) {
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    int strokes = StrokeCount(vibrato, duration);
    Vec3 strength = strengthIn;
    // The uniform overloads pass the strength in all three components, so one component is the
    // magnitude; the vector's length would be about 1.73 times too large.
    float magnitude = perAxis ? glm::length(strength) : strength.x;
    float decay = magnitude / static_cast<float>(strokes);
    float angle = Random::Range(0.0f, 360.0f);
    std::vector<Vec3> offsets = SpareLists<Vec3>::Take(static_cast<size_t>(strokes), Vec3(0));
    for (int i = 0; i < strokes - 1; ++i) {
        // Subtracting 180 sends each stroke roughly opposite to the previous one. With randomness
        // 0 the angles go 30, -150, -330, which is back and forth along one line.
        if (i > 0) angle = angle - 180 + Random::Range(-randomness, randomness);
        // The turn about y gives the flat vector some depth in z. With randomness 0 it is no turn
        // at all and the shake stays in the x-y plane.
        Quat turn = QuatAngleAxis(Random::Range(-randomness, randomness), Vec3(0, 1, 0));
        Vec3 to = turn * FromAngle(angle, magnitude);
        // Each component comes from a copy limited to that axis's strength, and the result is
        // stretched back to the full magnitude. With strength (1, 0, 0), a direction (0.6, 0.8, 0)
        // becomes (0.6, 0, 0) and then (1, 0, 0), so an axis of strength 0 stays still.
        if (perAxis) {
            Vec3 c = ClampMagnitude(to, strength.x);
            Vec3 d = ClampMagnitude(to, strength.y);
            Vec3 e = ClampMagnitude(to, strength.z);
            to = Vec3(c.x, d.y, e.z);
            float len = glm::length(to);
            // If the limits removed everything there is no direction to stretch, and the stroke
            // stays zero.
            to = len > 0 ? to * (magnitude / len) : to;
        }
        offsets[static_cast<size_t>(i)] = to;
        if (fadeOut) magnitude -= decay;
        // Runs after the magnitude has dropped, so the axis limits shrink with it and keep their
        // proportions for the next stroke.
        if (perAxis) strength = ClampMagnitude(strength, magnitude);
    }
    return Tween(detail::Create(
        o,
        std::make_unique<StrokesDriver>(o, part, std::move(offsets), StrokeEnds(strokes, fadeOut)),
        duration));
}

// Adds hops in y to a straight move. The move follows the eased value as it is, so an overshooting
// ease carries it past the target, while the hops use the value clamped to 0 to 1.
class JumpDriver final : public detail::Driver {
  public:
    JumpDriver(SceneObject* o, Part part, const Vec3& to, float power, int jumps)
        : o_(o), part_(part), param_(to), power_(power), jumps_(std::max(1, jumps)) {}
    void Start(bool relative) override {
        start_ = GetVec(o_, part_);
        // param_ is kept apart from end_, so a second Start adds the offset to the new start value
        // and not to an earlier result.
        end_ = relative ? start_ + param_ : param_;
    }
    void Apply(const detail::Eval& e) override {
        Vec3 p = detail::ValueOps<Vec3>::Interp(start_, end_, e.eased);
        float progress = std::clamp(e.eased, 0.0f, 1.0f);
        // At the end no height is added, so the object lands on the interpolated point itself.
        if (progress < 1.0f) {
            // Each jump has a rising and a falling half. With 2 jumps and progress 0.375, halves
            // is 1.5, so k is 1 and u is 0.5: an odd half, falling, at OutQuad(0.5) = 0.75 of the
            // power.
            float halves = progress * static_cast<float>(2 * jumps_);
            // Progress just below 1 can round up to 2 * jumps_ when multiplied. Staying on the
            // last half then gives u = 1 and a height of zero.
            int k = std::min(static_cast<int>(halves), 2 * jumps_ - 1);
            float u = halves - static_cast<float>(k);
            float h = Evaluate(Ease::OutQuad, k % 2 == 0 ? u : 1.0f - u);
            p.y += power_ * h;
        }
        SetVec(o_, part_, p);
    }

  private:
    SceneObject* o_;
    Part part_;
    Vec3 param_, start_{0}, end_{0};
    float power_;
    int jumps_;
};

// Moves the object along a curve that is built in Start, because its first point is where the
// object is at that moment.
class PathDriver final : public detail::Driver {
  public:
    PathDriver(SceneObject* o, bool local, std::vector<Vec3> waypoints, const PathOptions& options)
        : o_(o), local_(local), waypoints_(std::move(waypoints)), options_(options) {}
    void Start(bool relative) override {
        Vec3 start = GetVec(o_, local_ ? Part::Local : Part::World);
        std::vector<Vec3> points;
        points.reserve(waypoints_.size() + 1);
        points.push_back(start);
        // Relative waypoints are each measured from the start point, not from the waypoint before.
        // waypoints_ itself is not changed, so Start can build the curve again.
        for (const Vec3& w : waypoints_) points.push_back(relative ? start + w : w);
        path_.Build(points, options_.resolution);
    }
    void Apply(const detail::Eval& e) override {
        // The curve covers 0 to 1 only, so an overshooting ease waits at the end of the path.
        float f = std::clamp(e.eased, 0.0f, 1.0f);
        Vec3 p = path_.PointAt(f);
        Transform& t = o_->transform();
        if (local_)
            t.SetLocalPosition(p);
        else
            t.SetPosition(p);
        if (!options_.orientToPath) return;
        float ahead = std::max(options_.lookAhead, 1e-4f);
        // Near the end there is no point far enough ahead, so the direction of the last stretch is
        // used. With lookAhead 0.01 and f at 0.995, that is the direction from 0.99 to 1.
        Vec3 dir = f + ahead <= 1.0f ? path_.PointAt(f + ahead) - p
                                     : path_.PointAt(1.0f) - path_.PointAt(1.0f - ahead);
        // Coinciding points give no direction to face, so the object keeps its present rotation.
        if (glm::length(dir) < 1e-6f) return;
        Quat q = QuatLookRotation(dir, options_.up);
        if (local_)
            t.SetLocalRotation(q);
        else
            t.SetRotation(q);
    }

  private:
    SceneObject* o_;
    bool local_;
    std::vector<Vec3> waypoints_;
    PathOptions options_;
    CatmullRomPath path_;
};

class TextDriver final : public detail::Driver {
  public:
    TextDriver(std::function<std::string()> get, std::function<void(const std::string&)> set,
               std::string text, bool rich)
        : get_(std::move(get)), set_(std::move(set)), text_(std::move(text)), rich_(rich) {}
    void Start(bool) override {
        // The current text is read when the tween starts, not when it is made; without a getter
        // the start text is empty.
        writer_.Reset(get_ ? get_() : std::string(), text_, rich_);
        // No count equals -1, so the first Apply writes the text even when zero characters are
        // typed.
        shown_ = -1;
    }
    void Apply(const detail::Eval& e) override {
        float f = std::clamp(e.eased, 0.0f, 1.0f);
        // Rounded to the nearest character: with 7 visible characters and f at 0.5, 3.5 becomes 4.
        int count = static_cast<int>(std::lround(f * static_cast<float>(writer_.visibleCount())));
        if (count == shown_) return;
        shown_ = count;
        set_(writer_.Show(count));
    }

  private:
    std::function<std::string()> get_;
    std::function<void(const std::string&)> set_;
    std::string text_;
    bool rich_;
    Typewriter writer_;
    int shown_ = -1;
};

}  // namespace

Tween Move(SceneObject* o, const Vec3& to, float d) {
    return VecTween(o, Part::World, to, d, "Move");
}
Tween MoveX(SceneObject* o, float to, float d) {
    return AxisTween(o, Part::World, 0, to, d, "MoveX");
}
Tween MoveY(SceneObject* o, float to, float d) {
    return AxisTween(o, Part::World, 1, to, d, "MoveY");
}
Tween MoveZ(SceneObject* o, float to, float d) {
    return AxisTween(o, Part::World, 2, to, d, "MoveZ");
}
Tween LocalMove(SceneObject* o, const Vec3& to, float d) {
    return VecTween(o, Part::Local, to, d, "LocalMove");
}
Tween LocalMoveX(SceneObject* o, float to, float d) {
    return AxisTween(o, Part::Local, 0, to, d, "LocalMoveX");
}
Tween LocalMoveY(SceneObject* o, float to, float d) {
    return AxisTween(o, Part::Local, 1, to, d, "LocalMoveY");
}
Tween LocalMoveZ(SceneObject* o, float to, float d) {
    return AxisTween(o, Part::Local, 2, to, d, "LocalMoveZ");
}

Tween Rotate(SceneObject* o, const Vec3& euler, float d, RotateMode mode) {
    return EulerTween(o, false, euler, d, mode, "Rotate");
}
Tween LocalRotate(SceneObject* o, const Vec3& euler, float d, RotateMode mode) {
    return EulerTween(o, true, euler, d, mode, "LocalRotate");
}
// Also the end of the Fast route of EulerTween, which passes its angles on as a quaternion.
Tween Rotate(SceneObject* o, const Quat& to, float d) {
    if (!Check(o, "Rotate")) return {};
    return To<Quat>(
        o, [o] { return o->transform().rotation(); },
        [o](Quat q) { o->transform().SetRotation(q); }, to, d);
}
Tween LocalRotate(SceneObject* o, const Quat& to, float d) {
    if (!Check(o, "LocalRotate")) return {};
    return To<Quat>(
        o, [o] { return o->transform().localRotation(); },
        [o](Quat q) { o->transform().SetLocalRotation(q); }, to, d);
}

Tween Scale(SceneObject* o, float to, float d) {
    return VecTween(o, Part::Scale, Vec3(to), d, "Scale");
}
Tween Scale(SceneObject* o, const Vec3& to, float d) {
    return VecTween(o, Part::Scale, to, d, "Scale");
}
Tween ScaleX(SceneObject* o, float to, float d) {
    return AxisTween(o, Part::Scale, 0, to, d, "ScaleX");
}
Tween ScaleY(SceneObject* o, float to, float d) {
    return AxisTween(o, Part::Scale, 1, to, d, "ScaleY");
}
Tween ScaleZ(SceneObject* o, float to, float d) {
    return AxisTween(o, Part::Scale, 2, to, d, "ScaleZ");
}

Tween PunchScale(SceneObject* o, const Vec3& punch, float d, int vibrato, float elasticity) {
    // Punch and Shake use the object without checking it, so their callers have to do it first.
    if (!Check(o, "PunchScale")) return {};
    return Punch(o, Part::Scale, punch, d, vibrato, elasticity);
}
Tween PunchPosition(SceneObject* o, const Vec3& punch, float d, int vibrato, float elasticity) {
    if (!Check(o, "PunchPosition")) return {};
    return Punch(o, Part::Local, punch, d, vibrato, elasticity);
}

Tween ShakeScale(SceneObject* o, float d, float strength, int vibrato, float randomness,
                 bool fadeOut) {
    if (!Check(o, "ShakeScale")) return {};
    return Shake(o, Part::Scale, d, Vec3(strength), false, vibrato, randomness, fadeOut);
}
Tween ShakeScale(SceneObject* o, float d, const Vec3& strength, int vibrato, float randomness,
                 bool fadeOut) {
    if (!Check(o, "ShakeScale")) return {};
    return Shake(o, Part::Scale, d, strength, true, vibrato, randomness, fadeOut);
}
Tween ShakePosition(SceneObject* o, float d, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    if (!Check(o, "ShakePosition")) return {};
    return Shake(o, Part::Local, d, Vec3(strength), false, vibrato, randomness, fadeOut);
}
Tween ShakePosition(SceneObject* o, float d, const Vec3& strength, int vibrato, float randomness,
                    bool fadeOut) {
    if (!Check(o, "ShakePosition")) return {};
    return Shake(o, Part::Local, d, strength, true, vibrato, randomness, fadeOut);
}

Tween Jump(SceneObject* o, const Vec3& to, float power, int jumps, float d) {
    if (!Check(o, "Jump")) return {};
    return Tween(
        detail::Create(o, std::make_unique<JumpDriver>(o, Part::World, to, power, jumps), d));
}
Tween LocalJump(SceneObject* o, const Vec3& to, float power, int jumps, float d) {
    if (!Check(o, "LocalJump")) return {};
    return Tween(
        detail::Create(o, std::make_unique<JumpDriver>(o, Part::Local, to, power, jumps), d));
}

// The waypoints are taken by value and moved into the driver, so the caller's list need not
// outlive the call.
Tween Path(SceneObject* o, std::vector<Vec3> waypoints, float d, PathOptions options) {
    if (!Check(o, "Path")) return {};
    return Tween(detail::Create(
        o, std::make_unique<PathDriver>(o, false, std::move(waypoints), options), d));
}
Tween LocalPath(SceneObject* o, std::vector<Vec3> waypoints, float d, PathOptions options) {
    if (!Check(o, "LocalPath")) return {};
    return Tween(
        detail::Create(o, std::make_unique<PathDriver>(o, true, std::move(waypoints), options), d));
}

Tween TypeText(Trackable* target, std::function<void(const std::string&)> setText, std::string text,
               float d, bool richText) {
    // The null getter is tested in TextDriver::Start, which then begins from an empty text.
    return TypeText(target, nullptr, std::move(setText), std::move(text), d, richText);
}
Tween TypeText(Trackable* target, std::function<std::string()> getText,
               std::function<void(const std::string&)> setText, std::string text, float d,
               bool richText) {
    // The setter is checked here because TextDriver::Apply calls it without a test.
    PLATFORM_DEBUG_CHECK(setText, "tween: TypeText: missing setter", Tween{});
    return Tween(detail::Create(target,
                                std::make_unique<TextDriver>(std::move(getText), std::move(setText),
                                                             std::move(text), richText),
                                d));
}

}  // namespace platform::tween
