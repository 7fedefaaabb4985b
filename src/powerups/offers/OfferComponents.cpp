/*
 * Hands the offer component types to ComponentRegistry in one call, one Register per class. A new
 * component of this folder needs both its include and its own Register line here to join them.
 */
#include "powerups/offers/OfferComponents.h"

#include "platform/ComponentRegistry.h"
#include "powerups/offers/ButtonClaimPowerup.h"
#include "powerups/offers/ButtonPowerupInShop.h"
#include "powerups/offers/ButtonWatchAdsClaimPowerup.h"
#include "powerups/offers/ClaimPowerupPanel.h"
#include "powerups/offers/Powerup.h"
#include "powerups/offers/UnlockPanel.h"

void RegisterPowerupOfferComponents() {
    ComponentRegistry::Register<Powerup>();
    ComponentRegistry::Register<UnlockPanel>();
    ComponentRegistry::Register<ButtonPowerupInShop>();
    ComponentRegistry::Register<ButtonClaimPowerup>();
    ComponentRegistry::Register<ClaimPowerupPanel>();
    ComponentRegistry::Register<ButtonWatchAdsClaimPowerup>();
}
