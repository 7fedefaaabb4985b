/*
 * Shows the levels of the current mode in a recycling list and starts the reached one. Enabling
 * the panel shows the ad banner and sets up the list, which calls back into FillRow to number each
 * row's buttons. Switching the mode changes it in the GameManager and sets the list up again, so
 * the mode is read from there and not kept here.
 */
#include "shell/SelectLevelPanel.h"

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "services/AdsManager.h"
#include "services/NetworkManager.h"
#include "shell/ButtonLevel.h"
#include "shell/EndlessScroll.h"
#include "shell/List_6_NoteLevel.h"
#include "shell/UIManager.h"

void SelectLevelPanel::Fields(FieldVisitor& v) {
    v.Field("backButton", backButton);
    v.Field("modeButton", modeButton);
    v.Field("playButton", playButton);
    v.Field("rowTemplate", rowTemplate);
    v.Field("levelScroll", levelScroll);
}

void SelectLevelPanel::Awake() {
    if (backButton)
        backButton->onClick.AddListener(*this, [this] {
            gameObject().SetActive(false);
            UIManager::Instance()->SetActiveHome(true);
        });
    if (modeButton) modeButton->onClick.AddListener(*this, [this] { SwitchMode(); });
    if (playButton) playButton->onClick.AddListener(*this, [this] { PlayCurrent(); });
    // The rows get their level numbers through this callback, so it has to be set before
    // ShowCurrentMode calls Setup on the list.
    if (levelScroll) levelScroll->onFill = [this](int row, GameObject& item) { FillRow(row, item); };
}

// Rows count from 0. Level 20 gives 3 after truncation and so row 2, one below its own row of
// levels 19 to 24; level 3 gives -1.
int SelectLevelPanel::StartRow(int levelReached) {
    return static_cast<int>(levelReached / static_cast<double>(buttonsPerRow)) - 1;
}

void SelectLevelPanel::OnEnable() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
    ShowCurrentMode();
}

void SelectLevelPanel::SwitchMode() {
    GameManager& game = *GameManager::Instance();
    // An active mode of 0 means the mode choice is off; the current mode and the list then stay as
    // they are.
    if (game.GetActiveMode() == 0) {
        GameEvents::Get().onNotice.Push("Coming soon!");
        return;
    }
    game.SetCurrentMode(game.GetCurrentMode() == Mode::Hard ? Mode::Normal : Mode::Hard);
    ShowCurrentMode();
}

void SelectLevelPanel::ShowCurrentMode() {
    const GameManager& game = *GameManager::Instance();
    if (Text* label = modeButton ? modeButton->gameObject().GetComponentInChildren<Text>() : nullptr)
        label->SetText(game.GetCurrentMode() == Mode::Hard ? "NORMAL" : "HARD");
    if (levelScroll && rowTemplate)
        levelScroll->Setup(*rowTemplate, rowHeight, kRowCount, StartRow(game.GetLevelReached()));
}

void SelectLevelPanel::OnDisable() {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

// Row 0 holds levels 1 to 6 and row 2 levels 13 to 18. Items are reused for other rows, so each
// button is set up again with both its level and the mode.
void SelectLevelPanel::FillRow(int row, GameObject& item) {
    const List_6_NoteLevel* list = item.GetComponent<List_6_NoteLevel>();
    if (!list) return;
    for (int i = 0; i < buttonsPerRow && i < static_cast<int>(list->buttons.size()); ++i)
        if (list->buttons[i])
            list->buttons[i]->Setup(buttonsPerRow * row + i + 1, GameManager::Instance()->GetCurrentMode());
}

void SelectLevelPanel::PlayCurrent() {
    GameManager& game = *GameManager::Instance();
    // Hard has a check of its own on the Hard map before the network check that both modes go
    // through; a missing network manager refuses the start as well.
    if (game.GetCurrentMode() == Mode::Hard && !game.CanPlayMap(game.GetMapHard(), Mode::Hard, true)) return;
    NetworkManager* network = NetworkManager::Instance();
    if (!network || !network->CheckCanPlay()) return;
    LoadMapFromMenu(game.GetLevelReached());
}

void SelectLevelPanel::LoadMapFromMenu(int level) {
    // The menus close inside the callback handed to LoadMap, not right after the call. It captures
    // nothing from a panel, so a map can be started this way whether or not the level list is
    // open.
    GameManager::Instance()->LoadMap(level, [] {
        UIManager* ui = UIManager::Instance();
        if (!ui) return;
        ui->SetActiveSelectLevel(false);
        if (ui->winPanel) ui->winPanel->SetActive(false);
        if (ui->losePanel) ui->losePanel->SetActive(false);
        ui->SetActiveHome(false);
    });
}
