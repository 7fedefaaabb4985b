/*
 * Shows the day's quests in sorted order and pays claimable ones, one per press. Storage decides
 * what can be claimed, while the rows show a sorted copy, so a quest's row position and its stored
 * index can differ and must not be mixed. A claim starts the reward text, marks the quest done,
 * raises the done count, then keeps its routine running for a moment to block further presses.
 */
#include "meta/QuestPanel.h"

#include "core/EarnSourceFrom.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "meta/Quest.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "shell/UIManager.h"

namespace {
void Show(const Ref<Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
}  // namespace

void QuestPanel::Fields(FieldVisitor& v) {
    v.Field("rows", rows);
    v.Field("closeButton", closeButton);
    v.Field("scroll", scroll);
    v.Field("claimButton", claimButton);
    v.Field("playButton", playButton);
}

void QuestPanel::Awake() {
    if (closeButton) closeButton->onClick.AddListener(*this, [this] { gameObject().SetActive(false); });
    if (claimButton) claimButton->onClick.AddListener(*this, [this] { PressClaim(); });
    if (playButton) playButton->onClick.AddListener(*this, [this] { GoPlay(); });
}

void QuestPanel::OnEnable() {
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
    ReloadRows();
    // Reads storage rather than the sorted copy, so it does not depend on the rows.
    RefreshButtons();
    GameEvents::Get().questBadgeRefresh.Push({});
}

void QuestPanel::ReloadRows() {
    DataManager* data = DataManager::Instance();
    // Without a data manager the set is empty and every row gets hidden.
    dayQuests = data ? data->GetQuestOneDay() : QuestOneDay{};
    dayQuests.SortQuest();
    // A row without a quest (a damaged stored set) is hidden rather than left showing an old one.
    for (size_t j = 0; j < rows.size(); ++j) {
        Quest* row = rows[j].Get();
        if (!row) continue;
        const bool has = j < dayQuests.listQuest.size() && dayQuests.listQuest[j].has_value();
        row->gameObject().SetActive(has);
        if (has) row->Bind(*dayQuests.listQuest[j]);
    }
}

void QuestPanel::RefreshButtons() {
    DataManager* data = DataManager::Instance();
    const int first = data ? data->GetFirstClaimableQuestIndex() : -1;
    Show(claimButton, first >= 0);
    // With no data manager the index is -1 too, so the play button shows.
    Show(playButton, first == -1);
}

void QuestPanel::PressClaim() {
    // The routine's running state is the lock; no separate flag has to be reset.
    if (claim_.running()) return;
    claim_ = StartRoutine(*this, StartClaim());
}

Routine QuestPanel::StartClaim() {
    DataManager* data = DataManager::Instance();
    GameManager* game = GameManager::Instance();
    if (!data || !game) co_return;
    const int k = data->GetFirstClaimableQuestIndex();
    if (k == -1) co_return;

    int x = -1;
    // Turns the stored index k, which is also the quest's id, into a row position: if quest 2 was
    // sorted to the top, k is 2 and x is 0.
    for (size_t j = 0; j < dayQuests.listQuest.size(); ++j)
        if (dayQuests.listQuest[j] && dayQuests.listQuest[j]->idQuest == k) x = static_cast<int>(j);
    DataQuest item;
    if (x >= 0) {
        item = *dayQuests.listQuest[x];
    } else {
        // The stored set changed under the panel (a new day): pay what storage holds.
        const QuestOneDay stored = data->GetQuestOneDay();
        if (k >= static_cast<int>(stored.listQuest.size()) || !stored.listQuest[k]) co_return;
        item = *stored.listQuest[k];
    }

    // The text flies under the canvas, not under this panel: closing the panel while it is still
    // in the air would end it before it grants the reward that is already marked as claimed.
    Transform* parent = transform().parent() ? transform().parent() : &transform();
    // Any reward other than coins pays a single piece, matching the "X1" on the row.
    const int amount = item.typeofRewardQuest == TypeOfRewardBase::Coin ? item.valueReward : 1;
    game->ShowRewardText(amount, transform(), *parent, item.typeofRewardQuest, EarnSourceFrom::QuestReward, nullptr);

    Ref<QuestPanel> self(this);
    data->MarkQuestDone(k, [self, x] {
        if (!self) return;
        // Here x must still mean the position from before the reload. ReloadRows sorts again and
        // may move the quest, so this row is updated first.
        if (x >= 0 && x < static_cast<int>(self->rows.size()) && self->rows[x] && self->dayQuests.listQuest[x]) {
            self->dayQuests.listQuest[x]->isDoneQuest = true;
            self->rows[x]->Bind(*self->dayQuests.listQuest[x]);
        }
        self->RefreshButtons();
        self->ReloadRows();
    });

    // Each claim that gets this far adds one; the early exits above leave the count alone.
    game->SetCurrentQuestDone(game->GetCurrentQuestDone() + 1);
    GameEvents::Get().questBadgeRefresh.Push({});
    if (data->HasQuestCannonSkinReady())
        if (UIManager* ui = UIManager::Instance()) ui->ShowClaimNewCannonSkin(data->GetQuestCannonSkinReadyId());

    // Keeps claim_ running for one second of real time, even if game time is paused. The early
    // exits skip this wait, so the next press is accepted at once.
    co_await WaitForSecondsRealtime{kClaimSeconds};
}

void QuestPanel::GoPlay() {
    UIManager* ui = UIManager::Instance();
    // Over the win panel, closing this panel is enough; the level list is not opened.
    if (ui && ui->IsOpen(ui->winPanel)) {
        gameObject().SetActive(false);
        return;
    }
    if (!ui) return;
    ui->SetActiveSelectLevel(true);
    ui->SetActiveQuest(false);
    ui->SetActiveHome(false);
    ui->SetActiveShop(false);
}
