// A line through a list of points, drawn as a ribbon that narrows from `startWidth` to
// `endWidth` and blends from `startColor` to `endColor`. Points are in world space, or in the
// object's local frame when `useWorldSpace` is false. Units: world units; colours RGBA 0..1.
#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/media/live_list.h"
#include "platform/media/material.h"

namespace platform {

class LineRenderer : public Component {
  public:
    LineRenderer();
    ~LineRenderer() override;

    bool useWorldSpace = true;
    bool loop = false;  // joins the last point back to the first
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Vec4 startColor{1, 1, 1, 1};
    Vec4 endColor{1, 1, 1, 1};
    MaterialHandle material;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops points from the end.
    void SetPositionCount(int count);
    // Out-of-range indices log an error and change nothing (GetPosition then returns the origin).
    void SetPosition(int index, const Vec3& position);
    Vec3 GetPosition(int index) const;
    // Replaces every point (the count becomes the list's size).
    void SetPositions(const std::vector<Vec3>& positions);
    const std::vector<Vec3>& GetPositions() const { return positions_; }
    // A point in world space, whatever `useWorldSpace` says.
    Vec3 WorldPosition(int index) const;

    static LiveList<LineRenderer>& All() { return LiveList<LineRenderer>::Get(); }

  private:
    std::vector<Vec3> positions_;
};

}  // namespace platform
