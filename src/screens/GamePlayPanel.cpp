#include "screens/GamePlayPanel.h"

#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"

void GamePlayPanel::Fields(FieldVisitor& visitor) {
    visitor.Field("pauseButton", pauseButton);
    visitor.Field("powerupBar", powerupBar);
    visitor.Field("fastForwardButton", fastForwardButton);
}

void GamePlayPanel::ShowFastForwardButton() {
    if (fastForwardButton) fastForwardButton->SetActive(true);
}

void GamePlayPanel::HideGamePlayButtons() {
    for (const Ref<GameObject>& button : {pauseButton, powerupBar, fastForwardButton})
        if (button) button->SetActive(false);
}
