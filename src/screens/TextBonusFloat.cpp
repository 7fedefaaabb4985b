/*
 * Moves a bonus text to a randomly offset point and despawns it on arrival.
 */
#include "screens/TextBonusFloat.h"

#include "core/SmartPool.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Tween.h"

void FloatBonusText(GameObject& text, float spread, float rise, float seconds) {
    Transform& t = text.transform();
    // The start is read here, so the text must be placed before it is enabled.
    const Vector3 from = t.position();
    const Vector3 to{from.x + Random::Range(-spread, spread), from.y + rise, from.z};
    Ref<GameObject> self(&text);
    Tweens::Move(t, to, seconds).SetLink(text).OnComplete([self] {
        if (SmartPool* pool = SmartPool::Instance(); pool && self) pool->Despawn(*self);
    });
}
