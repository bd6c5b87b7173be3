/*
 * Holds the points of a line and keeps each renderer in the live list for as long as it exists.
 * Indexed access checks its range first, and WorldPosition builds on GetPosition.
 */
#include "platform/media/line_renderer.h"

#include <string>

#include "platform/check.h"

namespace platform {
namespace {
std::string OutOfRange(const char* what, int index, int count) {
    return std::string("LineRenderer: ") + what + " index " + std::to_string(index) +
           " out of range (" + std::to_string(count) + " points)";
}
}  // namespace

LineRenderer::LineRenderer() {
    All().Add(this);
}
LineRenderer::~LineRenderer() {
    All().Remove(this);
}

void LineRenderer::SetPositionCount(int count) {
    PLATFORM_DEBUG_CHECK(count >= 0, "LineRenderer: SetPositionCount(" + std::to_string(count) +
                                         ") on \"" + gameObject()->name + "\"");
    // The cast is why a negative count is checked first: -1 as size_t would be an enormous size.
    // Growing from 2 to 4 keeps both points and adds two.
    positions_.resize(static_cast<size_t>(count), Vec3(0, 0, 0));
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
    PLATFORM_DEBUG_CHECK(index >= 0 && index < positionCount(),
                         OutOfRange("SetPosition", index, positionCount()));
    positions_[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    PLATFORM_DEBUG_CHECK(index >= 0 && index < positionCount(),
                         OutOfRange("GetPosition", index, positionCount()), Vec3(0, 0, 0));
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vec3>& positions) {
    positions_ = positions;
}

Vec3 LineRenderer::WorldPosition(int index) const {
    Vec3 p = GetPosition(index);
    // Local points are transformed on each call, so the result follows the object as it moves
    // while the stored points stay untouched.
    return useWorldSpace ? p : transform().TransformPoint(p);
}

}  // namespace platform
