#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Rect.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

class RectTransform;

// Keeps the listed rects inside the screen's safe area (notches, rounded corners), re-pinned whenever the
// safe area changes. A bleed rect (a backdrop stretched over a pinned panel) reaches out again by the
// same insets, so the scenery still fills the whole screen behind the pinned controls.
class PinToSafeArea final : public Behaviour {
public:
    COMPONENT_TYPE(PinToSafeArea)
    Ref<RectTransform> ownRect;
    std::vector<Ref<RectTransform>> pinnedRects;
    std::vector<Ref<RectTransform>> bleedRects;

    void Fields(FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;

private:
    void Pin(const Rect& safe);
    Rect lastSafeArea{};
    struct Offsets {
        Vector2 min, max;
    };
    std::vector<Offsets> bleedOwn_;  // each bleed rect's offsets from its template
};
