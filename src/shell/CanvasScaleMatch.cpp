/*
 * Fits the scaler in Awake, then again when Update finds a pixel size other than the last one
 * fitted, so an unchanged screen costs two comparisons a frame.
 */
#include "shell/CanvasScaleMatch.h"

#include <algorithm>

#include "platform/CanvasScaler.h"
#include "platform/FieldVisitor.h"
#include "platform/Screen.h"

void CanvasScaleMatch::Fields(FieldVisitor& v) {
    v.Field("scaler", scaler);
    v.Field("matchRange", matchRange);
    v.Field("aspectRange", aspectRange);
}

float CanvasScaleMatch::MatchFor(float r) const {
    const float span = aspectRange.y - aspectRange.x;
    // With the default ranges a ratio of 1.75 gives t = 0.25 / 0.5 = 0.5. An empty span yields
    // matchRange.x instead of a division by zero.
    const float t = span != 0 ? std::clamp((r - aspectRange.x) / span, 0.0f, 1.0f) : 0.0f;
    const float m = matchRange.x + (matchRange.y - matchRange.x) * t;
    // matchRange may run downwards, say from 1 to 0, and std::clamp needs its lower bound first.
    return std::clamp(m, std::min(matchRange.x, matchRange.y), std::max(matchRange.x, matchRange.y));
}

void CanvasScaleMatch::Awake() { Fit(); }

void CanvasScaleMatch::Update() {
    if (Screen::width() != fittedWidth_ || Screen::height() != fittedHeight_) Fit();
}

void CanvasScaleMatch::Fit() {
    fittedWidth_ = Screen::width();
    fittedHeight_ = Screen::height();
    if (CanvasScaler* s = scaler.Get())
        s->SetMatchWidthOrHeight(MatchFor(static_cast<float>(fittedHeight_) / static_cast<float>(std::max(1, fittedWidth_))));
}
