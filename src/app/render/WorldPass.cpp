/*
 * Draws a scene's visible objects from back to front. DrawWorld walks the hierarchy to gather a
 * flat list, sorts it by layer, order and position in the walk, then hands items to the routine
 * for their type. Points go from local space through the Transform to world space and through the
 * camera to screen pixels; skeletons start from world corners. Items hold plain pointers into the
 * scene, so the hierarchy must not change during the call.
 */
#include "render/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SortingLayer.h"
#include "platform/SpriteAsset.h"
#include "platform/SpriteRenderer.h"
#include "platform/SpriteShapeController.h"
#include "platform/Text.h"
#include "render/Painter.h"
#include "render/SliceDraw.h"
#include "render/TextCache.h"
#include "render/TextLook.h"
#include "render/TextureCache.h"
#include "render/TiledMesh.h"

namespace {

struct Item {
    int layer;
    int order;
    size_t sequence;       // depth-first hierarchy position
    Component* component;  // a Renderer, or a Text outside any canvas
};

// Depth first, parent before children, so on equal layer and order a child covers its parent. An
// inactive object ends the walk for its whole subtree.
void Collect(GameObject& object, std::vector<Item>& items) {
    if (!object.activeInHierarchy()) return;
    for (auto& c : object.components()) {
        if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->isVisible()) {
            // The list size before the push is the new item's index, which makes sequence unique
            // and increasing.
            items.push_back({r->sortingLayerIndex(), r->sortingOrder(), items.size(), r});
        } else if (auto* t = dynamic_cast<Text*>(c.get()); t && t->isActiveAndEnabled() && t->isWorldText()) {
            // Texts name their layer, so the name is turned into an index comparable with a
            // renderer's.
            items.push_back({SortingLayer::Index(t->sortingLayerName()), t->sortingOrder(), items.size(), t});
        }
    }
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) Collect(t.GetChild(i)->gameObject(), items);
}

Vector2 ToScreen(const Camera& camera, Vector2 world) {
    Vector3 s = camera.WorldToScreenPoint(Vector3(world));
    return {s.x, s.y};
}

void DrawSprite(const SpriteRenderer& sprite, const Camera& camera, Painter& painter,
                TextureCache& textures) {
    if (sprite.sprite().empty()) return;
    const TextureCache::Entry& tex = textures.Get(sprite.sprite());
    auto asset = SpriteAsset::Find(sprite.sprite());
    Rect local = sprite.LocalRect();
    if (!asset) local = {-0.5f, -0.5f, 1, 1};  // the placeholder: one unit, so the gap is seen
    const Transform& t = sprite.transform();
    auto toScreen = [&](Vector2 p) { return ToScreen(camera, t.TransformPoint(p)); };
    SliceLayout layout;
    layout.rect = local;
    layout.flipX = sprite.flipX();
    layout.flipY = sprite.flipY();
    if (asset && sprite.drawMode() == SpriteRenderer::DrawMode::Sliced) {
        // Borders are stored in pixels: 16 at 100 pixels per unit is 0.16 local units here, and
        // 0.25 of a 64 pixel wide texture below.
        layout.border = {asset->borderLeft / asset->pixelsPerUnit, asset->borderBottom / asset->pixelsPerUnit,
                         asset->borderRight / asset->pixelsPerUnit, asset->borderTop / asset->pixelsPerUnit};
        layout.borderUv = {asset->borderLeft / static_cast<float>(std::max(1, tex.width)),
                           asset->borderBottom / static_cast<float>(std::max(1, tex.height)),
                           asset->borderRight / static_cast<float>(std::max(1, tex.width)),
                           asset->borderTop / static_cast<float>(std::max(1, tex.height))};
    }
    DrawSliced(painter, tex.texture, layout, toScreen, sprite.GetColor());
}

void DrawShape(SpriteShapeController& shape, const Camera& camera, Painter& painter, TextureCache& textures) {
    const SpriteShapeMesh& mesh = shape.Mesh();
    const Transform& t = shape.transform();
    auto draw = [&](const ShapeMesh& part, const std::string& texture) {
        if (part.empty()) return;
        std::vector<Vector2> screen;
        screen.reserve(part.positions.size());
        for (Vector2 p : part.positions) screen.push_back(ToScreen(camera, t.TransformPoint(p)));
        // With no texture named, white multiplied by the shape's colour gives a flat fill.
        SDL_Texture* tex = texture.empty() ? textures.White() : textures.Get(texture).texture;
        DrawTiledMesh(painter, tex, screen, part.uvs, part.indices, shape.GetColor());
    };
    // Fill first, so the edge is painted over it.
    draw(mesh.fill, shape.fillTexture());
    draw(mesh.edge, shape.edgeTexture());
}

