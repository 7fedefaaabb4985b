#pragma once
#include "platform/Component.h"
#include "platform/Vec.h"

// How big one canvas unit is on the screen. With ScaleWithScreenSize the interface is designed at the
// reference resolution and scaled to the screen, following its width, its height or a blend (match 0 is
// width, 1 is height), or the smaller (Expand) or larger (Shrink) of the two ratios.
class CanvasScaler final : public Behaviour {
public:
    COMPONENT_TYPE(CanvasScaler)
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class MatchMode { MatchWidthOrHeight, Expand, Shrink };

    void Fields(FieldVisitor& visitor) override;

    ScaleMode uiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode m) { scaleMode_ = m; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
    MatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(MatchMode m) { matchMode_ = m; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m; }
    // Used by ConstantPixelSize.
    float constantScaleFactor() const { return constantScale_; }
    void SetConstantScaleFactor(float s) { constantScale_ = s; }

    // Scale by the safe area's size instead of the screen's: a layout pinned to the safe area then has at
    // least the reference size there (with Expand), whatever a notch takes away.
    bool scaleToSafeArea() const { return scaleToSafeArea_; }
    void SetScaleToSafeArea(bool v) { scaleToSafeArea_ = v; }
    // Screen pixels per canvas unit for a screen of that size.
    float ScaleFactorFor(Vector2 screen) const;
    // The same for the current screen.
    float ScaleFactor() const;

private:
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1920, 1080};
    MatchMode matchMode_ = MatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float constantScale_ = 1;
    bool scaleToSafeArea_ = false;
};
