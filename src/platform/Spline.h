#pragma once
#include <vector>

#include "platform/Vec.h"

// A chain of control points joined by cubic curves, open or closed. Each point has a left and a right
// tangent, relative to the point: the curve leaves a point along its right tangent and arrives at the
// next along that point's left tangent. Linear points ignore their tangents (sharp corners).
class Spline {
public:
    enum class TangentMode { Linear, Continuous, Broken };
    struct Point {
        Vector2 position;
        Vector2 leftTangent;
        Vector2 rightTangent;
        TangentMode mode = TangentMode::Linear;
        constexpr bool operator==(const Point&) const = default;
    };

    bool isOpenEnded() const { return openEnded_; }
    void SetOpenEnded(bool open) { openEnded_ = open; }

    int GetPointCount() const { return static_cast<int>(points_.size()); }
    Vector2 GetPosition(int i) const { return points_.at(i).position; }
    void SetPosition(int i, Vector2 p) { points_.at(i).position = p; }
    Vector2 GetLeftTangent(int i) const { return points_.at(i).leftTangent; }
    void SetLeftTangent(int i, Vector2 t) { points_.at(i).leftTangent = t; }
    Vector2 GetRightTangent(int i) const { return points_.at(i).rightTangent; }
    void SetRightTangent(int i, Vector2 t) { points_.at(i).rightTangent = t; }
    TangentMode GetTangentMode(int i) const { return points_.at(i).mode; }
    void SetTangentMode(int i, TangentMode m) { points_.at(i).mode = m; }
    // Inserts before index i (i == count appends).
    void InsertPointAt(int i, Vector2 position);
    void RemovePointAt(int i);
    void Clear() { points_.clear(); }
    const std::vector<Point>& points() const { return points_; }

    // The curve as a polyline: every control point plus `steps` - 1 samples inside each curved segment.
    // A closed spline does not repeat its first point at the end.
    std::vector<Vector2> Sample(int steps) const;

    bool operator==(const Spline&) const = default;

private:
    std::vector<Point> points_;
    bool openEnded_ = true;
};
