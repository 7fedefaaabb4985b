/*
 * Keeps a pool of marker sprites and hands them out afresh each frame to the enemies and friends
 * that need one. LateUpdate takes markers from the front of the pool, places them, then switches
 * off the rest, so a marker belongs to no particular target. If the map or camera is absent, or
 * the opening move is still running, none is handed out and all are switched off.
 */
#include "world/OffViewMarkers.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Rect.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"
#include "world/Enemy.h"
#include "world/Friend.h"
#include "world/MapController.h"

// The index is at most markers_.size(), as LateUpdate counts up from 0, so an appended marker
// lands at that index. A slot whose marker has been destroyed is refilled in place.
GameObject& OffViewMarkers::Marker(size_t index) {
    if (index < markers_.size() && markers_[index]) return *markers_[index];
    GameObject& marker = Engine::Current().scene().CreateObject("offViewMarker", &transform());
    auto& look = marker.AddComponent<SpriteRenderer>();
    look.SetSprite(kSprite);
    look.SetSortingLayerName("Effect");
    look.SetSortingOrder(10);
    if (index < markers_.size())
        markers_[index] = &marker;
    else
        markers_.emplace_back(&marker);
    return marker;
}

void OffViewMarkers::LateUpdate() {
    size_t used = 0;
    const MapController* map = GetComponent<MapController>();
    const Camera* camera = Camera::main();
    // During the camera's opening move the whole map comes into view anyway.
    if (map && camera && map->cameraInPlace) {
        // The orthographic size is half the view's height; the aspect ratio turns it into half the
        // width.
        const float halfHeight = camera->orthographicSize, halfWidth = camera->aspect() * halfHeight;
        const Vector2 eye = camera->transform().position().xy();
        const Rect view = Rect::MinMax(eye - Vector2{halfWidth, halfHeight}, eye + Vector2{halfWidth, halfHeight});
        auto mark = [&](const Rigidbody2D* body) {
            // Not yet placed, on its way to the HUD, or already out of the world: nothing to aim at.
            if (!body || !body->simulated()) return;
            const Vector2 at = body->position();
            if (view.Contains(at) || map->IsOutsideWorld(at)) return;
            // Each axis is clamped by itself: in a view from -10 to 10, a target at x 15, y 3 gets
            // its marker at 9.4, 3. The view must be at least 2 * kInset wide and high for the
            // limits to stay in order.
            const Vector2 edge{std::clamp(at.x, view.xMin() + kInset, view.xMax() - kInset),
                               std::clamp(at.y, view.yMin() + kInset, view.yMax() - kInset)};
            GameObject& marker = Marker(used++);
            marker.transform().SetPosition({edge.x, edge.y, 0});
            marker.SetActive(true);
        };
        for (const Ref<Enemy>& enemy : map->enemies)
            if (enemy) mark(enemy->body.Get());
        for (const Ref<Friend>& captive : map->friends)
            if (captive) mark(captive->body.Get());
    }
    // Also hides markers left from an earlier frame whose targets have since come into view or
    // gone.
    for (size_t i = used; i < markers_.size(); ++i)
        if (GameObject* idle = markers_[i].Get()) idle->SetActive(false);
}

int OffViewMarkers::Shown() const {
    int n = 0;
    for (const Ref<GameObject>& marker : markers_) n += marker && marker->activeSelf() ? 1 : 0;
    return n;
}
