/*
 * Shows one animal skin in the shop in one of five states: in use, owned, locked by level, offered
 * for a video or offered for coins. Setup keeps a copy of the row and picks the state from what
 * GameManager knows. Select, Buy and WatchAd change the marks on the item themselves and then go
 * through Publish, which announces the item and its skin in two events. Buying and watching finish
 * in callbacks, so their changes may come some time after the press.
 */
#include "meta/SkinOnceInShop.h"

#include <string>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/KEnum.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Text.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace {
// Takes either a GameObject, which is switched directly, or a component, which is switched through
// the object it sits on. An empty Ref is ignored, so parts of the template are optional.
template <class T>
void Show(const Ref<T>& target, bool active) {
    if (!target) return;
    if constexpr (std::is_same_v<T, GameObject>)
        target->SetActive(active);
    else
        target->gameObject().SetActive(active);
}

}  // namespace

void SkinOnceInShop::Fields(FieldVisitor& v) {
    v.Field("preview", preview);
    v.Field("nameText", nameText);
    v.Field("priceText", priceText);
    v.Field("lockText", lockText);
    v.Field("selectButton", selectButton);
    v.Field("buyButton", buyButton);
    v.Field("adButton", adButton);
    v.Field("inUseMark", inUseMark);
    v.Field("lockedLook", lockedLook);
    v.Field("openLook", openLook);
}

void SkinOnceInShop::Awake() {
    if (selectButton) selectButton->onClick.AddListener(*this, [this] { Select(); });
    if (buyButton) buyButton->onClick.AddListener(*this, [this] { Buy(); });
    if (adButton) adButton->onClick.AddListener(*this, [this] { WatchAd(); });
}

void SkinOnceInShop::Setup(const DataSkin& row) {
    skin = row;
    // The branches further down only switch things on, so what an earlier Setup left showing has
    // to be cleared first.
    Show(openLook, false);
    Show(lockedLook, false);
    Show(selectButton, false);
    Show(buyButton, false);
    Show(adButton, false);
    Show(inUseMark, false);
    Show(priceText, false);
    if (nameText) nameText->SetText(skin.nameSkin);
    GameManager& game = *GameManager::Instance();
    if (preview) game.ApplySkinToUi(skin, *preview);

    if (game.IsSkinOwned(skin.typeOfCharacter, skin.typeOfSkin)) {
        Show(openLook, true);
        if (game.IsSkinInUse(skin.typeOfCharacter, skin.typeOfSkin)) {
            Show(inUseMark, true);
            // Setting up the skin in use also reports this item as the list's selection.
            // onSkinSelected is not pushed, since the choice itself has not changed.
            GameEvents::Get().onSkinItemChanged.Push(this);
        } else {
            Show(selectButton, true);
        }
    } else if (skin.levelUnlock >= game.GetMapUnlocked()) {
        // Its map is the one being played or still ahead.
        Show(lockedLook, true);
        // A skin with levelUnlock 4 stays locked while GetMapUnlocked() is 4 and opens at 5. This
        // test comes before the unlock type, so a video skin waits for its map too.
        Show(lockText, true);
        if (lockText) lockText->SetText("UNLOCK AT LEVEL " + std::to_string(skin.levelUnlock));
    } else if (skin.typeUnlock == TypeUnlock::Ads) {
        Show(openLook, true);
        Show(adButton, true);
    } else {
        // Any unlock type other than Ads ends up here and is sold for coins.
        Show(openLook, true);
        Show(buyButton, true);
        Show(priceText, true);
        if (priceText) priceText->SetText(std::to_string(skin.coinToUnlock));
    }
}

// Ownership is not checked: passing false brings up the select button whatever the state, so call
// this on an item the player owns.
void SkinOnceInShop::SetSelected(bool selected) {
    Show(selectButton, !selected);
    Show(inUseMark, selected);
}

void SkinOnceInShop::Publish() {
    // Copy first: a subscriber may set this item up again while the row is being delivered.
    const DataSkin row = skin;
    GameEvents::Get().onSkinItemChanged.Push(this);
    // The pointer refers to the local copy, so a subscriber may use it only during the push and
    // must copy whatever it wants to keep.
    GameEvents::Get().onSkinSelected.Push(&row);
}

void SkinOnceInShop::Select() {
    SetSelected(true);
    Publish();
}

void SkinOnceInShop::Buy() {
    Ref<SkinOnceInShop> self(this);
    GameManager::Instance()->SpendCoin(
        [self] {
            if (!self) return;
            SkinOnceInShop& item = *self;
            if (AnalyticsManager* analytics = AnalyticsManager::Instance())
                analytics->LogBuySkinInShop(item.skin.nameSkin);
            // The claim goes before Publish, so subscribers hear of the skin only after it has
            // been claimed. WatchAd keeps the same order.
            GameManager::Instance()->ClaimSkin(item.skin);
            Show(item.buyButton, false);
            Show(item.priceText, false);
            Show(item.inUseMark, true);
            item.Publish();
        },
        skin.coinToUnlock);
}

void SkinOnceInShop::WatchAd() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    Ref<SkinOnceInShop> self(this);
    ads->ShowVideoReward(
        [self] {
            if (!self) return;
            SkinOnceInShop& item = *self;
            item.SetSelected(true);
            GameManager::Instance()->ClaimSkin(item.skin);
            Show(item.adButton, false);
            item.Publish();
            if (AnalyticsManager* analytics = AnalyticsManager::Instance())
                analytics->LogWatchAdsClaimSkin(item.skin.nameSkin);
        },
        AnalyticsManager::RewardFor::WatchAdsClaimSkin);
}
