/*
 * Adds a click listener in Awake; the UIManager is looked up only when pressed.
 */
#include "shell/ButtonSettingUI.h"

#include "platform/Button.h"
#include "shell/UIManager.h"

void ButtonSettingUI::Awake() {
    if (Button* button = GetComponent<Button>())
        button->onClick.AddListener(*this, [] { UIManager::Instance()->SetActiveSetting(true); });
}
