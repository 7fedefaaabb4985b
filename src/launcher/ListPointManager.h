#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class PointDirection;

// Holds the arc's dots (its children) and hides every dot that lies beyond the first obstacle on the
// flight: dots whose stretch of arc from the previous dot is blocked are listed, and only dots earlier
// on the flight than the earliest listed one are drawn.
class ListPointManager final : public Behaviour {
public:
    COMPONENT_TYPE(ListPointManager)
    std::vector<Ref<PointDirection>> allPoints;
    std::vector<Ref<PointDirection>> blockedPoints;
    Ref<PointDirection> lastPoint;

    // Collects the dots; the last child leads the arc.
    void Init();
    // After the dots have moved this frame.
    void LateUpdate() override;

    void AddBlocked(PointDirection& dot);
    void RemoveBlocked(PointDirection& dot);
    void SetWarningColor(bool warning);
};
