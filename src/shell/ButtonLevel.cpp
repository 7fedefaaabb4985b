/*
 * Shows one level's state and starts that level on a click. Setup stores the level and derives the
 * marks by comparing it with the reached level; the click handler asks the game again instead of
 * relying on what was shown.
 */
#include "shell/ButtonLevel.h"

#include <string>

#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/Text.h"
#include "services/NetworkManager.h"
#include "shell/SelectLevelPanel.h"
#include "shell/StarInButtonSelectLevel.h"

void ButtonLevel::Fields(FieldVisitor& v) {
    v.Field("currentMark", currentMark);
    v.Field("passedMark", passedMark);
    v.Field("lockedMark", lockedMark);
    v.Field("stars", stars);
    v.Field("numberText", numberText);
    v.Field("starGroup", starGroup);
}

void ButtonLevel::Awake() {
    button = GetComponent<Button>();
    if (button) button->onClick.AddListener(*this, [this] { OnclickThisButton(); });
}

namespace {
void ShowMark(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void ButtonLevel::Setup(int shownLevel, Mode mode) {
    const GameManager& game = *GameManager::Instance();
    level = shownLevel;
    const int reached = game.GetLevelReached();
    const int starCount = game.GetStar(level);
    if (numberText) {
        numberText->SetText(std::to_string(level));
        numberText->gameObject().SetActive(true);
    }
    // With level 7 reached, level 5 with 2 stars shows the group, while level 7 itself hides it
    // whatever its star count.
    ShowMark(starGroup, level < reached && starCount > 0);
    // All stars go dark first, so a repeated Setup leaves none lit from a level that had more.
    for (const auto& star : stars)
        if (star) star->SetStar(false, mode);
    for (int i = 0; i < starCount && i < static_cast<int>(stars.size()); ++i)
        if (stars[i]) stars[i]->SetStar(true, mode);
    ShowMark(passedMark, level < reached);
    ShowMark(currentMark, level == reached);
    ShowMark(lockedMark, level > reached);
    // Takes back the SetActive(true) above: a locked level shows its lock and no number.
    if (level > reached && numberText) numberText->gameObject().SetActive(false);
}

void ButtonLevel::OnclickThisButton() {
    NetworkManager* network = NetworkManager::Instance();
    if (!network || !network->CheckCanPlay()) return;
    GameManager& game = *GameManager::Instance();
    // The progress may have changed since Setup, so it is read afresh here.
    if (level > game.GetLevelReached()) return;
    if (!game.CanPlayMapInCurrentMode(level)) return;
    SelectLevelPanel::LoadMapFromMenu(level);
}
