/*
 * Offers the two modes and the way back home. Both mode buttons end in Choose, which stores the
 * mode in the GameManager, closes this panel and opens the level list.
 */
#include "shell/SelectLevelPanel1.h"

#include "core/GameEvents.h"
#include "core/GameManager.h"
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
    if (buttonNormal) buttonNormal->onClick.AddListener(*this, [this] { Choose(Mode::Normal); });
    if (buttonHard) buttonHard->onClick.AddListener(*this, [this] { OnClickHard(); });
}

void SelectLevelPanel1::OnClickHard() { Choose(Mode::Hard); }

void SelectLevelPanel1::Choose(Mode mode) {
    GameManager& game = *GameManager::Instance();
    // Only Hard can be turned down; the panel then stays open with the current mode unchanged.
    if (mode == Mode::Hard && game.GetActiveMode() == 0) {
        GameEvents::Get().onNotice.Push("Coming soon!");
        return;
    }
    // Set before the level list opens, because SelectLevelPanel reads the current mode from the
    // GameManager when it is enabled.
    game.SetCurrentMode(mode);
    gameObject().SetActive(false);
    UIManager::Instance()->SetActiveSelectLevel(true);
}
