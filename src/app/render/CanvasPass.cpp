#include "render/CanvasPass.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SkeletonGraphic.h"
#include "platform/SpriteAsset.h"
#include "platform/Text.h"
#include "render/ImageDraw.h"
#include "render/Painter.h"
#include "render/TextCache.h"
#include "render/TextLook.h"
#include "render/TextureCache.h"

namespace {

// Screen pixels per local unit of an interface object (the canvas scale times its own scales).
float PixelsPerUnit(const Transform& t) {
    Vector3 s = t.lossyScale();
    return std::max(1e-4f, std::abs(s.y));
}

void DrawText(const Text& text, Painter& painter, TextCache& texts) {
    if (text.text().empty()) return;
    const RectTransform* rt = text.rectTransform();
    const Transform& t = text.transform();
    Rect r = rt->rect();
    float ppu = PixelsPerUnit(t);
    int wrap = text.wrap() ? std::max(1, static_cast<int>(std::floor(r.width * ppu))) : 0;
    int px = std::max(1, static_cast<int>(std::lround(text.fontSize() * ppu)));
    if (text.bestFit()) {
        // The largest whole pixel size from minSize up to fontSize that fits the rect.
        int lo = std::max(1, static_cast<int>(std::lround(text.minSize() * ppu))), hi = px;
        auto fits = [&](int size) {
            Fonts::Layout l = texts.fonts().Lay(text.text(), TextFontStyle(text, size), wrap, text.lineSpacing());
            return static_cast<float>(l.height) <= r.height * ppu + 0.5f &&
                   (wrap > 0 || static_cast<float>(l.width) <= r.width * ppu + 0.5f);
        };
        if (lo < hi && !fits(hi)) {
            while (lo < hi) {
                int mid = (lo + hi + 1) / 2;
                if (fits(mid)) lo = mid; else hi = mid - 1;
            }
            px = lo;
        }
    }
    const TextCache::Texture& tex =
        texts.Get(text.text(), TextFontStyle(text, px), wrap, text.lineSpacing(), TextLineAlign(text.alignment()));
    if (!tex.texture) return;
    float w = static_cast<float>(tex.width) / ppu, h = static_cast<float>(tex.height) / ppu;
    Vector2 pivot = TextBlockPivot(text.alignment());
    float x0 = r.x + (r.width - w) * pivot.x, y0 = r.y + (r.height - h) * pivot.y;
    Vector2 corners[4] = {t.TransformPoint({x0, y0}), t.TransformPoint({x0 + w, y0}), t.TransformPoint({x0 + w, y0 + h}),
                          t.TransformPoint({x0, y0 + h})};
    painter.Quad(tex.texture, corners, {0, 1}, {1, 0}, text.DrawColor());
}

}  // namespace

void DrawCanvases(Painter& painter, TextureCache& textures, TextCache& texts) {
    // Layout follows the screen: a window resized since the last frame is laid out before it is drawn.
    Canvas::ForceUpdateCanvases();
    for (Graphic* g : Canvas::GraphicsInDrawOrder()) {
        if (!g->IsDrawn()) continue;
        Rect clip;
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
}
