#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

class CanvasScaler;

// Blends the canvas scaler's width-or-height match with the screen's shape: matchRange.x at the height /
// width ratio aspectRange.x, matchRange.y at aspectRange.y, linear between and clamped outside. Refits
// whenever the screen changes shape (a resized window, a turned phone).
class CanvasScaleMatch final : public Behaviour {
public:
    COMPONENT_TYPE(CanvasScaleMatch)
    Ref<CanvasScaler> scaler;
    Vector2 matchRange{0, 1};
    Vector2 aspectRange{1.5f, 2.0f};

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void Update() override;
    float MatchFor(float heightOverWidth) const;

private:
    void Fit();
    int fittedWidth_ = -1, fittedHeight_ = -1;
};
