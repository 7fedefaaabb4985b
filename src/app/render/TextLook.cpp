/*
 * Turns a text's font, style and anchor into the values the font and cache code takes. It also
 * installs the callback that measures texts for layout. That callback picks its font through
 * TextFontStyle, as drawing does, so measured boxes and pictures agree.
 */
#include "render/TextLook.h"

#include <cmath>

#include "platform/Resources.h"

Fonts::Style TextFontStyle(const Text& text, int pixelSize) {
    Fonts::Style style;
    if (!text.font().empty()) {
        auto file = Resources::FilePath(text.font(), {".ttf", ".otf"});
        // An unset or unresolved font leaves style.file at its default.
        if (file) style.file = *file;
    }
    style.pixelSize = pixelSize;
    style.bold = text.fontStyle() == Text::FontStyle::Bold || text.fontStyle() == Text::FontStyle::BoldItalic;
    style.italic =
        text.fontStyle() == Text::FontStyle::Italic || text.fontStyle() == Text::FontStyle::BoldItalic;
    return style;
}

TextCache::Align TextLineAlign(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return TextCache::Align::Left;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return TextCache::Align::Right;
        default:
            return TextCache::Align::Center;
    }
}

Vector2 TextBlockPivot(TextAnchor a) {
    // Needs the anchors numbered from 0 row by row, top row first and left to right: 5 gives x 1
    // and y 0.5.
    auto i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

void InstallTextMeasurer(Fonts& fonts) {
    Text::SetMeasurer([&fonts](const Text& text) -> Vector2 {
        // Measured at the nominal size in whole pixels and scaled to the exact size.
        float size = std::max(1.0f, text.fontSize());
        int px = std::max(1, static_cast<int>(std::lround(size)));
        Fonts::Layout layout = fonts.Lay(text.text(), TextFontStyle(text, px), 0, text.lineSpacing());
        // At size 14.4 the layout is made at 14, and a width of 70 becomes 72.
        float k = size / static_cast<float>(px);
        return {static_cast<float>(layout.width) * k, static_cast<float>(layout.height) * k};
    });
}
