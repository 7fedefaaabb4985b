/*
 * Edits a list of control points and flattens the curve through them into a polyline.
 */
#include "platform/Spline.h"

#include <algorithm>

void Spline::InsertPointAt(int i, Vector2 position) {
    // Clamping keeps the insert iterator in range: with 3 points, 10 appends and -1 prepends.
    i = std::clamp(i, 0, GetPointCount());
    points_.insert(points_.begin() + i, Point{position, {}, {}, TangentMode::Linear});
}

void Spline::RemovePointAt(int i) {
    if (i < 0 || i >= GetPointCount()) return;
    points_.erase(points_.begin() + i);
}

std::vector<Vector2> Spline::Sample(int steps) const {
    std::vector<Vector2> out;
    const int n = GetPointCount();
    if (n == 0) return out;
    if (n == 1) return {points_[0].position};
    steps = std::max(1, steps);
    // A closed spline has one more segment, from the last point back to the first.
    const int segments = openEnded_ ? n - 1 : n;
    // An upper bound: two curved open segments at 4 steps give 2 * 4 + 1 = 9 points, while
    // straight ones add only their start.
    out.reserve(static_cast<size_t>(segments * steps + 1));
    for (int s = 0; s < segments; ++s) {
        const Point& a = points_[s];
        const Point& b = points_[(s + 1) % n];
        out.push_back(a.position);
        const bool straight = a.mode == TangentMode::Linear && b.mode == TangentMode::Linear;
        if (straight) continue;
        // Cubic Bezier through the two tangent handles; a linear end contributes no handle.
        const Vector2 p0 = a.position, p3 = b.position;
        const Vector2 p1 = a.mode == TangentMode::Linear ? p0 : p0 + a.rightTangent;
        const Vector2 p2 = b.mode == TangentMode::Linear ? p3 : p3 + b.leftTangent;
        // Starts at 1 because the segment's start is already stored, and its end is added by the
        // next segment or after the loop.
        for (int k = 1; k < steps; ++k) {
            float t = static_cast<float>(k) / steps, u = 1 - t;
            out.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
        }
    }
    if (openEnded_) out.push_back(points_[n - 1].position);
    return out;
}
