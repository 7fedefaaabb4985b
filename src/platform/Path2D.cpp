/*
 * Turns a travelled distance into a world point: Wrap brings the distance into the path's length,
 * then PointAtDistance walks the segments. Corners are transformed on each call, so moved points
 * need no refresh.
 */
#include "platform/Path2D.h"

#include <algorithm>
#include <cmath>

#include "platform/FieldVisitor.h"
#include "platform/Transform.h"

void Path2D::Fields(FieldVisitor& v) {
    v.Field("points", points);
    v.Field("closed", closed);
}

size_t Path2D::CornerCount() const {
    // Three closed points give four corners; Corner's modulo maps the last to the first.
    return points.size() + (closed && points.size() > 1 ? 1 : 0);
}

Vector2 Path2D::Corner(size_t i) const {
    return transform().TransformPoint(points[i % points.size()]);
}

float Path2D::length() const {
    float total = 0;
    for (size_t i = 1; i < CornerCount(); ++i) total += Vector2::Distance(Corner(i - 1), Corner(i));
    return total;
}

float Path2D::Wrap(float distance, EndOfPath end) const {
    const float total = length();
    if (total <= 0) return 0;
    switch (end) {
        case EndOfPath::Loop: {
            const float d = std::fmod(distance, total);
            return d < 0 ? d + total : d;
        }
        case EndOfPath::Reverse: {
            float d = std::fmod(distance, 2 * total);
            if (d < 0) d += 2 * total;
            // With a total of 10, a distance of 13 gives 7 on the way back.
            return d > total ? 2 * total - d : d;
        }
        case EndOfPath::Stop:
            break;
    }
    return std::clamp(distance, 0.0f, total);
}

Vector2 Path2D::PointAtDistance(float distance, EndOfPath end) const {
    if (points.empty()) return transform().position().xy();
    float left = Wrap(distance, end);
    Vector2 from = Corner(0);
    for (size_t i = 1; i < CornerCount(); ++i) {
        const Vector2 to = Corner(i);
        const float segment = Vector2::Distance(from, to);
        // Zero-length segments are skipped to avoid dividing by zero.
        if (left <= segment && segment > 0) return from + (to - from) * (left / segment);
        left -= segment;
        from = to;
    }
    // Reached with a single corner, or when rounding leaves a remainder.
    return from;
}
