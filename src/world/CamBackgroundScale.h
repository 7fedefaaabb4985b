#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "world/CamOrthographicStat.h"

class Camera;

// Fits a camera to a world area on the current screen shape. The area is framed as on the reference 16:9
// screen (covering it, isMax, or fitting inside it); a screen of any other shape shows at least that view.
class CamBackgroundScale final : public Behaviour {
public:
    COMPONENT_TYPE(CamBackgroundScale)
    Ref<Camera> cam;
    bool isMax = true;
    float startSize = 5;

    void Fields(FieldVisitor& visitor) override;
    // Where the camera must be to show an area of `size` centred at target (on a screen taller than 16:9
    // the view grows upward from the area's bottom).
    CamOrthographicStat ScaleCamera(Vector2 size, Vector2 targetPosition);
    // The visible height that frames the area on a screen of that height / width ratio.
    float FramedHeight(Vector2 size, float screenRatio) const;

    static constexpr float kReferenceRatio = 1080.0f / 1920.0f;
    // How much of a taller screen's extra height goes below the area (the rest is sky above): a tenth, yet
    // no more than the maps' ground fills (it reaches 6 below its surface; every map's 16:9 view holds 1.5
    // to 1.75 of that, so 4.25 or more is left under it).
    static float ExtraBelow(float extraHeight);
    static constexpr float kExtraBelow = 0.1f;
    static constexpr float kMaxExtraBelow = 4.2f;
};
