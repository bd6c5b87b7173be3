// Forward declarations of the runtime's types and of its glm vector and rotation types, for
// headers that only pass them by reference or pointer: including this instead of math.h or
// runtime.h keeps glm and the object model out of every file that includes such a header.
// Files that use the types themselves include their own headers.
#pragma once
// Must match platform/math.h: glm's configuration is fixed by the first glm header included.
#define GLM_FORCE_XYZW_ONLY
#include <glm/fwd.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

class Camera;
class Collider;
class Component;
class Routine;
class Runtime;
class SceneObject;
class Trackable;
class Transform;
struct Ray;
struct Template;
template <class T>
class Handle;
template <class... Args>
class Event;

}  // namespace platform
