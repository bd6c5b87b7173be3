/*
 * Turns a list of points into a curve that can be walked by distance. Build drops repeated points,
 * samples the segments through Evaluate and stores the running length at each sample. PointAt
 * searches that table for the wanted length and converts the sample position back into a segment
 * and parameter for Evaluate. Without points, queries return the origin.
 */
#include "platform/tween/path.h"

#include <algorithm>
#include <cmath>

namespace platform::tween {

void CatmullRomPath::Build(const std::vector<Vec3>& points, int resolution) {
    points_.clear();
    lengths_.clear();
    resolution_ = std::max(1, resolution);
    for (const Vec3& p : points)
        if (points_.empty() || glm::length(p - points_.back()) > 1e-6f) points_.push_back(p);
    if (points_.size() < 2) return;
    int segments = static_cast<int>(points_.size()) - 1;
    // Entry i of the table belongs to curve parameter i / resolution_, counted in segments;
    // PointAt relies on this.
    lengths_.reserve(static_cast<size_t>(segments * resolution_ + 1));
    lengths_.push_back(0);
    Vec3 previous = points_[0];
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= resolution_; ++k) {
            Vec3 p = Evaluate(s, static_cast<float>(k) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + glm::length(p - previous));
            previous = p;
        }
    }
}

Vec3 CatmullRomPath::Evaluate(int segment, float u) const {
    const int n = static_cast<int>(points_.size());
    if (n == 0) return Vec3(0);
    if (n == 1) return points_[0];
    segment = std::clamp(segment, 0, n - 2);
    const Vec3& p1 = points_[static_cast<size_t>(segment)];
    const Vec3& p2 = points_[static_cast<size_t>(segment + 1)];
    Vec3 p0 = segment > 0 ? points_[static_cast<size_t>(segment - 1)] : 2.0f * p1 - p2;
    Vec3 p3 = segment + 2 < n ? points_[static_cast<size_t>(segment + 2)] : 2.0f * p2 - p1;
    float u2 = u * u, u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vec3 CatmullRomPath::PointAt(float fraction) const {
    if (points_.empty()) return Vec3(0);
    if (points_.size() == 1 || fraction <= 0) return points_.front();
    if (fraction >= 1) return points_.back();
    float target = fraction * lengths_.back();
    // First sample at or beyond the wanted length.
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), target);
    // At least 1, so that entry i - 1 exists when the search stops at the first sample.
    size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - lengths_.begin()));
    i = std::min(i, lengths_.size() - 1);
    float a = lengths_[i - 1], b = lengths_[i];
    float within = b > a ? (target - a) / (b - a) : 0.0f;
    // With resolution 10, i = 14 and within = 0.5 this gives 13.5 / 10 = 1.35: segment 1 at u =
    // 0.35.
    float param = (static_cast<float>(i - 1) + within) / static_cast<float>(resolution_);
    // The cap keeps a parameter equal to the segment count in the last segment, at u = 1.
    int segment = std::min(static_cast<int>(param), static_cast<int>(points_.size()) - 2);
    return Evaluate(segment, param - static_cast<float>(segment));
}

}  // namespace platform::tween
