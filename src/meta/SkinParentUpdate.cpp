/*
 * Shows the chosen animal skin in two steps: Show stores the row, writes the texts and raises
 * pendingApply, and the next Update dresses the skeleton.
 */
#include "meta/SkinParentUpdate.h"

#include <string>

#include "core/GameManager.h"
#include "core/KEnum.h"
#include "platform/FieldVisitor.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Text.h"

void SkinParentUpdate::Fields(FieldVisitor& v) {
    v.Field("previewGraphic", previewGraphic);
    v.Field("animalNameText", animalNameText);
    v.Field("collectedText", collectedText);
}

void SkinParentUpdate::Show(const DataSkin& row) {
    skin = row;
    pendingApply = true;
    if (animalNameText) animalNameText->SetText(KEnum::Name(skin.typeOfCharacter));
    if (collectedText)
        collectedText->SetText(std::to_string(GameManager::Instance()->CountOwnedSkins(skin.typeOfCharacter)) +
                               " /3 Skin Collected");
}

void SkinParentUpdate::Update() {
    if (!pendingApply) return;
    // Several Show calls before this point cost a single apply, and the last row wins. The flag is
    // cleared even when there is no preview graphic.
    pendingApply = false;
    if (previewGraphic) GameManager::Instance()->ApplySkinToUi(skin, *previewGraphic);
}
