// Ready-made tweens of a scene object's transform, the typed-out text helper, punch and shake,
// jumps and Catmull-Rom paths. Every one targets its scene object by handle (it is dropped when
// the object is destroyed, and KillTweens(object) finds it) and returns an inactive handle, with
// an error in the log, when the object is null. Positions in world units, angles in degrees,
// durations in seconds. Build on core.h's To() for anything else.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"  // the scene object with its components
#include "platform/tween/core.h"

namespace platform::tween {

enum class RotateMode : uint8_t {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // through the full Euler difference: (0, 720, 0) from (0, 0, 0) spins twice
};

// Position, world and local, and per axis (the other axes stay free for other tweens).
Tween Move(SceneObject* o, const Vec3& to, float duration);
Tween MoveX(SceneObject* o, float to, float duration);
Tween MoveY(SceneObject* o, float to, float duration);
Tween MoveZ(SceneObject* o, float to, float duration);
Tween LocalMove(SceneObject* o, const Vec3& to, float duration);
Tween LocalMoveX(SceneObject* o, float to, float duration);
Tween LocalMoveY(SceneObject* o, float to, float duration);
Tween LocalMoveZ(SceneObject* o, float to, float duration);

// Rotation to Euler angles, world and local; and to a quaternion (always the shortest way).
// With FastBeyond360 the start angles are the object's Euler angles, each in [0, 360).
Tween Rotate(SceneObject* o, const Vec3& eulerDegrees, float duration,
             RotateMode mode = RotateMode::Fast);
Tween LocalRotate(SceneObject* o, const Vec3& eulerDegrees, float duration,
                  RotateMode mode = RotateMode::Fast);
Tween Rotate(SceneObject* o, const Quat& to, float duration);
Tween LocalRotate(SceneObject* o, const Quat& to, float duration);

// Local scale: uniform, Vec3, per axis.
Tween Scale(SceneObject* o, float to, float duration);
Tween Scale(SceneObject* o, const Vec3& to, float duration);
Tween ScaleX(SceneObject* o, float to, float duration);
Tween ScaleY(SceneObject* o, float to, float duration);
Tween ScaleZ(SceneObject* o, float to, float duration);

// Punch: a push by `punch` from the start value that springs back and forth around it, ending
// where it started. vibrato: oscillations per second (at least 2 strokes in all); elasticity in
// [0, 1]: how far the back strokes go (0 = only towards `punch`). The ease applies per stroke.
Tween PunchScale(SceneObject* o, const Vec3& punch, float duration, int vibrato = 10,
                 float elasticity = 1);
Tween PunchPosition(SceneObject* o, const Vec3& punch, float duration, int vibrato = 10,
                    float elasticity = 1);  // local position

// Shake: random strokes of up to `strength` around the start value, ending where it started.
// vibrato: strokes per second; randomness in degrees (0-180) of how far each stroke turns from
// the opposite of the previous; fadeOut: the strokes shrink to nothing. Draws from the shared
// random generator when made. Vec3 strength: per axis.
Tween ShakeScale(SceneObject* o, float duration, float strength = 1, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);
Tween ShakeScale(SceneObject* o, float duration, const Vec3& strength, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);
Tween ShakePosition(SceneObject* o, float duration, float strength = 1, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);  // local position
Tween ShakePosition(SceneObject* o, float duration, const Vec3& strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

// Jump: moves to `to` along the eased progress while hopping `jumps` times `power` high (each
// hop rises and falls on OutQuad).
Tween Jump(SceneObject* o, const Vec3& to, float power, int jumps, float duration);
Tween LocalJump(SceneObject* o, const Vec3& to, float power, int jumps, float duration);

// Paths: a Catmull-Rom curve from the object's position through `waypoints`, at constant speed.
struct PathOptions {
    int resolution = 10;        // samples per segment for measuring the curve
    bool orientToPath = false;  // turn the object to face along the path
    float lookAhead = 0.01f;    // how far ahead it looks, as a fraction of the path (min 0.0001)
    Vec3 up{0, 1, 0};
};
Tween Path(SceneObject* o, std::vector<Vec3> waypoints, float duration, PathOptions options = {});
// Waypoints in the parent's space; facing along the path sets the local rotation.
Tween LocalPath(SceneObject* o, std::vector<Vec3> waypoints, float duration,
                PathOptions options = {});

// Typed-out text (see typewriter.h): shows `text` character by character through `setText`.
// `target` owns the text (a text component). Without a getter typing starts from an empty text;
// with one, from the current text, whose characters are typed over. setText is called only when
// the shown text changes.
Tween TypeText(Trackable* target, std::function<void(const std::string&)> setText, std::string text,
               float duration, bool richText = true);
Tween TypeText(Trackable* target, std::function<std::string()> getText,
               std::function<void(const std::string&)> setText, std::string text, float duration,
               bool richText = true);

}  // namespace platform::tween
