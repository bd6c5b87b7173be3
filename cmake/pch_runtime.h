// Precompiled for every target of the game: the standard library parts nearly every file uses,
// glm (through platform/math.h, which fixes glm's configuration) and the runtime's core headers.
// Only headers that rarely change and that most files reach anyway belong here: touching one
// rebuilds everything, and every name they declare is seen by every file (a test's own `Log` or
// `Event` would clash with the runtime's under `using namespace platform`).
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

#include "platform/component.h"
#include "platform/math.h"
#include "platform/runtime.h"
