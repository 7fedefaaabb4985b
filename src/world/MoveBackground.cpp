#include "world/MoveBackground.h"

#include <algorithm>

#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"

namespace {
void SetWorldX(Transform& t, float x) {
    Vector3 p = t.position();
    p.x = x;
    t.SetPosition(p);
}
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
        SetWorldX(*tile, tileWidth * static_cast<float>(i - 1));
    }
}

void MoveBackground::Update() {
    Transform* f = followed.Get();
    if (!f) return;
    const Vector3 now = f->position();
    const Vector3 delta = now - lastFollowedPosition;
    lastFollowedPosition = now;
    Vector3 local = transform().localPosition();
    local.x -= delta.x * parallax.x;
    local.y -= delta.y * parallax.y;
    local.y = std::clamp(local.y, minY, maxY);
    transform().SetLocalPosition(local);
    WrapTiles();
}

void MoveBackground::WrapTiles() {
    const size_t n = tiles.size();
    if (n == 0) return;
    const float c = followed->position().x;
    const float span = tileWidth * static_cast<float>(n - 1);
    for (size_t i = 0; i < n; ++i) {
        Transform* tile = tiles[i].Get();
        if (!tile) continue;
        Transform* next = tiles[(i + 1) % n].Get();
        Transform* previous = tiles[(i + n - 1) % n].Get();
        if (next && tile->position().x < c - 1.5f * tileWidth) SetWorldX(*tile, next->position().x + span);
        if (previous && tile->position().x > c + tileWidth * (static_cast<float>(n) - 2 + 0.5f))
            SetWorldX(*tile, previous->position().x - span);
    }
}
