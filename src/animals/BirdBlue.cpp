/*
 * Splits the flying animal by spawning two copies from a template and sending them off to either
 * side of its path. SpawnSplitCopy makes each copy with its skill already spent; UseSkill then
 * frees its body, switches on its collider, picks its skin and sets its velocity.
 */
#include "animals/BirdBlue.h"

#include "animals/SplitCopy.h"
#include "core/GameConstants.h"
#include "platform/CircleCollider2D.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Rigidbody2D.h"
#include "platform/SkeletonAnimation.h"

void BirdBlue::Fields(FieldVisitor& v) {
    BirdCantSkillAfterCollision::Fields(v);
    v.Field("group2Scale", group2Scale);
    v.Asset("cloneTemplate", cloneTemplate);
}

std::string BirdBlue::CopySkinName(int copy, TypeOfSkin skin) {
    std::string name = copy == 0 ? "rappid2" : "rappid3";
    if (skin == TypeOfSkin::Summer) name += "_summer";
    if (skin == TypeOfSkin::Cowbow) name += "_cowbow";
    return name;
}

void BirdBlue::UseSkill() {
    BirdCantSkillAfterCollision::UseSkill();
    // Cleared before the template loads, so a failed load still spends the skill.
    canUseSkill = false;
    TemplatePtr tpl = Resources::Load(cloneTemplate);
    if (!tpl) return;
    Rigidbody2D* self = GetBody();
    const Vector2 velocity = self ? self->velocity() : Vector2{};
    const Vector2 up = transform().TransformDirection({0, 1});
    for (int i = 0; i < 2; ++i) {
        Bird* copy = SpawnSplitCopy(*this, *tpl, transform().position(), true);
        if (!copy) continue;
        if (Rigidbody2D* b = copy->GetBody()) b->SetIsKinematic(false);
        EnableCopyCollider<CircleCollider2D>(*copy);
        if (SkeletonAnimation* skel = copy->skeleton.Get()) {
            skel->SetInitialSkinName(CopySkinName(i, skin.typeOfSkin));
            // The skin name is only an initial setting, so the skeleton is rebuilt by force to
            // show it.
            skel->Initialize(true);
        }
        // Flying level and unrotated at (10, 0), copy 0 leaves at (10, -2.8) and copy 1 at (10,
        // 2.8).
        if (Rigidbody2D* b = copy->GetBody()) b->SetVelocity(i == 0 ? velocity - up * kSplitSpeed : velocity + up * kSplitSpeed);
    }
}

void BirdBlue::OnHit() {
    BirdCantSkillAfterCollision::OnHit();
    // Spent rabbits no longer pile up or block the next animal.
    gameObject().SetLayer(GameConstants::layerBirdClone);
}
