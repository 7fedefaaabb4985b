#include "shell/SelectLevelPanel1.h"

#include "core/GameEvents.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "shell/UIManager.h"

void SelectLevelPanel1::Fields(FieldVisitor& v) {
    v.Field("buttonBackToMainPanel", buttonBackToMainPanel);
    v.Field("buttonNormal", buttonNormal);
    v.Field("buttonHard", buttonHard);
}

void SelectLevelPanel1::Awake() {
    if (buttonBackToMainPanel)
        buttonBackToMainPanel->onClick.AddListener(*this, [this] {
            gameObject().SetActive(false);
            UIManager::Instance()->SetActiveHome(true);
        });
    if (buttonHard) buttonHard->onClick.AddListener(*this, [this] { OnClickHard(); });
}

void SelectLevelPanel1::OnClickHard() {
    GameEvents::Get().onNotice.Push("Coming soon!");
}
