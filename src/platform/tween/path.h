// A Catmull-Rom curve through a list of points (world units), walked at constant speed: a point
// is found by its fraction of the curve's length, measured on `resolution` samples per segment.
// The ends use mirrored control points, so the curve leaves the first point towards the second
// and arrives at the last from the one before it.
#pragma once
#include <vector>

#include "platform/math.h"

namespace platform::tween {

class CatmullRomPath {
  public:
    // Consecutive duplicate points are dropped. resolution < 1 counts as 1.
    void Build(const std::vector<Vec3>& points, int resolution);
    bool empty() const { return points_.empty(); }
    const std::vector<Vec3>& points() const { return points_; }
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // The point at `fraction` (clamped to [0, 1]) of the length; exactly the first and last
    // points at 0 and 1.
    Vec3 PointAt(float fraction) const;
    // The curve at segment `segment` (0-based), parameter u in [0, 1].
    Vec3 Evaluate(int segment, float u) const;

  private:
    std::vector<Vec3> points_;
    std::vector<float> lengths_;  // cumulative length at each sample, from 0
    int resolution_ = 1;
};

}  // namespace platform::tween
