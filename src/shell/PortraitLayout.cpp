#include "shell/PortraitLayout.h"

#include "platform/FieldVisitor.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

void PortraitLayout::Placement::Fields(FieldVisitor& v) {
    v.Field("rect", rect);
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("anchoredPosition", anchoredPosition);
}

void PortraitLayout::Fields(FieldVisitor& v) { v.Field("placements", placements); }

void PortraitLayout::Awake() {
    landscape_.clear();
    for (const Placement& p : placements)
        if (const RectTransform* rect = p.rect.Get())
            landscape_.push_back({p.rect, rect->anchorMin(), rect->anchorMax(), rect->anchoredPosition()});
}

void PortraitLayout::Refresh() {
    const Applied wanted = Screen::width() < Screen::height() ? Applied::Portrait : Applied::Landscape;
    if (wanted == applied_) return;
    for (const Placement& p : wanted == Applied::Portrait ? placements : landscape_) Place(p);
    applied_ = wanted;
}

void PortraitLayout::Place(const Placement& p) {
    RectTransform* rect = p.rect.Get();
    if (!rect) return;
    rect->SetAnchorMin(p.anchorMin);
    rect->SetAnchorMax(p.anchorMax);
    rect->SetAnchoredPosition(p.anchoredPosition);
}
