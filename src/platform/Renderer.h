#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/IColorTarget.h"
#include "platform/Vec.h"

// Base of everything drawn in the world (sprites, sprite shapes, skeletons). The enabled flag only says
// whether it is drawn: a hidden skeleton keeps animating, as the game expects of a hidden queued animal.
// The front end draws visible renderers by (sorting layer index, sorting order), ties in hierarchy order.
class Renderer : public Component, public IColorTarget {
public:
    const char* TypeName() const override { return "Renderer"; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    // Enabled and on an object active in hierarchy.
    bool isVisible() const { return enabled_ && isActiveAndEnabled(); }

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    // Position of the layer in SortingLayer::Names() (unknown names count as Default).
    int sortingLayerIndex() const;
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Tint multiplied into the art; alpha fades it.
    Color GetColor() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

protected:
    Renderer() = default;
    // The fields every renderer shares; derived Fields() call it first.
    void RendererFields(FieldVisitor& visitor);

private:
    bool enabled_ = true;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    Color color_{};
};
