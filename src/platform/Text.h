#pragma once
#include <functional>
#include <string>

#include "platform/Graphic.h"
#include "platform/Layout.h"

// A text label. Under a canvas it fills its rect like any graphic, fontSize in canvas units. Outside any
// canvas it is a world label (floating score texts): drawn at its Transform with the world renderers by
// sortingLayerName and sortingOrder, fontSize in hundredths of a world unit (like sprite pixels).
// With bestFit the front end shrinks the size (down to minSize) until the text fits its rect.
class Text final : public Graphic, public ILayoutElement {
public:
    COMPONENT_TYPE(Text)
    enum class FontStyle { Normal, Bold, Italic, BoldItalic };

    void Fields(FieldVisitor& visitor) override;

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    // Resource path of a TrueType font; empty for the game's default font.
    const std::string& font() const { return font_; }
    void SetFont(std::string path) { font_ = std::move(path); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float s) { fontSize_ = s; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s) { fontStyle_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    float lineSpacing() const { return lineSpacing_; }
    // Long lines wrap at the rect's width (else they run past it).
    bool wrap() const { return wrap_; }
    void SetWrap(bool v) { wrap_ = v; }
    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool v) { bestFit_ = v; }
    float minSize() const { return minSize_; }

    // For a world label.
    bool isWorldText() const { return canvas() == nullptr; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    Vector2 MinSize() const override { return {}; }
    // Size of the text unwrapped, in font units, from the front end's font when it installed a measurer,
    // else estimated from the character count.
    Vector2 PreferredSize() const override;

    using Measurer = std::function<Vector2(const Text&)>;
    // A front end with real fonts measures texts; an empty measurer restores the estimate.
    static void SetMeasurer(Measurer measurer);

private:
    std::string text_;
    std::string font_;
    float fontSize_ = 36;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    float lineSpacing_ = 1;
    bool wrap_ = true;
    bool bestFit_ = false;
    float minSize_ = 10;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};
