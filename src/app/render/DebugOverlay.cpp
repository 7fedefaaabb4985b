/*
 * Draws two diagnostic layers with the Painter: the physics shapes with their contact points, and
 * a line of text on a dark band. World positions go through the camera to screen pixels first, so
 * line widths and markers keep their size at any zoom. Screen coordinates have y growing upwards,
 * which is why the text band is measured down from the painter's height.
 */
#include "render/DebugOverlay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "render/Painter.h"
#include "render/TextCache.h"

namespace {

Color ShapeColour(PhysicsDebugShape::Kind kind) {
    switch (kind) {
        case PhysicsDebugShape::Kind::Static:
            return {0.3f, 0.9f, 0.3f, 1};
        case PhysicsDebugShape::Kind::Kinematic:
            return {0.4f, 0.6f, 1.0f, 1};
        case PhysicsDebugShape::Kind::Dynamic:
            return {1.0f, 0.55f, 0.2f, 1};
        case PhysicsDebugShape::Kind::Sleeping:
            return {0.6f, 0.6f, 0.6f, 1};
        case PhysicsDebugShape::Kind::Trigger:
            return {1.0f, 0.9f, 0.2f, 1};
    }
    // Reached only by a value that matches none of the cases above; it shows as white.
    return {1, 1, 1, 1};
}

}  // namespace

void DrawPhysicsDebug(const Camera& camera, Painter& painter) {
    // Only a world the game made: asking Physics2D for one here would create it.
    if (!Engine::HasCurrent() || !dynamic_cast<Physics2D*>(Engine::Current().physics())) return;
    static PhysicsDebugDraw data;  // refilled each frame without allocating
    Physics2D::CollectDebugDraw(data);
    auto screen = [&camera](Vector2 w) {
        Vector3 s = camera.WorldToScreenPoint(Vector3(w));
        return Vector2{s.x, s.y};
    };
    std::vector<Vector2> outline;
    for (const PhysicsDebugShape& shape : data.shapes) {
        outline.clear();
        if (shape.circle) {
            // The circle is drawn as a 24-sided polygon, one point every 15 degrees; i = 6 gives
            // 90 degrees, the topmost point before the camera is applied.
            constexpr int kSegments = 24;
            for (int i = 0; i < kSegments; ++i) {
                float a = static_cast<float>(i) * 2 * 3.14159265f / kSegments;
                outline.push_back(screen(shape.center + Vector2{std::cos(a), std::sin(a)} * shape.radius));
            }
        } else {
            // Stops after eight vertices whatever the count says.
            for (int i = 0; i < shape.vertexCount && i < 8; ++i) outline.push_back(screen(shape.vertices[i]));
        }
        Color c = ShapeColour(shape.kind);
        Color fill = c;
        // The faint fill lets the world show through, while the outline keeps the full colour.
        fill.a = 0.22f;
        painter.FillConvex(outline, fill);
        painter.Outline(outline, true, 2, c);
    }
    for (Vector2 p : data.contactPoints) {
        Vector2 s = screen(p);
        // The marker is an 8 pixel square around the point, built after the conversion to screen
        // pixels.
        Vector2 box[4] = {s + Vector2{-4, -4}, s + Vector2{4, -4}, s + Vector2{4, 4}, s + Vector2{-4, 4}};
        // A null texture makes the Painter use its white one, so only the colour shows.
        painter.Quad(nullptr, box, {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.15f, 0.15f, 1});
    }
}

void DrawOverlayText(const std::string& text, Painter& painter, TextCache& texts) {
    // The size follows the window but stays readable in small ones: height 1080 gives 27 pixels,
    // height 400 would give 10 and is raised to 14.
    int px = std::max(14, painter.height() / 40);
    Fonts::Style style;
    style.pixelSize = px;
    const TextCache::Texture& t = texts.Get(text, style, 0, 1, TextCache::Align::Left);
    if (!t.texture) return;
    float pad = static_cast<float>(px) * 0.4f;
    float top = static_cast<float>(painter.height());
    float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    // The band is one padding larger than the text on every side, and its top edge touches the top
    // of the screen.
    Vector2 band[4] = {
        {0, top - h - 2 * pad}, {w + 2 * pad, top - h - 2 * pad}, {w + 2 * pad, top}, {0, top}};
    painter.Quad(nullptr, band, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0, 0, 0.6f});
    Vector2 quad[4] = {
        {pad, top - pad - h}, {pad + w, top - pad - h}, {pad + w, top - pad}, {pad, top - pad}};
    painter.Quad(t.texture, quad, {0, 1}, {1, 0}, {1, 1, 0.6f, 1});
}
