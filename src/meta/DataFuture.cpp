/*
 * Decides the result of a spin, then lets the wheel act it out. The slots are copied from the spin
 * table and label the wheel; ActionRotate picks an index with ChooseSlot, passes it to the wheel
 * and, once the wheel reports back, opens the popup with that slot's reward.
 */
#include "meta/DataFuture.h"

#include <string>

#include "core/GameManager.h"
#include "data/DataManager.h"
#include "meta/PopupRewardInSpinPanel.h"
#include "meta/RewardSpinChild.h"
#include "meta/WheelOfFuture.h"
#include "platform/FieldVisitor.h"
#include "platform/Log.h"
#include "platform/Random.h"

void DataFuture::Fields(FieldVisitor& v) {
    v.Field("wheelControl", wheelControl);
    v.Field("slotLabels", slotLabels);
    v.Field("rewardPopup", rewardPopup);
}

void DataFuture::Start() { FillSlots(); }

void DataFuture::FillSlots() {
    if (const DataManager* data = DataManager::Instance()) slots = data->dataSpins;
    if (wheelControl && wheelControl->slotCount != static_cast<int>(slots.size()))
        Log::Error("the wheel has " + std::to_string(wheelControl->slotCount) + " slots but the spin table " +
                   std::to_string(slots.size()) + " rows");
    // Runs to the shorter of the two lists, so surplus labels keep their content.
    for (size_t i = 0; i < slotLabels.size() && i < slots.size(); ++i)
        if (slotLabels[i]) slotLabels[i]->Setup(slots[i]);
}

int DataFuture::ChooseSlot(int slotCount, int mysticIndex, int mysticPercent, bool mysticOwned) {
    if (slotCount <= 0) return -1;
    const bool hasMystic = mysticIndex >= 0 && mysticIndex < slotCount;
    const int r = Random::Range(0, 100);
    // r is 0 to 99, so a percent of 5 wins on 0 to 4. An owned skin makes the bound 0, which no r
    // is below.
    if (hasMystic && r < (mysticOwned ? 0 : mysticPercent)) return mysticIndex;
    // A wheel of nothing but the Mystic slot has nothing else to land on.
    if (hasMystic && slotCount == 1) return mysticIndex;
    int result;
    // Draws again on the Mystic slot, which leaves the others equal: with 8 slots and 5 percent,
    // each of the other 7 gets 95 / 7, about 13.6 percent. The one-slot case has to return
    // earlier, or this loop would never end.
    do result = Random::Range(0, slotCount);
    while (hasMystic && result == mysticIndex);
    return result;
}

void DataFuture::ActionRotate(std::function<void()> onDone) {
    // Covers a spin asked for before Start has filled the table.
    if (slots.empty()) FillSlots();
    const DataManager* data = DataManager::Instance();
    const GameManager* game = GameManager::Instance();
    const int skinRow = data ? data->GetSpinCannonSkinIndex() : -1;
    const bool owned =
        skinRow >= 0 && game && game->IsCannonSkinOwned(data->dataSkinCannons[static_cast<size_t>(skinRow)].idSkin);
    const int result = ChooseSlot(static_cast<int>(slots.size()), data ? data->GetMysticSpinIndex() : -1,
                                  data ? data->GetSpinCannonSkinValue() : 0, owned);
    if (result < 0 || !wheelControl) {
        Log::Error("the wheel cannot spin: no spin table or no wheel");
        // Run even though nothing turned, so a caller waiting for the end of the spin is not left
        // hanging.
        if (onDone) onDone();
        return;
    }
    Ref<DataFuture> self(this);
    // The result is an index into slots and is used only when the wheel is done, so slots must not
    // shrink during a spin. onDone runs after the popup is set up, and also when this object is
    // gone by then.
    wheelControl->Spin(result, [self, result, onDone = std::move(onDone)] {
        if (DataFuture* future = self.Get(); future && future->rewardPopup) {
            future->rewardPopup->gameObject().SetActive(true);
            future->rewardPopup->Show(future->slots[static_cast<size_t>(result)]);
        }
        if (onDone) onDone();
    });
}
