/*
 * Switches the listed rects between two placements as the screen changes shape. Awake records the
 * landscape placement and scale of each rect, and Refresh, run on enabling and on every update,
 * applies a set only when the wanted orientation differs from the applied one.
 */
#include "shell/PortraitLayout.h"

#include "platform/FieldVisitor.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

void PortraitLayout::Placement::Fields(FieldVisitor& v) {
    v.Field("rect", rect);
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("anchoredPosition", anchoredPosition);
    v.Field("scale", scale);
}

void PortraitLayout::Fields(FieldVisitor& v) {
    v.Field("placements", placements);
}

void PortraitLayout::Awake() {
    landscape_.clear();
    ownScales_.clear();
    for (const Placement& p : placements) {
        const RectTransform* rect = p.rect.Get();
        // The recorded placement keeps the default scale of 1, so Place restores the rect's own
        // scale in landscape.
        landscape_.push_back(
            rect ? Placement{p.rect, rect->anchorMin(), rect->anchorMax(), rect->anchoredPosition()} : p);
        ownScales_.push_back(rect ? rect->transform().localScale() : Vector3{1, 1, 1});
    }
}

void PortraitLayout::Refresh() {
    // A square screen counts as landscape.
    const Applied wanted = Screen::width() < Screen::height() ? Applied::Portrait : Applied::Landscape;
    if (wanted == applied_ || landscape_.size() != placements.size()) return;
    const std::vector<Placement>& chosen = wanted == Applied::Portrait ? placements : landscape_;
    for (size_t i = 0; i < chosen.size(); ++i) Place(chosen[i], ownScales_[i]);
    applied_ = wanted;
}

void PortraitLayout::Place(const Placement& p, Vector3 ownScale) {
    RectTransform* rect = p.rect.Get();
    if (!rect) return;
    rect->SetAnchorMin(p.anchorMin);
    rect->SetAnchorMax(p.anchorMax);
    rect->SetAnchoredPosition(p.anchoredPosition);
    // Scaled from the recorded scale, not the current one, so turning back and forth does not
    // compound: 0.8 with a factor of 1.5 gives 1.2 each time. Depth keeps its own scale.
    rect->transform().SetLocalScale({ownScale.x * p.scale, ownScale.y * p.scale, ownScale.z});
}
