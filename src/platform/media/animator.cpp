/*
 * Keeps named parameters and plays a table of keyframed states on scene objects. Enter makes a
 * state current and looks up the object each track drives; Apply writes the pose for the current
 * time to those objects; Step, run with the frame's time, first tries the transitions and
 * otherwise advances the clock, handling loops and the move to the next state. The state index and
 * the target list belong to the current state and must be refreshed whenever the table changes.
 */
#include "platform/media/animator.h"

#include <cmath>

#include "platform/media/media_system.h"
#include "platform/scene_object.h"

namespace platform {
namespace {
// Slack in seconds, so that summed frame times falling just short of a duration still count as
// reaching it.
constexpr float kEpsilon = 1e-5f;
}

// With keys of 0 at 0 s and 10 at 2 s, time 0.5 gives a fraction of 0.25 and a value of 2.5.
// Without keys the result is zero, also for scale.
Vec3 AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return Vec3(0);
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const AnimationKey& a = keys[i - 1];
        const AnimationKey& b = keys[i];
        // Strictly less, so a time equal to a key's moves on; where two keys share a time, the
        // later one takes over from that moment.
        if (time < b.time) {
            float span = b.time - a.time;
            float t = span > 0 ? (time - a.time) / span : 1.0f;
            return a.value + (b.value - a.value) * t;
        }
    }
    return keys.back().value;
}

// The animator stays in the list from construction to destruction, whether enabled or not.
Animator::Animator() {
    MediaSystem::Ensure();
    All().Add(this);
}

Animator::~Animator() {
    All().Remove(this);
}

