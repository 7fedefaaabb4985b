/*
 * Computes how many screen pixels one canvas unit covers, from a constant or from the ratios of
 * screen to reference size. ScaleFactor picks the full screen or the safe area and leaves the
 * arithmetic to ScaleFactorFor.
 */
#include "platform/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/FieldVisitor.h"
#include "platform/Screen.h"

void CanvasScaler::Fields(FieldVisitor& visitor) {
    visitor.Enum("uiScaleMode", scaleMode_, {"ConstantPixelSize", "ScaleWithScreenSize"});
    visitor.Field("referenceResolution", referenceResolution_);
    visitor.Enum("screenMatchMode", matchMode_, {"MatchWidthOrHeight", "Expand", "Shrink"});
    visitor.Field("matchWidthOrHeight", match_);
    visitor.Field("scaleFactor", constantScale_);
    visitor.Field("scaleToSafeArea", scaleToSafeArea_);
}

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_ > 0 ? constantScale_ : 1;
    // Sizes of 0 or less would divide by zero or have no logarithm, so they give a neutral 1.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float rx = screen.x / referenceResolution_.x, ry = screen.y / referenceResolution_.y;
    switch (matchMode_) {
        case MatchMode::Expand: return std::min(rx, ry);
        case MatchMode::Shrink: return std::max(rx, ry);
        case MatchMode::MatchWidthOrHeight: break;
    }
    // Blend in log space so a match of 0.5 treats doubling width and halving height alike.
    const float m = std::clamp(match_, 0.0f, 1.0f);
    // With ratios 2 and 0.5 and a match of 0.5 the logs 1 and -1 cancel, giving 1; a plain average
    // would give 1.25.
    return std::pow(2.0f, std::log2(rx) * (1 - m) + std::log2(ry) * m);
}

float CanvasScaler::ScaleFactor() const {
    if (scaleToSafeArea_) return ScaleFactorFor(Screen::safeArea().size());
    return ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}
