/*
 * Finds the first active layout element among the object's components and sets the rect's width,
 * height or both from the size it reports. Without a RectTransform or such an element the rect
 * stays as it is.
 */
#include "platform/ContentSizeFitter.h"

#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

void ContentSizeFitter::Fields(FieldVisitor& visitor) {
    // In the order of FitMode's values.
    const std::vector<std::string> names{"Unconstrained", "MinSize", "PreferredSize"};
    visitor.Enum("horizontalFit", horizontalFit_, names);
    visitor.Enum("verticalFit", verticalFit_, names);
}

void ContentSizeFitter::SetLayoutSelf() {
    RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt) return;
    const ILayoutElement* element = nullptr;
    for (const auto& c : gameObject().components()) {
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (e && c->isActiveAndEnabled()) {
            element = e;
            break;
        }
    }
    if (!element) return;
    if (horizontalFit_ != FitMode::Unconstrained) {
        const Vector2 s = horizontalFit_ == FitMode::MinSize ? element->MinSize() : element->PreferredSize();
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, s.x);
    }
    if (verticalFit_ != FitMode::Unconstrained) {
        // Asked only after the width has been set, so an element whose height follows from its
        // width can answer for the new one.
        const Vector2 s = verticalFit_ == FitMode::MinSize ? element->MinSize() : element->PreferredSize();
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, s.y);
    }
}
