/*
 * Shows an animal in a skin the player has received, until the close button hides the panel.
 * SetSkin keeps its own copy of the row and dresses the preview from it.
 */
#include "meta/ClaimNewSkinPanel.h"

#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/SkeletonGraphic.h"

void ClaimNewSkinPanel::Fields(FieldVisitor& visitor) {
    visitor.Field("closeButton", closeButton);
    visitor.Field("preview", preview);
}

void ClaimNewSkinPanel::Awake() {
    if (closeButton) closeButton->onClick.AddListener(*this, [this] { gameObject().SetActive(false); });
}

void ClaimNewSkinPanel::SetSkin(const DataSkin& row) {
    skin = row;
    if (preview) GameManager::Instance()->ApplySkinToUi(skin, *preview);
}
