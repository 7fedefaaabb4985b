/*
 * Compares the screen's safe area with the last one applied on each update and lays the rects out
 * again when it differs. Start records the bleed rects' own offsets first, and Pin works from
 * those records, so repeated pinning does not add up. Pinned rects take the insets as their
 * offsets, while bleed rects have the same insets taken off again.
 */
#include "shell/PinToSafeArea.h"

#include <cstdio>

#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

void PinToSafeArea::Fields(FieldVisitor& v) {
    v.Field("pinnedRects", pinnedRects);
    v.Field("bleedRects", bleedRects);
}

void PinToSafeArea::Start() {
    ownRect = GetComponent<RectTransform>();
    bleedOwn_.clear();
    for (auto& ref : bleedRects) {
        const RectTransform* rect = ref.Get();
        // A missing rect still gets an entry, because Pin matches bleedRects and bleedOwn_ by
        // index.
        bleedOwn_.push_back(rect ? Offsets{rect->offsetMin(), rect->offsetMax()} : Offsets{});
    }
}

void PinToSafeArea::Update() {
    const Rect safe = Screen::safeArea();
    if (safe != lastSafeArea) Pin(safe);
}

void PinToSafeArea::Pin(const Rect& safe) {
    const float screenWidth = static_cast<float>(Screen::width());
    const float screenHeight = static_cast<float>(Screen::height());
    // Converts screen pixels to the units of ownRect, by width for both axes; without ownRect or a
    // screen width it stays 1. With ownRect 1000 wide on a 2000 pixel screen the ratio is 0.5, so
    // a safe xMin of 100 gives a left inset of 50.
    const float ratio = ownRect && screenWidth > 0 ? ownRect->size().x / screenWidth : 1.0f;
    char line[256];
    std::snprintf(
        line, sizeof line,
        "Safe xMin %g, xMax %g, yMin %g, yMax %g, screenwidth %g, screenwidthHight %g, scaleRatio %g",
        safe.xMin(), safe.xMax(), safe.yMin(), safe.yMax(), screenWidth, screenHeight, ratio);
    Log::Info(line);
    const Vector2 insetMin{safe.xMin() * ratio, safe.yMin() * ratio};
    const Vector2 insetMax{(screenWidth - safe.xMax()) * ratio, (screenHeight - safe.yMax()) * ratio};
    for (auto& ref : pinnedRects)
        if (RectTransform* rect = ref.Get()) {
            rect->SetOffsetMin(insetMin);
            rect->SetOffsetMax(-insetMax);
        }
    for (size_t i = 0; i < bleedRects.size() && i < bleedOwn_.size(); ++i)
        if (RectTransform* rect = bleedRects[i].Get()) {
            rect->SetOffsetMin(bleedOwn_[i].min - insetMin);
            rect->SetOffsetMax(bleedOwn_[i].max + insetMax);
        }
    lastSafeArea = safe;
}