// A skeleton shows one picture, chosen by its skin and animation, over the quad it hangs from its bone.
void DrawSkeleton(const SkeletonAnimation& skeleton, const Camera& camera, Painter& painter,
                  TextureCache& textures) {
    std::string sprite = skeleton.CurrentSprite();
    if (sprite.empty()) return;
    Vector2 corners[4];
    skeleton.GetWorldCorners(corners);
    for (Vector2& c : corners) c = ToScreen(camera, c);
    // v runs down the image, so the bottom-left corner takes (0, 1).
    painter.Quad(textures.Get(sprite).texture, corners, {0, 1}, {1, 0}, skeleton.GetColor());
}

// A label in the world: fontSize in hundredths of a unit, the block placed on the Transform by its
// alignment (a centred label is centred on the object).
void DrawWorldText(const Text& text, const Camera& camera, Painter& painter, TextCache& texts) {
    if (text.text().empty()) return;
    const Transform& t = text.transform();
    // An orthographic view is twice orthographicSize high: 720 pixels at size 5 is 72 pixels per
    // unit. The lower bound avoids dividing by zero.
    float pixelsPerWorld =
        static_cast<float>(camera.pixelHeight()) / (2 * std::max(1e-4f, camera.orthographicSize));
    // A vertical scale of 0.5 turns 72 into 36; abs keeps the size positive for mirrored labels.
    float pixelsPerLocal = pixelsPerWorld * std::max(1e-4f, std::abs(t.lossyScale().y));
    // With 36 pixels per local unit, fontSize 200 is 2 units and so 72 pixels. Rasterising at the
    // on-screen size keeps glyphs sharp, but a zoom that changes px needs another cache entry.
    int px = std::max(1, static_cast<int>(std::lround(text.fontSize() * 0.01f * pixelsPerLocal)));
    const TextCache::Texture& tex = texts.Get(text.text(), TextFontStyle(text, px), 0, text.lineSpacing(),
                                              TextLineAlign(text.alignment()));
    if (!tex.texture) return;
    // Back to local units, since TransformPoint applies the object's scale again.
    float w = static_cast<float>(tex.width) / pixelsPerLocal,
          h = static_cast<float>(tex.height) / pixelsPerLocal;
    Vector2 pivot = TextBlockPivot(text.alignment());
    // The pivot lands on the Transform: a block 3 wide starts at -1.5 when centred, and an upper
    // anchor, with pivot y 1, hangs below it.
    float x0 = -w * pivot.x, y0 = -h * pivot.y;
    Vector2 corners[4] = {ToScreen(camera, t.TransformPoint({x0, y0})),
                          ToScreen(camera, t.TransformPoint({x0 + w, y0})),
                          ToScreen(camera, t.TransformPoint({x0 + w, y0 + h})),
                          ToScreen(camera, t.TransformPoint({x0, y0 + h}))};
    painter.Quad(tex.texture, corners, {0, 1}, {1, 0}, text.DrawColor());
}

}  // namespace

void DrawWorld(Scene& scene, const Camera& camera, Painter& painter, TextureCache& textures,
               TextCache& texts) {
    std::vector<Item> items;
    for (GameObject* root : scene.Roots()) Collect(*root, items);
    // sequence settles ties, so items equal in layer and order keep their hierarchy order from
    // frame to frame.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    // Later items paint over earlier ones. A component matching none of these types draws nothing.
    for (const Item& item : items) {
        if (auto* s = dynamic_cast<SpriteRenderer*>(item.component)) {
            DrawSprite(*s, camera, painter, textures);
        } else if (auto* shape = dynamic_cast<SpriteShapeController*>(item.component)) {
            DrawShape(*shape, camera, painter, textures);
        } else if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(item.component)) {
            DrawSkeleton(*skeleton, camera, painter, textures);
        } else if (auto* text = dynamic_cast<Text*>(item.component)) {
            DrawWorldText(*text, camera, painter, texts);
        }
    }
}
