/*
 * Sells one animal for coins: a press logs the choice and hands the price to the game's SpendCoin,
 * whose callback grants the animal through GrantContinueAnimal. The rewarded-video offer ends in
 * that same function, so both offers continue the map alike.
 */
#include "screens/SubCoinAddAnimal.h"

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "services/AnalyticsManager.h"
#include "shell/UIManager.h"
#include "world/MapController.h"

void GrantContinueAnimal(TypeBird typeBird) {
    if (GameManager* game = GameManager::Instance())
        if (MapController* map = game->mapController.Get()) map->SetAnimalList({typeBird});
    // Pushed after the map has its new list, so listeners already find the animal there.
    GameEvents::Get().onAnimalAdded.Push(typeBird);
    if (UIManager* ui = UIManager::Instance()) ui->SetActiveContinueVer2(false);
}

void SubCoinAddAnimal::Fields(FieldVisitor& v) {
    v.Enum("typeBird", typeBird, EnumTraits<TypeBird>::names);
    v.Field("price", price);
    v.Field("button", button);
}

void SubCoinAddAnimal::Awake() {
    if (!button) button = GetComponent<Button>();
    if (!button) return;
    button->onClick.AddListener(*this, [this] {
        GameManager* game = GameManager::Instance();
        if (!game) return;
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
            analytics->LogSpendGoldBuyMonkey(game->currentMap);
            analytics->LogMoreAnimalWhenLose(game->currentMap, typeBird);
        }
        // The callback checks this reference because the offer may be gone by the time the
        // spending is done.
        Ref<SubCoinAddAnimal> self(this);
        game->SpendCoin(
            [self] {
                if (self) self->Action();
            },
            price);
    });
}

void SubCoinAddAnimal::Action() {
    GrantContinueAnimal(typeBird);
}
