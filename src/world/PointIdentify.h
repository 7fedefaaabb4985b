#pragma once
#include "platform/Component.h"

// The points a piece, enemy or friend is worth: awarded when it is destroyed, summed into the
// checkpoint's maximum score. On a HUD animal icon, the bonus counted for an unused animal.
class PointIdentify final : public Component {
public:
    COMPONENT_TYPE(PointIdentify)
    int points = 0;
    void Fields(FieldVisitor& visitor) override;
};
