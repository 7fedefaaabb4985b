#include "shell/PinToSafeArea.h"

#include <cstdio>

#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

void PinToSafeArea::Fields(FieldVisitor& v) { v.Field("pinnedRects", pinnedRects); }

void PinToSafeArea::Start() { ownRect = GetComponent<RectTransform>(); }

void PinToSafeArea::Update() {
    const Rect safe = Screen::safeArea();
    if (safe != lastSafeArea) Pin(safe);
}

void PinToSafeArea::Pin(const Rect& safe) {
    const float screenWidth = static_cast<float>(Screen::width());
    const float screenHeight = static_cast<float>(Screen::height());
    const float ratio = ownRect && screenWidth > 0 ? ownRect->size().x / screenWidth : 1.0f;
    char line[256];
    std::snprintf(line, sizeof line, "Safe xMin %g, xMax %g, yMin %g, yMax %g, screenwidth %g, screenwidthHight %g, scaleRatio %g",
                  safe.xMin(), safe.xMax(), safe.yMin(), safe.yMax(), screenWidth, screenHeight, ratio);
    Log::Info(line);
    for (auto& ref : pinnedRects)
        if (RectTransform* rect = ref.Get()) {
            rect->SetOffsetMin({safe.xMin() * ratio, safe.yMin() * ratio});
            rect->SetOffsetMax({-(screenWidth - safe.xMax()) * ratio, -(screenHeight - safe.yMax()) * ratio});
        }
    lastSafeArea = safe;
}
