#pragma once
#include "platform/Component.h"
#include "platform/Layout.h"

// Sizes its object's rect to the natural size of the layout element on the same object (a grid, a text,
// a picture), per axis, so a scroll view's content grows with its items.
class ContentSizeFitter final : public Behaviour, public ILayoutSelfController {
public:
    COMPONENT_TYPE(ContentSizeFitter)
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    void Fields(FieldVisitor& visitor) override;

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode m) { horizontalFit_ = m; }
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode m) { verticalFit_ = m; }

    void SetLayoutSelf() override;

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};
