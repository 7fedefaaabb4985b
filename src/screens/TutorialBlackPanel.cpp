/*
 * Shows the panel, takes the given button in as its own child and sets the hand on it.
 */
#include "screens/TutorialBlackPanel.h"

#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

void TutorialBlackPanel::Fields(FieldVisitor& v) {
    v.Field("pointer", pointer);
}

void TutorialBlackPanel::Lift(Button& button, bool flipPointer) {
    gameObject().SetActive(true);
    Transform& lifted = button.transform();
    lifted.SetParent(&transform(), true);
    lifted.SetAsFirstSibling();
    // The hand is optional; the button is lifted without it too.
    if (!pointer) return;
    pointer->SetPosition(lifted.position());
    pointer->SetLocalScale({1, flipPointer ? -1.0f : 1.0f, 1});
}
