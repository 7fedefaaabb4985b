/*
 * Serializes a text label and works out its preferred size. The size comes from one process-wide
 * measurer when set, otherwise from a character-count estimate.
 */
#include "platform/Text.h"

#include <algorithm>

#include "platform/FieldVisitor.h"
#include "platform/ProcessReset.h"

namespace {
Text::Measurer& TheMeasurer() {
    static Text::Measurer measurer;
    return measurer;
}

// Characters of a UTF-8 line (continuation bytes do not count).
size_t CodePoints(const std::string& s, size_t from, size_t to) {
    // Bytes of the form 10xxxxxx are skipped, so a two-byte "é" counts once.
    size_t n = 0;
    for (size_t i = from; i < to; ++i) n += (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
    return n;
}
}  // namespace

void Text::Fields(FieldVisitor& visitor) {
    GraphicFields(visitor);
    visitor.Field("text", text_);
    visitor.Field("font", font_);
    visitor.Field("fontSize", fontSize_);
    visitor.Enum("fontStyle", fontStyle_, {"Normal", "Bold", "Italic", "BoldItalic"});
    visitor.Enum("alignment", alignment_, TextAnchorNames());
    visitor.Field("lineSpacing", lineSpacing_);
    visitor.Field("wrap", wrap_);
    visitor.Field("bestFit", bestFit_);
    visitor.Field("minSize", minSize_);
    visitor.Field("sortingLayerName", sortingLayerName_);
    visitor.Field("sortingOrder", sortingOrder_);
}

void Text::SetMeasurer(Measurer measurer) {
    // The registered callback empties the static measurer, which brings the estimate back.
    ProcessReset::Register([] { TheMeasurer() = nullptr; });
    TheMeasurer() = std::move(measurer);
}

Vector2 Text::PreferredSize() const {
    if (TheMeasurer()) return TheMeasurer()(*this);
    // Estimate: an average glyph is a bit over half the size wide; lines are 1.2 sizes apart.
    size_t longest = 0, lines = 1, start = 0;
    for (size_t i = 0; i <= text_.size(); ++i) {
        if (i == text_.size() || text_[i] == '\n') {
            longest = std::max(longest, CodePoints(text_, start, i));
            if (i < text_.size()) ++lines;
            start = i + 1;
        }
    }
    return {0.55f * fontSize_ * static_cast<float>(longest), 1.2f * fontSize_ * lineSpacing_ * static_cast<float>(lines)};
}
