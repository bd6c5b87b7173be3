// Animators: named parameters (triggers, bools, floats, integers) that content sets, and an
// optional small state table that turns them into motion.
//
// Parameters: setting one that does not exist yet creates it. A trigger stays set until it is
// reset or a transition consumes it; every SetTrigger also raises `onTrigger` with the name, so
// content can react without a state table.
//
// States: each state may carry keyframe tracks (local position, Euler angles or scale of the
// animator's object or of a child found by path, linearly interpolated) and a duration. A
// looping state repeats its keys; a state with a duration that does not loop moves on, when the
// duration is over, to its `next` state or else back to the default state (the first state
// added). Transitions fire on a set trigger, from one state or from any, and consume the
// trigger. The table is evaluated in the media system's late-update step on scaled time, scaled
// again by `speed`. The animator keeps its state and parameters while disabled; it enters the
// default state when it is first enabled.
#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/media/live_list.h"

namespace platform {

enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale };

struct AnimationKey {
    float time = 0;  // seconds into the state
    Vec3 value{0, 0, 0};
};

struct AnimationTrack {
    std::string path;  // child path below the animator's object ("A/B"); empty: the object itself
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<AnimationKey> keys;  // in time order
    // Linear between keys; the first and last values hold outside them.
    Vec3 Evaluate(float time) const;
};

struct AnimatorState {
    std::string name;
    float duration = 0;  // seconds; 0: the state holds until something else is entered
    bool loop = false;
    std::string next;  // entered when a non-looping duration ends; empty: the default state
    std::vector<AnimationTrack> tracks;
};

class Animator : public Component {
  public:
    Animator();
    ~Animator() override;

    float speed = 1.0f;

    // Parameters.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // State table.
    void AddState(AnimatorState state);
    // When `trigger` is set while in `from` (empty: any state), enter `to`.
    void AddTransition(std::string trigger, std::string to, std::string from = {});
    void SetDefaultState(std::string name) { default_ = std::move(name); }
    const std::string& defaultState() const { return default_; }

    // Enters a state now, from its start (a name without a table entry is kept as the current
    // state's name and animates nothing).
    void Play(const std::string& stateName);
    const std::string& currentState() const { return current_; }
    bool IsInState(const std::string& name) const { return current_ == name; }
    // Seconds in the current state; and as a fraction of its duration (0 without one).
    float stateTime() const { return stateTime_; }
    float normalizedTime() const;

    Event<const std::string&> onTrigger;
    Event<const std::string&> onStateEntered;

    static LiveList<Animator>& All() { return LiveList<Animator>::Get(); }

  protected:
    void OnEnable() override;

  private:
    friend class MediaSystem;
    enum class ParamType { Trigger, Bool, Float, Int };
    struct Param {
        std::string name;
        ParamType type;
        float value;
    };
    struct Transition {
        std::string trigger, to, from;
    };
    Param* FindParam(const std::string& name);
    const Param* FindParam(const std::string& name) const;
    void SetParam(const std::string& name, ParamType type, float value);
    int FindState(const std::string& name) const;
    void Enter(const std::string& name);
    void Apply();
    void Step(float dt);

    std::vector<Param> params_;
    std::vector<AnimatorState> states_;
    std::vector<Transition> transitions_;
    std::string default_;
    std::string current_;
    int stateIndex_ = -1;                       // the table entry of current_, if any
    std::vector<Handle<SceneObject>> targets_;  // one per track of the current state
    float stateTime_ = 0;
};

}  // namespace platform
