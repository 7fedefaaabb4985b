#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Rect.h"
#include "platform/Ref.h"

class RectTransform;

// Keeps the listed rects inside the screen's safe area (notches, rounded corners), re-pinned whenever the
// safe area changes.
class PinToSafeArea final : public Behaviour {
public:
    COMPONENT_TYPE(PinToSafeArea)
    Ref<RectTransform> ownRect;
    std::vector<Ref<RectTransform>> pinnedRects;

    void Fields(FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;

private:
    void Pin(const Rect& safe);
    Rect lastSafeArea{};
};
