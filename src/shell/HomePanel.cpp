/*
 * Runs the menu screen and its showcase of one skin. Refresh is the hub: it stores the skin in
 * showcaseSkin, sets the claim, use and in-use widgets and dresses the preview. OnEnable, the
 * skin-selected event and the two arrow buttons go through it, while Use and Claim act on the
 * stored skin and switch the widgets themselves. GameManager must exist by the time the panel is
 * enabled.
 */
#include "shell/HomePanel.h"

#include <algorithm>
#include <vector>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "data/DataEnums.h"
#include "platform/AudioMixer.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/SkeletonGraphic.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "shell/UIManager.h"

namespace {
void Show(const Ref<Button>& button, bool active) {
    if (button) button->gameObject().SetActive(active);
}
void Show(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void HomePanel::Fields(FieldVisitor& v) {
    v.Field("playButton", playButton);
    v.Field("claimSkinButton", claimSkinButton);
    v.Field("nextSkinButton", nextSkinButton);
    v.Field("previousSkinButton", previousSkinButton);
    v.Field("useSkinButton", useSkinButton);
    v.Field("inUseMark", inUseMark);
    v.Field("menuSnapshot", menuSnapshot);
    v.Field("skinGraphic", skinGraphic);
}

void HomePanel::Awake() {
    // Pairs each button with a member function, so one loop wires them all and skips a button that
    // is not set.
    const std::vector<std::pair<Ref<Button>, void (HomePanel::*)()>> wiring{
        {playButton, &HomePanel::Play},
        {claimSkinButton, &HomePanel::Claim},
        {nextSkinButton, &HomePanel::Next},
        {previousSkinButton, &HomePanel::Previous},
        {useSkinButton, &HomePanel::Use}};
    for (const auto& entry : wiring)
        if (entry.first)
            entry.first->onClick.AddListener(*this, [this, action = entry.second] { (this->*action)(); });
    GameEvents::Get()
        .onSkinSelected
        .Subscribe([this](const DataSkin* skin) {
            if (skin) Refresh(*skin);
        })
        .AddTo(gameObject());
}

void HomePanel::OnEnable() {
    // An empty snapshot name leaves the audio mix as it is.
    if (!menuSnapshot.empty()) TransitionToSnapshot(menuSnapshot, kSnapshotSeconds);
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
    Refresh(GameManager::Instance()->GetSkinOffer());
}

void HomePanel::OnDisable() {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    // The next OnEnable decides through Refresh whether the button comes back.
    Show(claimSkinButton, false);
}

void HomePanel::Play() {
    gameObject().SetActive(false);
    UIManager::Instance()->SetActiveSelectLevel(true);
}

void HomePanel::Refresh(const DataSkin& skin) {
    GameManager& game = *GameManager::Instance();
    showcaseSkin = skin;
    // The comparison is strict: a skin with levelUnlock 10 needs GetMapUnlocked() to be at least
    // 11. Each branch sets all three widgets, so nothing stays visible from the skin shown before.
    if (skin.levelUnlock < game.GetMapUnlocked()) {
        if (game.IsSkinOwned(skin.typeOfCharacter, skin.typeOfSkin)) {
            Show(claimSkinButton, false);
            const bool inUse = game.IsSkinInUse(skin.typeOfCharacter, skin.typeOfSkin);
            Show(useSkinButton, !inUse);
            Show(inUseMark, inUse);
        } else {
            Show(useSkinButton, false);
            Show(inUseMark, false);
            Show(claimSkinButton, true);
        }
    } else {
        Show(useSkinButton, false);
        Show(inUseMark, false);
        Show(claimSkinButton, false);
    }
    if (skinGraphic) game.ApplySkinToUi(skin, *skinGraphic);
}

void HomePanel::Next() {
    const GameManager& game = *GameManager::Instance();
    const std::vector<DataSkin>& rows = game.GetDataSkins();
    int target = -1;
    // From the last skin with a variant the showcase wraps round to the first.
    if (showcaseSkin.id == game.GetLastSkinWithVariant()) {
        target = game.GetFirstSkinWithVariant();
    } else {
        // Ids serve as row indices here, so a skin's id must equal its place in the table. From id
        // 4, with rows 5 and 6 Normal and row 7 not, the target is 7.
        for (int i = showcaseSkin.id + 1; i < static_cast<int>(rows.size()); ++i)
            if (rows[i].typeOfSkin != TypeOfSkin::Normal) {
                target = i;
                break;
            }
    }
    // With no other variant found, target stays -1 and the current skin is simply drawn again.
    Refresh(target >= 0 && target < static_cast<int>(rows.size()) ? rows[target] : showcaseSkin);
}

void HomePanel::Previous() {
    const GameManager& game = *GameManager::Instance();
    const std::vector<DataSkin>& rows = game.GetDataSkins();
    int target = -1;
    if (showcaseSkin.id == game.GetFirstSkinWithVariant()) {
        target = game.GetLastSkinWithVariant();
    } else {
        // The min keeps the first index inside the table: with 20 rows, an id of 25 starts the
        // search at row 19.
        for (int i = std::min(showcaseSkin.id, static_cast<int>(rows.size())) - 1; i >= 0; --i)
            if (rows[i].typeOfSkin != TypeOfSkin::Normal) {
                target = i;
                break;
            }
    }
    Refresh(target >= 0 && target < static_cast<int>(rows.size()) ? rows[target] : showcaseSkin);
}

void HomePanel::Use() {
    // Use does not go through Refresh, so it switches the two widgets by hand.
    Show(useSkinButton, false);
    Show(inUseMark, true);
    GameManager::Instance()->SetCurrentSkin(showcaseSkin.typeOfCharacter, showcaseSkin.typeOfSkin);
}

void HomePanel::Claim() {
    AdsManager* ads = AdsManager::Instance();
    // Without an ads manager there is no reward to wait for, and the press does nothing.
    if (!ads) return;
    // The reward may arrive after the panel is gone, so the callback keeps a Ref and checks it
    // instead of capturing this.
    Ref<HomePanel> self(this);
    ads->ShowVideoReward(
        [self] {
            if (!self) return;
            HomePanel& home = *self;
            GameManager& game = *GameManager::Instance();
            Show(home.claimSkinButton, false);
            // The claim goes before the selection, so the skin belongs to the player by the time
            // it becomes the current one.
            game.ClaimSkin(home.showcaseSkin);
            game.SetCurrentSkin(home.showcaseSkin.typeOfCharacter, home.showcaseSkin.typeOfSkin);
            GameEvents::Get().shopSkinBadge.Push(true);
            Show(home.inUseMark, true);
            if (AnalyticsManager* analytics = AnalyticsManager::Instance())
                analytics->LogWatchAdsClaimSkin(home.showcaseSkin.nameSkin);
        },
        AnalyticsManager::RewardFor::WatchAdsClaimSkin);
}
