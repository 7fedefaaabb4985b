/*
 * Paints the interface layer of a frame: canvas layout is brought up to date, then the graphics
 * are walked in draw order and each is drawn as a picture, a text or a skeleton's sprite, cut to
 * its clip rectangle if it has one. PlaceText serves both text drawing and the caret, so the caret
 * stands where the glyphs end. Font sizes and line measures are in pixels, rects in local units,
 * and ppu converts between them. The caret comes after the loop, on top of the graphics.
 */
#include "render/CanvasPass.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/RectTransform.h"
#include "platform/SkeletonGraphic.h"
#include "platform/SpriteAsset.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "render/ImageDraw.h"
#include "render/Painter.h"
#include "render/TextCache.h"
#include "render/TextLook.h"
#include "render/TextureCache.h"

namespace {

// Screen pixels per local unit of an interface object (the canvas scale times its own scales).
float PixelsPerUnit(const Transform& t) {
    Vector3 s = t.lossyScale();
    // A mirrored object has a negative scale, hence the absolute value. The lower bound keeps
    // PlaceText, which divides by this, from dividing by zero when an object is scaled to nothing.
    return std::max(1e-4f, std::abs(s.y));
}

// Where an interface text is drawn: its texture and the block's place in the text's local units.
struct TextPlacement {
    const TextCache::Texture* texture = nullptr;
    Fonts::Layout layout;  // the lines, in pixels
    float ppu = 1;         // pixels per local unit
    // The bottom-left corner and the size of the block, in local units with y growing upwards.
    float x0 = 0, y0 = 0, w = 0, h = 0;
};

TextPlacement PlaceText(const Text& text, TextCache& texts) {
    TextPlacement out;
    const Transform& t = text.transform();
    Rect r = text.rectTransform()->rect();
    out.ppu = PixelsPerUnit(t);
    // Zero means "no wrapping" to Lay, so a collapsed rect is held at 1 pixel instead. A rect
    // 200.7 units wide at 1.5 pixels per unit wraps at 301.
    int wrap = text.wrap() ? std::max(1, static_cast<int>(std::floor(r.width * out.ppu))) : 0;
    int px = std::max(1, static_cast<int>(std::lround(text.fontSize() * out.ppu)));
    auto lay = [&](int size) {
        return texts.fonts().Lay(text.text(), TextFontStyle(text, size), wrap, text.lineSpacing());
    };
    out.layout = lay(px);
    if (text.bestFit()) {
        // The largest whole pixel size from minSize up to fontSize that fits the rect.
        auto fits = [&](const Fonts::Layout& l) {
            // Half a pixel of slack absorbs rounding. Width is tested only without wrapping; with
            // it, the line breaks deal with the width and the height alone decides.
            return static_cast<float>(l.height) <= r.height * out.ppu + 0.5f &&
                   (wrap > 0 || static_cast<float>(l.width) <= r.width * out.ppu + 0.5f);
        };
        int lo = std::max(1, static_cast<int>(std::lround(text.minSize() * out.ppu))), hi = px;
        if (lo < hi && !fits(out.layout)) {
            while (lo < hi) {
                // Rounding up makes lo = mid always advance, so the search ends. With lo 10, hi 20
                // and 16 the largest fit, it tries 15, 18, 16, 17 and stops at 16. The minimum
                // size is used even if it does not fit.
                int mid = (lo + hi + 1) / 2;
                if (fits(lay(mid)))
                    lo = mid;
                else
                    hi = mid - 1;
            }
            px = lo;
            out.layout = lay(px);
        }
    }
    // Text, style, wrap and spacing must match the last lay call, or the texture and the measured
    // lines would disagree.
    const TextCache::Texture& tex = texts.Get(text.text(), TextFontStyle(text, px), wrap, text.lineSpacing(),
                                              TextLineAlign(text.alignment()));
    out.texture = &tex;
    // An empty text still has a place (where a caret stands): one line high.
    float pw = static_cast<float>(tex.texture ? tex.width : 0);
    float ph = static_cast<float>(tex.texture ? tex.height
                                              : texts.fonts().Lay(" ", TextFontStyle(text, px), 0, 1).height);
    out.w = pw / out.ppu;
    out.h = ph / out.ppu;
    Vector2 pivot = TextBlockPivot(text.alignment());
    // The pivot shares out the spare room: in a rect from -100, 200 wide, a 120 wide text with
    // pivot 0.5 starts at -60.
    out.x0 = r.x + (r.width - out.w) * pivot.x;
    out.y0 = r.y + (r.height - out.h) * pivot.y;
    return out;
}

void DrawText(const Text& text, Painter& painter, TextCache& texts) {
    if (text.text().empty()) return;
    TextPlacement p = PlaceText(text, texts);
    if (!p.texture || !p.texture->texture) return;
    const Transform& t = text.transform();
    // Corners run bottom-left, bottom-right, top-right, top-left, the order Painter::Quad expects.
    // Transforming each one carries rotation and mirroring along.
    Vector2 corners[4] = {t.TransformPoint({p.x0, p.y0}), t.TransformPoint({p.x0 + p.w, p.y0}),
                          t.TransformPoint({p.x0 + p.w, p.y0 + p.h}), t.TransformPoint({p.x0, p.y0 + p.h})};
    painter.Quad(p.texture->texture, corners, {0, 1}, {1, 0}, text.DrawColor());
}

// The text field taking the keyboard shows a blinking caret after its last character.
void DrawCaret(Painter& painter, TextCache& texts) {
    EventSystem* events = EventSystem::current();
    GameObject* selected = events ? events->selectedGameObject() : nullptr;
    InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    if (!field || !field->isFocused()) return;
    Text* text = field->textComponent();
    if (!text || !text->IsDrawn() || !text->rectTransform()) return;
    if (std::fmod(Time::realtimeSinceStartup(), 1.0) >= 0.5) return;  // on for half of every second
    TextPlacement p = PlaceText(*text, texts);
    const TextCache::Align align = TextLineAlign(text->alignment());
    const float k = align == TextCache::Align::Left ? 0.0f : align == TextCache::Align::Center ? 0.5f : 1.0f;
    float lineEnd = p.w * k, lineTop = p.y0 + p.h, lineHeight = p.h;
    // With no lines the defaults above stand: a one-line-high caret at the aligned edge or centre
    // of an empty block.
    if (!p.layout.lines.empty()) {
        int last = static_cast<int>(p.layout.lines.size()) - 1;
        float lineWidth = static_cast<float>(p.layout.widths[last]) / p.ppu;
        // Each line is aligned inside the block, so its end depends on the alignment: a 60 wide
        // last line centred in a 100 wide block ends at (100 - 60) * 0.5 + 60 = 80.
        lineEnd = (p.w - lineWidth) * k + lineWidth;
        lineHeight = static_cast<float>(p.layout.lineHeight) / p.ppu;
        lineTop = p.y0 + p.h - static_cast<float>(last) * lineHeight;
    }
    const Transform& t = text->transform();
    float x = p.x0 + lineEnd + 1 / p.ppu;
    Vector2 a = t.TransformPoint({x, lineTop - lineHeight * 0.9f}),
            b = t.TransformPoint({x, lineTop - lineHeight * 0.1f});
    // The thickness follows the text, with at least 2 pixels: font size 40 at 2 pixels per unit
    // gives 5.
    painter.Line(a, b, std::max(2.0f, static_cast<float>(text->fontSize()) * p.ppu / 16), text->DrawColor());
}

}  // namespace

