#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "world/CamOrthographicStat.h"

class Camera;

// Fits a camera to a world area on the current screen shape: the area covers the screen (isMax) or fits
// inside it.
class CamBackgroundScale final : public Behaviour {
public:
    COMPONENT_TYPE(CamBackgroundScale)
    Ref<Camera> cam;
    bool isMax = true;
    float startSize = 5;

    void Fields(FieldVisitor& visitor) override;
    // Where the camera must be to show an area of `size` centred at target.
    CamOrthographicStat ScaleCamera(Vector2 size, Vector2 targetPosition);
};
