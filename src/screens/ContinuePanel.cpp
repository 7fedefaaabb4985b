/*
 * Runs the offer from opening to one of two ends. Show picks the variant first, then OnEnable
 * stops the clock and starts the countdown. A paid coin price or a watched video arrives through a
 * callback and leads to Continue, while the close button and the timeout lead to Refuse. Both ends
 * hide the panel, and OnDisable then undoes the stopped clock and the banner.
 */
#include "screens/ContinuePanel.h"

#include "core/GameConstants.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "screens/ContinueCountdown.h"
#include "services/AdsManager.h"
#include "services/AudioManager.h"
#include "shell/UIManager.h"
#include "world/MapController.h"

void ContinuePanel::Fields(FieldVisitor& v) {
    v.Field("countdownText", countdownText);
    v.Field("priceText", priceText);
    v.Field("coinButton", coinButton);
    v.Field("adButton", adButton);
    v.Field("closeButton", closeButton);
    v.Field("coinVariantDecor", coinVariantDecor);
    v.Field("adVariantDecor", adVariantDecor);
    v.Enum("coinVariantAnimal", coinVariantAnimal, EnumTraits<TypeBird>::names);
    v.Field("coinVariantCount", coinVariantCount);
    v.Enum("adVariantAnimal", adVariantAnimal, EnumTraits<TypeBird>::names);
    v.Field("adVariantCount", adVariantCount);
    v.Asset("openSound", openSound);
}

void ContinuePanel::Awake() {
    if (coinButton)
        coinButton->onClick.AddListener(*this, [this] {
            GameManager* game = GameManager::Instance();
            if (!game) return;
            // The callback may run after this panel is gone, so it holds a Ref and tests it rather
            // than using a bare this.
            Ref<ContinuePanel> self(this);
            game->SpendCoin(
                [self] {
                    if (self) self->Continue();
                },
                GameConstants::continueCoinPrice);
        });
    if (adButton)
        adButton->onClick.AddListener(*this, [this] {
            AdsManager* ads = AdsManager::Instance();
            if (!ads) return;
            Ref<ContinuePanel> self(this);
            ads->ShowVideoReward(
                [self] {
                    if (self) self->Continue();
                },
                AnalyticsManager::RewardFor::MoreAnimalWhenLose);
        });
    if (closeButton) closeButton->onClick.AddListener(*this, [this] { Refuse(); });
}

// Only coinButton depends on the variant here; adButton is left as it is, so Show does not hide
// the video offer in the coin variant.
void ContinuePanel::Show(bool coinVariant) {
    isCoinVariant = coinVariant;
    if (coinVariantDecor) coinVariantDecor->SetActive(coinVariant);
    if (adVariantDecor) adVariantDecor->SetActive(!coinVariant);
    if (coinButton) coinButton->gameObject().SetActive(coinVariant);
}

void ContinuePanel::OnEnable() {
    // Hidden again on every opening; the countdown brings it back at 6, which is three seconds
    // after the first value, 9.
    if (closeButton) closeButton->gameObject().SetActive(false);
    Time::SetTimeScale(0);
    if (AudioManager* audio = AudioManager::Instance(); audio && !openSound.empty())
        audio->PlaySfx(openSound);
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
    if (priceText) priceText->SetText(std::to_string(GameConstants::continueCoinPrice));
    StartRoutine(*this, ContinueCountdown::Run(
                            [this](int value) {
                                countdown = static_cast<uint8_t>(value);
                                if (countdownText) countdownText->SetText(std::to_string(value));
                                if (value == ContinueCountdown::kCloseShownAt && closeButton)
                                    closeButton->gameObject().SetActive(true);
                            },
                            [this] {
                                // A panel already switched off has been answered, and a late
                                // timeout must not bring up the lose screen as well.
                                if (gameObject().activeSelf()) Refuse();
                            }));
}

void ContinuePanel::OnDisable() {
    // Sets normal speed outright, not the scale that was in force before the panel opened.
    Time::SetTimeScale(1);
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

void ContinuePanel::Continue() {
    // The variant picks both animal and count: with the default fields the coin offer gives three
    // monkeys and the ad offer two. A negative count set in the fields becomes 0, since casting it
    // to size_t would ask for an enormous vector.
    const TypeBird animal = isCoinVariant ? coinVariantAnimal : adVariantAnimal;
    const int count = isCoinVariant ? coinVariantCount : adVariantCount;
    const std::vector<TypeBird> animals(static_cast<size_t>(count > 0 ? count : 0), animal);
    if (GameManager* game = GameManager::Instance())
        if (MapController* map = game->mapController.Get()) map->SetAnimalList(animals);
    // Pushed after the map has been given the list, so listeners hear of the replacement once
    // SetAnimalList has run. The push happens even when no map is loaded.
    GameEvents::Get().onAnimalListReplaced.Push(animals);
    Hide();
}

void ContinuePanel::Hide() {
    gameObject().SetActive(false);
}

void ContinuePanel::Refuse() {
    Hide();
    if (UIManager* ui = UIManager::Instance()) ui->ShowLose();
}
