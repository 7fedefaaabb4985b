/*
 * Offers one animal for a rewarded video: a press logs the choice and starts the video, whose
 * reward callback grants the animal through the function shared with the coin offer.
 */
#include "screens/WatchAdsAddAnimal.h"

#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "screens/SubCoinAddAnimal.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

void WatchAdsAddAnimal::Fields(FieldVisitor& v) {
    v.Enum("typeBird", typeBird, EnumTraits<TypeBird>::names);
    v.Field("button", button);
}

void WatchAdsAddAnimal::Awake() {
    if (!button) button = GetComponent<Button>();
    if (!button) return;
    button->onClick.AddListener(*this, [this] {
        const GameManager* game = GameManager::Instance();
        // The game is needed only for the map number in the log; the video is shown without it as
        // well.
        if (AnalyticsManager* analytics = AnalyticsManager::Instance(); analytics && game)
            analytics->LogMoreAnimalWhenLose(game->currentMap, typeBird);
        AdsManager* ads = AdsManager::Instance();
        if (!ads) return;
        // Lets the callback notice that the offer was destroyed while the video played.
        Ref<WatchAdsAddAnimal> self(this);
        ads->ShowVideoReward(
            [self] {
                if (self) self->Action();
            },
            AnalyticsManager::RewardFor::MoreAnimalWhenLose);
    });
}

void WatchAdsAddAnimal::Action() {
    GrantContinueAnimal(typeBird);
}
