/*
 * Fills one row of the quest panel from a quest record and handles its unlock by video. Bind
 * copies the record and sets every group, icon and text from it, so a row can be reused for
 * another quest without leftovers. The unlock button plays a rewarded video, has the data manager
 * unlock the quest, then reads the stored set again and binds the row to the fresh record.
 */
#include "meta/Quest.h"

#include "data/DataManager.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "services/AdsManager.h"

namespace {
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Enable(const Ref<Image>& image, bool enabled) {
    if (image) image->SetEnabled(enabled);
}
}  // namespace

// The quest record is not visited; Bind supplies it.
void Quest::Fields(FieldVisitor& v) {
    v.Field("openGroup", openGroup);
    v.Field("adLockedGroup", adLockedGroup);
    v.Field("adButton", adButton);
    v.Field("titleText", titleText);
    v.Field("progressText", progressText);
    v.Field("rewardText", rewardText);
    v.Field("rewardIcons", rewardIcons);
    v.Field("doneImage", doneImage);
    v.Field("questIcons", questIcons);
    v.Field("dailyLoginIcon", dailyLoginIcon);
    v.Field("claimableMark", claimableMark);
    v.Field("progressGroup", progressGroup);
    v.Field("progressFill", progressFill);
    v.Field("fullFill", fullFill);
    v.Field("doneGroup", doneGroup);
}

void Quest::Awake() {
    if (adButton) adButton->onClick.AddListener(*this, [this] { WatchAdToUnlock(); });
}

void Quest::Bind(const DataQuest& q) {
    // The copy is kept because the unlock callback later reads the quest's id from it.
    quest = q;
    // The open and the locked group are exact opposites, so one of the two shows at a time.
    Show(openGroup, !q.isAds);
    Show(adLockedGroup, q.isAds);

    Show(claimableMark, q.IsClaimable());
    Enable(doneImage, q.isDoneQuest);
    Show(progressGroup, !q.isDoneQuest);
    Show(doneGroup, q.isDoneQuest);

    // A goal of 0 only comes from a damaged set; it reads as complete rather than as a division by zero.
    const float fill = q.valueQuest > 0 ? static_cast<float>(q.currentValueQuest) / static_cast<float>(q.valueQuest)
                                        : 1.0f;
    if (progressFill) progressFill->SetFillAmount(fill);
    // Equal whole numbers divide to exactly 1, so the comparison is reliable: 3 of 4 gives 0.75
    // and leaves this image off, 4 of 4 turns it on.
    Enable(fullFill, fill == 1.0f);

    if (titleText) titleText->SetText(TitleFor(q));

    // The icon list starts at type value 1: value 1 lights entry 0, while value 0 gives -1 and
    // lights none.
    const int typeIndex = static_cast<int>(q.typeOfQuest) - 1;
    for (int i = 0; i < static_cast<int>(questIcons.size()); ++i) Enable(questIcons[i], i == typeIndex);
    Show(dailyLoginIcon, q.typeOfQuest == TypeOfQuest::DailyLogin);
    // Reward icons have no such offset; the enum value is the index.
    const int rewardIndex = static_cast<int>(q.typeofRewardQuest);
    for (int i = 0; i < static_cast<int>(rewardIcons.size()); ++i) Enable(rewardIcons[i], i == rewardIndex);

    if (rewardText) rewardText->SetText(RewardTextFor(q));
    if (progressText) progressText->SetText(std::to_string(q.currentValueQuest) + "/" + std::to_string(q.valueQuest));
}

// Null when the list is empty, so callers must test the result.
Image* Quest::coinIcon() const { return rewardIcons.empty() ? nullptr : rewardIcons.front().Get(); }

std::string Quest::TitleFor(const DataQuest& q) {
    const std::string v = std::to_string(q.valueQuest);
    switch (q.typeOfQuest) {
        case TypeOfQuest::DailyLogin: return "Daily Login";
        case TypeOfQuest::EarnXStar: return "Earn " + v + " stars";
        case TypeOfQuest::KillXMonter: return "Kill " + v + " enemies";
        case TypeOfQuest::RescueXFriend: return "Rescue " + v + " friends";
        case TypeOfQuest::PlayXTime: return "Play " + v + " maps";
        case TypeOfQuest::UseXPowerup: return "Use Power up " + v + " times";
        case TypeOfQuest::SpendXGold: return "Spend " + v + " golds";
        case TypeOfQuest::UsePotionXTime: return "Use Potion Power up " + v + " time";
        case TypeOfQuest::UseTNTXTime: return "Use TNT Power up " + v + " time";
        case TypeOfQuest::UseSnowBallXTime: return "Use Yeti Power up " + v + " time";
        case TypeOfQuest::UseEarthQuakeXTime: return "Use EarthQuake Power up " + v + " time";
        case TypeOfQuest::UseRainXTime: return "Use Rain Power up " + v + " time";
    }
    // A type outside the enum gets an empty title.
    return {};
}

// Only coins show their amount: 200 coins read "X200", while any other reward reads "X1" whatever
// its stored value. QuestPanel pays by the same rule.
std::string Quest::RewardTextFor(const DataQuest& q) {
    return q.typeofRewardQuest == TypeOfRewardBase::Coin ? "X" + std::to_string(q.valueReward) : "X1";
}

void Quest::WatchAdToUnlock() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    Ref<Quest> self(this);
    ads->ShowVideoReward(
        [self] {
            DataManager* data = DataManager::Instance();
            // Either object may be gone by the time the video ends.
            if (!self || !data) return;
            // Copied so the inner callback still looks up the unlocked quest if the row is bound
            // to another one meanwhile.
            const int id = self->quest.idQuest;
            data->UnlockAdsQuest(id, [self, id] {
                DataManager* d = DataManager::Instance();
                if (!self || !d) return;
                const QuestOneDay set = d->GetQuestOneDay();
                // The id doubles as the index in the stored list. A shorter list or an empty entry
                // leaves the row as it was.
                if (id < static_cast<int>(set.listQuest.size()) && set.listQuest[id]) self->Bind(*set.listQuest[id]);
            });
        },
        AnalyticsManager::RewardFor::MoreQuest);
}
