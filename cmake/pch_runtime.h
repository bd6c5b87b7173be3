// Precompiled for every target of the game: the standard library parts nearly every file uses,
// glm (through platform/math.h, which fixes glm's configuration) and the runtime's core headers.
// Only headers that rarely change belong here: touching one rebuilds everything.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math.h"

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/transform.h"
