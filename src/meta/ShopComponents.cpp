#include "meta/MetaComponents.h"

#include "meta/ButtonGiftDaily.h"
#include "meta/ButtonShopUI.h"
#include "meta/ButtonTabInShop.h"
#include "meta/ShopPanel.h"
#include "platform/ComponentRegistry.h"
#include "powerups/ButtonClaimPowerup.h"
#include "powerups/ButtonPowerupInShop.h"
#include "powerups/ButtonWatchAdsClaimPowerup.h"
#include "powerups/ClaimPowerupPanel.h"

void RegisterShopComponents() {
    ComponentRegistry::Register<ShopPanel>();
    ComponentRegistry::Register<ButtonTabInShop>();
    ComponentRegistry::Register<ButtonShopUI>();
    ComponentRegistry::Register<ButtonGiftDaily>();
    ComponentRegistry::Register<ButtonPowerupInShop>();
    ComponentRegistry::Register<ButtonClaimPowerup>();
    ComponentRegistry::Register<ClaimPowerupPanel>();
    ComponentRegistry::Register<ButtonWatchAdsClaimPowerup>();
}
