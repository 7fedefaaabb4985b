/*
 * Runs the base update, then turns a permitted tap into UseSkill.
 */
#include "animals/BirdCanSkillAfterCollision.h"

void BirdCanSkillAfterCollision::Update() {
    Bird::Update();
    if (canUseSkill && TapThisFrame() && !TutorialTargetActive()) UseSkill();
}
