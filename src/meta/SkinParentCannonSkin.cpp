/*
 * Draws the launcher preview and keeps it in step with the selection. OnEnable shows the launcher
 * in use and starts RunAnim, while the subscription made in Awake calls Show for each skin
 * announced, including those merely previewed. RunAnim fetches the graphic anew each round, so it
 * does not depend on what Show did before.
 */
#include "meta/SkinParentCannonSkin.h"

#include <string>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Image.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Text.h"

void SkinParentCannonSkin::Fields(FieldVisitor& v) {
    v.Field("wheelImage", wheelImage);
    v.Field("launcherGraphic", launcherGraphic);
    v.Field("nameText", nameText);
}

void SkinParentCannonSkin::Awake() {
    GameEvents::Get().onCannonSkinSelected.Subscribe([this](int id) { Show(id); }).AddTo(gameObject());
}

void SkinParentCannonSkin::OnEnable() {
    Show(GameManager::Instance()->GetCurrentCannonId());
    StartRoutine(*this, RunAnim());
}

void SkinParentCannonSkin::Show(int idSkin) {
    const auto& rows = DataManager::Instance()->dataSkinCannons;
    // Id 2 takes its name from rows[1]. An id outside the table leaves the name alone, though the
    // graphic and wheel below still receive it.
    if (nameText && idSkin >= 1 && idSkin <= static_cast<int>(rows.size())) nameText->SetText(rows[idSkin - 1].nameSkin);
    if (launcherGraphic) {
        // The skin name takes effect when the skeleton is initialised, so it is set first and a
        // rebuild is then forced.
        launcherGraphic->SetInitialSkinName(std::to_string(idSkin));
        launcherGraphic->Initialize(true);
    }
    if (wheelImage) wheelImage->SetSprite(GameManager::CannonWheelSprite(idSkin));
}

Routine SkinParentCannonSkin::RunAnim() {
    for (;;) {
        co_await WaitForSeconds{kAnimPause};
        SkeletonGraphic* graphic = launcherGraphic.Get();
        if (!graphic) continue;
        // Two shots, then back to rest.
        Ref<SkeletonGraphic> target(graphic);
        // Each shot plays without looping so that its completion can start the next step. The
        // pause is counted from the start of the first shot, not from the end of the second.
        graphic->state().SetAnimation(0, "animation", false)->OnComplete([target] {
            if (!target) return;
            target->state().SetAnimation(0, "animation", false)->OnComplete([target] {
                if (target) target->state().SetEmptyAnimation(0, 0.1f);
            });
        });
    }
}
