/*
 * Opens the quest panel from the menu, counting and logging the press first. The badge is worked
 * out again from DataManager on each enable and on each quest change, so no state of its own can
 * go stale.
 */
#include "meta/ButtonQuestUI.h"

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "services/AnalyticsManager.h"
#include "shell/UIManager.h"

void ButtonQuestUI::Fields(FieldVisitor& v) { v.Field("badge", badge); }

void ButtonQuestUI::Awake() {
    button = GetComponent<Button>();
    if (button)
        button->onClick.AddListener(*this, [] {
            if (GameManager* game = GameManager::Instance()) {
                game->SetTotalQuestClick(game->GetTotalQuestClick() + 1);
                if (AnalyticsManager* analytics = AnalyticsManager::Instance())
                    analytics->LogTotalQuestClick(game->GetTotalQuestClick());
            }
            if (UIManager* ui = UIManager::Instance()) ui->SetActiveQuest(true);
        });
    // Tied to the game object and not to enabling, so changes are heard while the button is
    // hidden.
    GameEvents::Get()
        .questBadgeRefresh.Subscribe([this](const QuestsChanged&) { Refresh(); })
        .AddTo(gameObject());
}

void ButtonQuestUI::OnEnable() { Refresh(); }

void ButtonQuestUI::Refresh() {
    DataManager* data = DataManager::Instance();
    // Without a DataManager the badge is hidden.
    if (badge) badge->SetActive(data && data->HasClaimableQuest());
}
