/*
 * Begin records where the button belongs and raises the tutorial layer, and the first press then
 * undoes this in OnTaught. The lifted_ flag links the two: a press counts only between them.
 */
#include "screens/ScriptCallBackTutBlack.h"

#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Transform.h"
#include "shell/UIManager.h"

void ScriptCallBackTutBlack::Fields(FieldVisitor& v) {
    v.Field("button", button);
}

void ScriptCallBackTutBlack::Awake() {
    if (!button) button = GetComponent<Button>();
    if (button) button->onClick.AddListener(*this, [this] { OnTaught(); });
}

void ScriptCallBackTutBlack::Begin(std::function<void()> done, Transform& home, bool flipPointer) {
    onDone = std::move(done);
    homeParent = &home;
    if (!button) return;
    // A button already under home returns to its present place; one from elsewhere goes to the
    // end, so with 4 children in home it gets index 4.
    homeIndex_ =
        button->transform().parent() == &home ? button->transform().GetSiblingIndex() : home.childCount();
    lifted_ = true;
    if (UIManager* ui = UIManager::Instance()) ui->ShowTutorialBlack(*button, flipPointer);
}

void ScriptCallBackTutBlack::OnTaught() {
    if (!lifted_) return;
    // Cleared before the callback runs, so a second press can't run the lesson again.
    lifted_ = false;
    if (onDone) onDone();
    if (homeParent && button) {
        // The parent is set before the index, because a sibling index counts within the current
        // parent.
        button->transform().SetParent(homeParent.Get(), true);
        button->transform().SetSiblingIndex(homeIndex_);
    }
    UIManager* ui = UIManager::Instance();
    if (ui) ui->HideTutorialBlack();
    // From here on only locals are used, not members of the component being destroyed.
    Destroy(*this);
    if (const GameManager* game = GameManager::Instance(); game && ui && game->GetSetFreeClosePanel() == 1)
        ui->SetActiveClaimPowerup(false);
}
