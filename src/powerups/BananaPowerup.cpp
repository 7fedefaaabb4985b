/*
 * Notes where a pooled banana appears, then polls its position until it has barely moved or has
 * strayed too far, and returns it to the pool.
 */
#include "powerups/BananaPowerup.h"

#include "core/GameManager.h"
#include "core/SmartPool.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "world/MapController.h"

void BananaPowerup::OnEnable() {
    // The pool has placed the copy before it wakes it.
    spawnPosition = transform().position();
    StartRoutine(*this, Watch());
}

Routine BananaPowerup::Watch() {
    for (;;) {
        co_await WaitForSeconds{kCheckInterval};
        const Vector2 here = transform().position().xy();
        GameManager* gm = GameManager::Instance();
        // Without a game manager or a map, only the stuck test can end the watch.
        const MapController* map = gm ? gm->mapController.Get() : nullptr;
        // 0.6 across and 0.7 down is a gap of 0.92, so that still counts as stuck.
        const bool stuck = Vector2::Distance(here, spawnPosition.xy()) < kStuckDistance;
        const bool away = map && Vector2::Distance(here, map->mapCenter) > kMapRadius;
        if (!stuck && !away) continue;
        if (SmartPool* pool = SmartPool::Instance()) pool->Despawn(gameObject());
        co_return;
    }
}