Animator::Param* Animator::FindParam(const std::string& name) {
    for (Param& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Param* Animator::FindParam(const std::string& name) const {
    for (const Param& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

// A name has one entry across all types. Setting it as another type converts that entry, after
// which the getter for the old type answers false or 0.
void Animator::SetParam(const std::string& name, ParamType type, float value) {
    if (Param* p = FindParam(name)) {
        p->type = type;
        p->value = value;
        return;
    }
    params_.push_back({name, type, value});
}

void Animator::SetTrigger(const std::string& name) {
    // Set before the event is raised, so a handler can already read the trigger or reset it.
    SetParam(name, ParamType::Trigger, 1);
    onTrigger.Raise(name);
}

void Animator::ResetTrigger(const std::string& name) {
    SetParam(name, ParamType::Trigger, 0);
}

bool Animator::GetTrigger(const std::string& name) const {
    const Param* p = FindParam(name);
    return p && p->type == ParamType::Trigger && p->value != 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    SetParam(name, ParamType::Bool, value ? 1.0f : 0.0f);
}

bool Animator::GetBool(const std::string& name) const {
    const Param* p = FindParam(name);
    return p && p->type == ParamType::Bool && p->value != 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    SetParam(name, ParamType::Float, value);
}

float Animator::GetFloat(const std::string& name) const {
    const Param* p = FindParam(name);
    return p && p->type == ParamType::Float ? p->value : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    SetParam(name, ParamType::Int, static_cast<float>(value));
}

// Values are stored as floats, which hold integers exactly up to 16777216.
int Animator::GetInteger(const std::string& name) const {
    const Param* p = FindParam(name);
    return p && p->type == ParamType::Int ? static_cast<int>(std::lround(p->value)) : 0;
}

bool Animator::HasParameter(const std::string& name) const {
    return FindParam(name) != nullptr;
}

void Animator::AddState(AnimatorState state) {
    if (default_.empty()) default_ = state.name;
    // A state with a known name is replaced in place, so the other states keep their indices.
    int existing = FindState(state.name);
    if (existing >= 0)
        states_[static_cast<size_t>(existing)] = std::move(state);
    else
        states_.push_back(std::move(state));
    if (current_.empty()) {
        if (isActiveAndEnabled()) Play(default_);  // states added after enabling
    } else {  // the table changed under the current state: re-resolve it
        // A replaced state may have different tracks, so its targets are looked up again. Enter
        // zeroes the clock and raises onStateEntered once more; the time is put back afterwards,
        // and the pose follows at the next Apply.
        std::string name = current_;
        float t = stateTime_;
        Enter(name);
        stateTime_ = t;
    }
}

void Animator::AddTransition(std::string trigger, std::string to, std::string from) {
    transitions_.push_back({std::move(trigger), std::move(to), std::move(from)});
}

int Animator::FindState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

float Animator::normalizedTime() const {
    if (stateIndex_ < 0) return 0;
    float d = states_[static_cast<size_t>(stateIndex_)].duration;
    return d > 0 ? stateTime_ / d : 0.0f;
}

void Animator::OnEnable() {
    // An animator that already has a state keeps it when enabled again.
    if (current_.empty() && !default_.empty()) Play(default_);
}

void Animator::Play(const std::string& stateName) {
    // Posing at once shows the state's first frame without waiting for the next Step.
    Enter(stateName);
    Apply();
}

void Animator::Enter(const std::string& name) {
    current_ = name;
    stateTime_ = 0;
    stateIndex_ = FindState(name);
    // Must stay in step with the state's tracks, index for index, because Apply pairs them.
    // Objects are looked up once per entry, so a child added later is not found until the state is
    // entered again.
    targets_.clear();
    if (stateIndex_ >= 0) {
        for (const AnimationTrack& track : states_[static_cast<size_t>(stateIndex_)].tracks) {
            SceneObject* target =
                track.path.empty() ? gameObject() : gameObject()->FindChild(track.path);
            targets_.emplace_back(target);
        }
    }
    // Raised last, so handlers see the new state complete. If a handler plays another state, the
    // caller's Apply then poses that one.
    onStateEntered.Raise(current_);
}

void Animator::Apply() {
    if (stateIndex_ < 0) return;
    const AnimatorState& s = states_[static_cast<size_t>(stateIndex_)];
    for (size_t i = 0; i < s.tracks.size() && i < targets_.size(); ++i) {
        SceneObject* target = targets_[i].get();
        // A track without a living target is skipped and the others still play.
        if (!target) continue;
        Vec3 v = s.tracks[i].Evaluate(stateTime_);
        Transform& t = target->transform();
        switch (s.tracks[i].property) {
            case AnimatedProperty::LocalPosition:
                t.SetLocalPosition(v);
                break;
            case AnimatedProperty::LocalEulerAngles:
                t.SetLocalEulerAngles(v);
                break;
            case AnimatedProperty::LocalScale:
                t.SetLocalScale(v);
                break;
        }
    }
}

void Animator::Step(float dt) {
    // Transitions are tried in the order added, and the first match wins. A trigger whose source
    // state does not fit stays set and can fire later.
    for (const Transition& tr : transitions_) {
        if (!GetTrigger(tr.trigger)) continue;
        if (!tr.from.empty() && tr.from != current_) continue;
        // Consumed before entering, so a handler of onStateEntered can set the same trigger again
        // for the next frame.
        ResetTrigger(tr.trigger);
        Enter(tr.to);
        Apply();
        return;  // one transition per frame; the new state starts counting next frame
    }
    if (stateIndex_ < 0) return;
    stateTime_ += dt * speed;
    const AnimatorState& s = states_[static_cast<size_t>(stateIndex_)];
    if (s.duration > 0 && stateTime_ + kEpsilon >= s.duration) {
        if (s.loop) {
            // Keeps the overshoot so that loops do not drift: 5 s into a 2 s loop becomes 1 s. A
            // remainder just short of the end counts as wrapped and becomes 0.
            stateTime_ = std::fmod(stateTime_, s.duration);
            if (s.duration - stateTime_ <= kEpsilon) stateTime_ = 0;
        } else {
            const std::string& next = s.next.empty() ? default_ : s.next;
            // A default state that ends without a next state would lead back to itself, so it
            // holds instead of restarting.
            if (!next.empty() && next != current_) {
                std::string target = next;  // `next` lives in the state being left
                Enter(target);
            } else {
                // Pinning the clock to the duration keeps normalizedTime at 1 while the pose is
                // held.
                stateTime_ = s.duration;  // nowhere to go: hold the last pose
            }
        }
    }
    Apply();
}

}  // namespace platform
