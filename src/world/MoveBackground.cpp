/*
 * Scrolls a row of child tiles against the movement of the layer's parent. Start records the
 * parent's position and lays the tiles out; each Update turns the parent's move since the last
 * frame into a local shift, then moves tiles that fell too far behind to the other end of the row.
 * Without a parent the layer stays as Start left it.
 */
#include "world/MoveBackground.h"

#include <algorithm>

#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"

namespace {
// Tiles are placed along the layer's own x, so a scaled backdrop keeps its row closed.
void SetLocalX(Transform& t, float x) {
    Vector3 p = t.localPosition();
    p.x = x;
    t.SetLocalPosition(p);
}

// A zero scale leaves the value undivided, which keeps infinities out of the layer's position.
float Divided(float value, float by) { return by != 0 ? value / by : value; }
}  // namespace

void MoveBackground::Fields(FieldVisitor& v) {
    v.Field("tileWidth", tileWidth);
    v.Field("parallax", parallax);
    v.Field("minY", minY);
    v.Field("maxY", maxY);
}

void MoveBackground::Start() {
    followed = transform().parent();
    if (Transform* f = followed.Get()) lastFollowedPosition = f->position();
    tiles.clear();
    for (int i = 0; i < transform().childCount(); ++i) {
        Transform* tile = transform().GetChild(i);
        tiles.emplace_back(tile);
        // The row starts one tile to the left: three tiles of width 20.48 land at -20.48, 0 and
        // 20.48.
        SetLocalX(*tile, tileWidth * static_cast<float>(i - 1));
    }
}

void MoveBackground::Update() {
    Transform* f = followed.Get();
    if (!f) return;
    const Vector3 now = f->position();
    const Vector3 delta = now - lastFollowedPosition;
    lastFollowedPosition = now;
    // The followed point's move in the layer's units (a backdrop fitted to the view is scaled).
    const Vector3 scale = f->lossyScale();
    Vector3 local = transform().localPosition();
    // The layer already travels with its parent, so this takes part of the move back: at scale 1
    // and parallax 0.5, a parent move of 10 shifts it by -5 locally, a net 5 in the world.
    local.x -= Divided(delta.x, scale.x) * parallax.x;
    local.y -= Divided(delta.y, scale.y) * parallax.y;
    // std::clamp needs minY <= maxY.
    local.y = std::clamp(local.y, minY, maxY);
    transform().SetLocalPosition(local);
    WrapTiles();
}

// Relies on Update having checked followed. A tile keeps its place within a window n tiles wide
// around c. With three tiles at -w, 0 and w and c at 0.6w, the left limit is -0.9w, so the first
// tile goes to 0 + 2w, just after the last.
void MoveBackground::WrapTiles() {
    const size_t n = tiles.size();
    if (n == 0) return;
    const float c = transform().InverseTransformPoint(followed->position().xy()).x;
    const float span = tileWidth * static_cast<float>(n - 1);
    for (size_t i = 0; i < n; ++i) {
        Transform* tile = tiles[i].Get();
        if (!tile) continue;
        Transform* next = tiles[(i + 1) % n].Get();
        Transform* previous = tiles[(i + n - 1) % n].Get();
        if (next && tile->localPosition().x < c - 1.5f * tileWidth) SetLocalX(*tile, next->localPosition().x + span);
        if (previous && tile->localPosition().x > c + tileWidth * (static_cast<float>(n) - 2 + 0.5f))
            SetLocalX(*tile, previous->localPosition().x - span);
    }
}
