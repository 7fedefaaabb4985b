#pragma once
#include <cstddef>
#include <vector>

#include "platform/Component.h"
#include "platform/Vec.h"

// What a follower does when its distance runs past the end of a path.
enum class EndOfPath : int { Loop = 0, Reverse = 1, Stop = 2 };

// A path of straight segments through points given in the object's local space, evaluated by the
// distance travelled along it. A closed path runs back from the last point to the first.
class Path2D final : public Component {
public:
    COMPONENT_TYPE(Path2D)

    std::vector<Vector2> points;
    bool closed = false;

    void Fields(FieldVisitor& visitor) override;

    // Total length in world units.
    float length() const;
    // The world point at `distance` from the start: Loop wraps round, Reverse runs back and forth, Stop
    // stays at the end (and at the start for negative distances). A path without points is its origin.
    Vector2 PointAtDistance(float distance, EndOfPath end) const;
    // Where along [0, length] a follower at `distance` is.
    float Wrap(float distance, EndOfPath end) const;

private:
    // The path's corners in world units, the first repeated at the end of a closed path.
    size_t CornerCount() const;
    Vector2 Corner(size_t i) const;
};
