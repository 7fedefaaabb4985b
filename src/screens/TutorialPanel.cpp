/*
 * Leafs through hint pages for a list of animals. ShowAnimals builds the list, activates the panel
 * and shows page 0; the buttons then move through ShowPage, and Close works once the delay started
 * in OnEnable has passed. While the panel is enabled, the game's isTutorialShown flag is up.
 */
#include "screens/TutorialPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Transform.h"
#include "screens/GamePlayPanel.h"
#include "shell/UIManager.h"

void TutorialPanel::Fields(FieldVisitor& v) {
    v.Field("closeButton", closeButton);
    v.Field("nextButton", nextButton);
    v.Field("previousButton", previousButton);
    v.Field("closeHint", closeHint);
    v.Field("pageRoot", pageRoot);
}

void TutorialPanel::Awake() {
    if (nextButton) nextButton->onClick.AddListener(*this, [this] { ShowPage(pageIndex + 1); });
    if (previousButton) previousButton->onClick.AddListener(*this, [this] { ShowPage(pageIndex - 1); });
    if (closeButton) closeButton->onClick.AddListener(*this, [this] { Close(); });
}

void TutorialPanel::OnEnable() {
    if (GameManager* game = GameManager::Instance()) game->isTutorialShown = true;
    // Locked again at every opening, because canClose is still true from the last one.
    canClose = false;
    if (closeHint) closeHint->SetActive(false);
    StartRoutine(*this, AllowCloseLater());
}

void TutorialPanel::OnDisable() {
    if (GameManager* game = GameManager::Instance()) game->isTutorialShown = false;
}

Routine TutorialPanel::AllowCloseLater() {
    co_await WaitForSeconds{kCloseDelay};
    if (closeHint) closeHint->SetActive(true);
    canClose = true;
}

void TutorialPanel::ShowAnimals(const std::vector<TypeBird>& list, TypeBird first) {
    animals.clear();
    // The first animal is taken without the skill test. For first B and the list A, B, A, with A
    // skilled, the pages are B, A.
    animals.push_back(first);
    for (TypeBird animal : list)
        if (GameManager::HasActiveSkill(animal) &&
            std::find(animals.begin(), animals.end(), animal) == animals.end())
            animals.push_back(animal);
    gameObject().SetActive(true);
    ShowPage(0);
}

void TutorialPanel::ShowPage(int index) {
    // Refuses steps past either end, and any index while the list is empty.
    if (index < 0 || index >= static_cast<int>(animals.size())) return;
    if (currentPage) currentPage->SetActive(false);
    pageIndex = index;
    const int child = static_cast<int>(animals[index]);
    // Pages are found by the animal's enum value, not by its place in the list; a value without a
    // child leaves no page showing, though the buttons still follow the index.
    currentPage =
        pageRoot && child < pageRoot->childCount() ? &pageRoot->GetChild(child)->gameObject() : nullptr;
    if (currentPage) currentPage->SetActive(true);
    if (previousButton) previousButton->gameObject().SetActive(index > 0);
    if (nextButton) nextButton->gameObject().SetActive(index < static_cast<int>(animals.size()) - 1);
}

void TutorialPanel::Close() {
    if (!canClose) return;
    gameObject().SetActive(false);
    if (UIManager* ui = UIManager::Instance())
        if (GamePlayPanel* hud = ui->gamePlayPanel.Get()) hud->ClosePowerupBarLater();
}
