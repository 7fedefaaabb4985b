/*
 * Fills one shop entry for a launcher skin and carries out what its buttons offer. Setup copies
 * the skin's row into idSkin, unlockKind and valueToUnlock_; ShowAction and ShowTexts work from
 * those fields, so they mean nothing before it has run. Buy, WatchVideo and ClaimByVideo hand a
 * callback to the coin or ad service, record ownership there and set the entry up again so its
 * button follows the new state. Select and the preview button push onCannonSkinSelected, which
 * lets other views follow without this entry knowing them.
 */
#include "meta/SkinCannonOnceInShop.h"

#include <cstdio>
#include <string>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "shell/UIManager.h"

namespace {
// The id is padded to two digits: 7 gives Skin/Cannon/skin07 and 12 gives Skin/Cannon/skin12, so
// sprite names have to follow that pattern.
std::string LauncherSprite(int id) {
    char name[32];
    std::snprintf(name, sizeof name, "skin%02d", id);
    return std::string("Skin/Cannon/") + name;
}
// The count is not capped at the goal, so 5 done of 3 needed reads 5/3.
std::string Progress(int done, int needed) { return std::to_string(done) + "/" + std::to_string(needed); }
void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
// A need of zero or less counts as met and fills the bar, which also avoids a division by zero. 2
// of 5 gives 0.4.
void SetFill(const Ref<Image>& image, int done, int needed) {
    if (image) image->SetFillAmount(needed > 0 ? static_cast<float>(done) / static_cast<float>(needed) : 1.f);
}
}  // namespace

void SkinCannonOnceInShop::Fields(FieldVisitor& v) {
    v.Field("nameText", nameText);
    v.Field("idSkin", idSkin);
    v.Enum("unlockKind", unlockKind, EnumTraits<TypeOfUnlockCannonSkin>::names);
    v.Field("launcherImage", launcherImage);
    v.Field("wheelImage", wheelImage);
    v.Field("priceText", priceText);
    v.Field("levelText", levelText);
    v.Field("questText", questText);
    v.Field("adsText", adsText);
    v.Field("questProgressText", questProgressText);
    v.Field("adsProgressText", adsProgressText);
    v.Field("questProgressFill", questProgressFill);
    v.Field("adsProgressFill", adsProgressFill);
    v.Field("actionButtons", actionButtons);
    v.Field("previewButton", previewButton);
}

void SkinCannonOnceInShop::Awake() {
    // Indices past the end of actionButtons and empty entries are skipped, so a template may leave
    // buttons out. kInUse gets no listener because it only marks a state.
    auto wire = [this](int index, auto action) {
        if (index < static_cast<int>(actionButtons.size()) && actionButtons[index])
            actionButtons[index]->onClick.AddListener(*this, action);
    };
    wire(kSelect, [this] { Select(); });
    wire(kBuy, [this] { Buy(); });
    wire(kGoToSpin, [] {
        UIManager::Instance()->SetActiveShop(false);
        UIManager::Instance()->ShowSpin();
    });
    wire(kGoToLevels, [] {
        UIManager::Instance()->SetActiveShop(false);
        UIManager::Instance()->SetActiveSelectLevel(true);
    });
    // Unlike the jumps to the wheel and the levels, this one does not ask for the shop to be
    // closed.
    wire(kGoToQuests, [] { UIManager::Instance()->SetActiveQuest(true); });
    wire(kWatchVideo, [this] { WatchVideo(); });
    wire(kClaimByVideo, [this] { ClaimByVideo(); });
    // Preview only announces the skin; unlike Select it neither records ownership nor changes the
    // current launcher. idSkin is read at the click, so one listener serves whatever skin the
    // entry shows by then.
    if (previewButton)
        previewButton->onClick.AddListener(*this, [this] { GameEvents::Get().onCannonSkinSelected.Push(idSkin); });
    // A quest finished elsewhere may have met this skin's requirement.
    GameEvents::Get()
        .questBadgeRefresh.Subscribe([this](const QuestsChanged&) {
            if (unlockKind == TypeOfUnlockCannonSkin::UnlockByQuest && gameObject().activeInHierarchy())
                StartRoutine(*this, SetupNextFrame());
        })
        .AddTo(gameObject());
}

// The quest count is read a frame after the event instead of in the middle of its delivery. idSkin
// is read after the wait too, so an entry given another skin meanwhile sets up that one.
Routine SkinCannonOnceInShop::SetupNextFrame() {
    co_await NextFrame{};
    Setup(idSkin);
}

void SkinCannonOnceInShop::Setup(int id) {
    idSkin = id;
    const auto& rows = DataManager::Instance()->dataSkinCannons;
    // Ids count from 1 and rows from 0, so id 3 reads rows[2]. An id outside the table ends here
    // with idSkin changed but the texts, images and unlock fields as they were.
    if (id < 1 || id > static_cast<int>(rows.size())) return;
    const DataSkinCannon& row = rows[id - 1];
    SetText(nameText, row.nameSkin);
    unlockKind = row.typeOfUnlock;
    valueToUnlock_ = row.valueToUnlock;
    ShowAction();
    ShowTexts();
    if (launcherImage) launcherImage->SetSprite(LauncherSprite(id));
    if (wheelImage) wheelImage->SetSprite(GameManager::CannonWheelSprite(id));
}

