/*
 * Turns a tap in flight into UseSkill, then raises isSkillRunning on the game manager until a
 * timer lowers it.
 */
#include "animals/BirdCantSkillAfterCollision.h"

#include "core/GameManager.h"
#include "core/KCouroutine.h"

void BirdCantSkillAfterCollision::Update() {
    Bird::Update();
    if (!canUseSkill || !isFlying || !TapThisFrame() || TutorialTargetActive()) return;
    UseSkill();
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->isSkillRunning = true;
    Ref<GameManager> manager(gm);
    // Captures only the manager, so the flag does not depend on this animal surviving.
    KCouroutine::DelayByTime(kSkillRunningSeconds, Ref<GameObject>(&gm->gameObject()), [manager] {
        if (manager) manager->isSkillRunning = false;
    });
}
