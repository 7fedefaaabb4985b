/*
 * Presents one spin prize and pays it out once. Enabling hides the buttons and resets the claim,
 * then Show stores the slot and reveals what fits it: icon, doubling offer and delayed plain claim
 * for a normal gift, or the mystic group with its own claim. All the buttons end in ClaimReward,
 * the doubling one by way of a rewarded video. Show must run after the popup is enabled, because
 * enabling hides the buttons again.
 */
#include "meta/PopupRewardInSpinPanel.h"

#include <string>
#include <utility>

#include "core/GameManager.h"
#include "data/DataEnums.h"
#include "data/DataManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "services/AdsManager.h"
#include "shell/UIManager.h"

namespace {
void SetShown(const Ref<Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// The slot and the claimed flag are not visited, since Show sets both at run time.
void PopupRewardInSpinPanel::Fields(FieldVisitor& v) {
    v.Field("coinIcon", coinIcon);
    v.Field("potionIcon", potionIcon);
    v.Field("tntIcon", tntIcon);
    v.Field("snowballIcon", snowballIcon);
    v.Field("earthQuakeIcon", earthQuakeIcon);
    v.Field("rainIcon", rainIcon);
    v.Field("amountText", amountText);
    v.Field("doubleButton", doubleButton);
    v.Field("claimButton", claimButton);
    v.Field("normalGroup", normalGroup);
    v.Field("mysticGroup", mysticGroup);
    v.Field("mysticClaimButton", mysticClaimButton);
}

void PopupRewardInSpinPanel::Awake() {
    if (doubleButton)
        doubleButton->onClick.AddListener(*this, [this] {
            // The video may end after the popup is gone, so the callback holds a Ref and tests it
            // before claiming.
            Ref<PopupRewardInSpinPanel> self(this);
            AdsManager::Instance()->ShowVideoReward(
                [self] {
                    if (self) self->ClaimReward(true);
                },
                AnalyticsManager::RewardFor::X2RewardSpin);
        });
    if (claimButton) claimButton->onClick.AddListener(*this, [this] { ClaimReward(false); });
    if (mysticClaimButton) mysticClaimButton->onClick.AddListener(*this, [this] { ClaimReward(false); });
}

void PopupRewardInSpinPanel::OnEnable() {
    // Without this reset a popup opened for a second spin would refuse its claim.
    claimed_ = false;
    SetShown(claimButton, false);
    SetShown(doubleButton, false);
    SetShown(mysticClaimButton, false);
}

void PopupRewardInSpinPanel::OnDisable() {
    if (UIManager* ui = UIManager::Instance()) ui->SetActiveInvisiblePanel(false, 0);
}

// Leaves type untouched when it returns false, so callers must test the result before using it.
bool PopupRewardInSpinPanel::RewardTypeOf(TypeOfGiftSpin gift, TypeOfRewardBase& type) {
    using G = TypeOfGiftSpin;
    using R = TypeOfRewardBase;
    switch (gift) {
        case G::Coin: type = R::Coin; return true;
        case G::Potion: type = R::Potion; return true;
        case G::TNT: type = R::TNT; return true;
        case G::EarthQuake: type = R::EarthQuake; return true;
        // The two enums name this power-up differently: a Snowball gift is paid as Yeti.
        case G::Snowball: type = R::Yeti; return true;
        case G::Rain: type = R::Rain; return true;
        case G::Mystic: return false;
    }
    // Reached only by a value outside the enum, which callers then treat like Mystic.
    return false;
}

void PopupRewardInSpinPanel::Show(const DataSpin& row) {
    slot = row;
    claimed_ = false;
    // The doubling button is not touched in this branch; it stays hidden because OnEnable hid it.
    if (row.typeOfGift == TypeOfGiftSpin::Mystic) {
        SetShown(normalGroup, false);
        SetShown(mysticGroup, true);
        SetShown(mysticClaimButton, true);
    } else {
        SetShown(normalGroup, true);
        SetShown(mysticGroup, false);
        using G = TypeOfGiftSpin;
        // Pairs each icon with its gift, so the loop lights the matching one and turns the others
        // off; a Rain slot leaves just rainIcon on. Unset icons are skipped.
        const std::pair<const Ref<Image>*, G> icons[] = {
            {&coinIcon, G::Coin},         {&potionIcon, G::Potion},         {&tntIcon, G::TNT},
            {&snowballIcon, G::Snowball}, {&earthQuakeIcon, G::EarthQuake}, {&rainIcon, G::Rain}};
        for (const auto& [icon, type] : icons)
            if (*icon) (*icon)->gameObject().SetActive(type == row.typeOfGift);
        SetShown(doubleButton, true);
        // The doubling offer is already visible here; the plain claim follows two seconds later.
        StartRoutine(*this, ShowClaimLater());
    }
    if (amountText) amountText->SetText("+" + std::to_string(row.numberGift));
}

Routine PopupRewardInSpinPanel::ShowClaimLater() {
    // Real time, and bound to the popup: a popup closed meanwhile shows nothing.
    co_await WaitForSecondsRealtime{kClaimDelay};
    SetShown(claimButton, true);
}

void PopupRewardInSpinPanel::ClaimReward(bool doubled) {
    // One prize per spin, even if a late video reward and a tap on the plain claim both arrive.
    if (claimed_ || !gameObject().activeInHierarchy()) return;
    claimed_ = true;
    UIManager* ui = UIManager::Instance();
    GameManager* game = GameManager::Instance();
    if (ui) ui->SetActiveInvisiblePanel(true, kBlockSeconds);
    TypeOfRewardBase type{};
    // The mystic prize is a skin, so the doubled flag has no effect on this path.
    if (!RewardTypeOf(slot.typeOfGift, type)) {
        const DataManager* data = DataManager::Instance();
        // Row -1 stands for no data manager or no spin skin. The test below therefore also guards
        // the use of data and the cast to an unsigned index.
        const int row = data ? data->GetSpinCannonSkinIndex() : -1;
        if (row >= 0 && game) {
            const int idSkin = data->dataSkinCannons[static_cast<size_t>(row)].idSkin;
            game->OwnCannonSkin(idSkin);
            if (ui) ui->ShowClaimNewCannonSkin(idSkin);
        } else {
            Log::Warning("mystic prize without a spin launcher skin in the table: nothing granted");
        }
        gameObject().SetActive(false);
        return;
    }
    // A slot of 50 pays 50, or 100 after the video.
    const int amount = doubled ? slot.numberGift * 2 : slot.numberGift;
    // The text is placed under the popup's parent, because the popup itself is switched off a few
    // lines below.
    Transform* parent = transform().parent();
    const Transform& from = doubleButton ? doubleButton->transform() : transform();
    if (game && parent)
        game->ShowRewardText(amount, from, *parent, type, EarnSourceFrom::SpinReward, [] {
            if (UIManager* blocker = UIManager::Instance()) blocker->SetActiveInvisiblePanel(false, 0);
        });
    gameObject().SetActive(false);
}