void DrawCanvases(Painter& painter, TextureCache& textures, TextCache& texts) {
    // Layout follows the screen: a window resized since the last frame is laid out before it is drawn.
    Canvas::ForceUpdateCanvases();
    for (Graphic* g : Canvas::GraphicsInDrawOrder()) {
        if (!g->IsDrawn()) continue;
        Rect clip;
        // The clip pushed here must be popped at the end of the same pass, or it would also cut
        // the graphics that follow.
        bool clipped = g->GetClipRect(clip);
        if (clipped) painter.PushClip({clip.x, clip.y, clip.width, clip.height});
        if (auto* image = dynamic_cast<Image*>(g)) {
            DrawImage(*image, painter, textures);
        } else if (auto* text = dynamic_cast<Text*>(g)) {
            DrawText(*text, painter, texts);
        } else if (auto* skeleton = dynamic_cast<SkeletonGraphic*>(g)) {
            std::string sprite = skeleton->CurrentSprite();
            if (!sprite.empty()) {
                Vector2 corners[4];
                skeleton->GetWorldCorners(corners);
                painter.Quad(textures.Get(sprite).texture, corners, {0, 1}, {1, 0}, skeleton->DrawColor());
            }
        }
        if (clipped) painter.PopClip();
    }
    DrawCaret(painter, texts);
}