// Switches every button off and then at most one on, looking at ownership first and the unlock
// kind second. An unhandled kind or an empty button slot leaves none showing.
void SkinCannonOnceInShop::ShowAction() {
    for (const Ref<Button>& button : actionButtons)
        if (button) button->gameObject().SetActive(false);
    const GameManager& game = *GameManager::Instance();
    using U = TypeOfUnlockCannonSkin;
    int shown = -1;
    if (game.IsCannonSkinOwned(idSkin)) {
        shown = idSkin == game.GetCurrentCannonId() ? kInUse : kSelect;
    } else {
        switch (unlockKind) {
            // With a value of 5 the claim appears once GetMapUnlocked() returns 6; at 5 the entry
            // still leads to the levels. Reaching the level does not give the skin outright, as a
            // video is still asked for.
            case U::UnlockByLevel: shown = valueToUnlock_ < game.GetMapUnlocked() ? kClaimByVideo : kGoToLevels; break;
            case U::UnlockInSpin: shown = kGoToSpin; break;
            case U::UnlockByWatchAds:
                // The count is shared between skins, so one that needs 3 can arrive at kSelect
                // through videos watched for another. Select then records the ownership.
                shown = game.GetCurrentAdsCannonSkin() < valueToUnlock_ ? kWatchVideo : kSelect;
                break;
            case U::UnlockByQuest:
                // Reaching the number is enough here: 5 quests of 5 offer the claim, while the
                // level case needs one more than its value.
                shown = game.GetCurrentQuestDone() < valueToUnlock_ ? kGoToQuests : kClaimByVideo;
                break;
            case U::UnlockByCoin: shown = kBuy; break;
            default: break;
        }
    }
    if (shown >= 0 && shown < static_cast<int>(actionButtons.size()) && actionButtons[shown])
        actionButtons[shown]->gameObject().SetActive(true);
}

// Reads the answer back from the buttons' own active flags instead of a stored value, so it also
// holds while the page around them is hidden.
int SkinCannonOnceInShop::ShownAction() const {
    for (size_t i = 0; i < actionButtons.size(); ++i)
        if (actionButtons[i] && actionButtons[i]->gameObject().activeSelf()) return static_cast<int>(i);
    return -1;
}

// Writes only the labels that belong to unlockKind; those of other kinds keep their former text. A
// skin from the wheel has no label to fill.
void SkinCannonOnceInShop::ShowTexts() {
    const GameManager& game = *GameManager::Instance();
    using U = TypeOfUnlockCannonSkin;
    switch (unlockKind) {
        case U::UnlockByLevel: SetText(levelText, "UNLOCK AT LEVEL " + std::to_string(valueToUnlock_)); break;
        case U::UnlockByWatchAds: {
            const int watched = game.GetCurrentAdsCannonSkin();
            SetText(adsText, "Watch " + std::to_string(valueToUnlock_) + " ads to unlock");
            SetFill(adsProgressFill, watched, valueToUnlock_);
            SetText(adsProgressText, Progress(watched, valueToUnlock_));
            break;
        }
        case U::UnlockByQuest: {
            const int done = game.GetCurrentQuestDone();
            SetText(questText, "Complete " + std::to_string(valueToUnlock_) + " daily quests");
            SetFill(questProgressFill, done, valueToUnlock_);
            SetText(questProgressText, Progress(done, valueToUnlock_));
            break;
        }
        case U::UnlockByCoin: SetText(priceText, std::to_string(valueToUnlock_)); break;
        default: break;
    }
}

void SkinCannonOnceInShop::Select() {
    GameManager& game = *GameManager::Instance();
    // A video skin whose count is reached is offered for use before it is owned: owning it now keeps the
    // skin in use marked as such when the list is rebuilt.
    if (!game.IsCannonSkinOwned(idSkin)) game.OwnCannonSkin(idSkin);
    // The id is stored before the push, so a listener that asks for the current launcher already
    // gets the new one.
    game.SetCurrentCannonId(idSkin);
    GameEvents::Get().onCannonSkinSelected.Push(idSkin);
}

// The id is captured by value and the entry by Ref. If the entry is gone or shows another skin
// when the callback runs, the skin that was paid for is still granted and only the refresh is left
// out.
void SkinCannonOnceInShop::Buy() {
    Ref<SkinCannonOnceInShop> self(this);
    const int id = idSkin;
    GameManager::Instance()->SpendCoin(
        [self, id] {
            GameManager::Instance()->OwnCannonSkin(id);
            UIManager::Instance()->ShowClaimNewCannonSkin(id);
            if (self && self->idSkin == id) self->Setup(id);
        },
        valueToUnlock_);
}

void SkinCannonOnceInShop::WatchVideo() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    Ref<SkinCannonOnceInShop> self(this);
    const int id = idSkin;
    const int needed = valueToUnlock_;
    ads->ShowVideoReward(
        [self, id, needed] {
            GameManager& game = *GameManager::Instance();
            // One counter for every video-unlocked skin, never reset.
            game.SetCurrentAdsCannonSkin(game.GetCurrentAdsCannonSkin() + 1);
            // The goal was taken at the click, so setting the entry up for another skin cannot
            // change it. With 3 needed and 2 counted before, this video makes 3 and the skin is
            // owned.
            if (game.GetCurrentAdsCannonSkin() >= needed) game.OwnCannonSkin(id);
            if (self && self->idSkin == id) self->Setup(id);
        },
        AnalyticsManager::RewardFor::WatchAdsClaimCannonSkin);
}

// One video is enough here because the level or quest goal has already been met, and the shared
// video counter is left untouched.
void SkinCannonOnceInShop::ClaimByVideo() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    Ref<SkinCannonOnceInShop> self(this);
    const int id = idSkin;
    ads->ShowVideoReward(
        [self, id] {
            GameManager::Instance()->OwnCannonSkin(id);
            if (self && self->idSkin == id) self->Setup(id);
        },
        AnalyticsManager::RewardFor::WatchAdsClaimCannonSkin);
}
