#pragma once
#include "platform/Component.h"

// Clips every graphic below it to its own rectangle, for drawing and for pointer hits (a scroll view's
// viewport). A ScrollRect adds one to its viewport when it starts, if there is none.
class RectMask2D final : public Behaviour {
public:
    COMPONENT_TYPE(RectMask2D)
};
