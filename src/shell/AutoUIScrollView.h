#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class ContentSizeFitter;
class RectTransform;

// A scroll view's content that lets its size fitter grow it only when the view is narrower than minWidth.
class AutoUIScrollView final : public Behaviour {
public:
    COMPONENT_TYPE(AutoUIScrollView)
    Ref<RectTransform> ownRect;
    float minWidth = 0;
    Ref<ContentSizeFitter> sizeFitter;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
};
