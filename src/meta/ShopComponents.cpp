/*
 * Registers the shop panel, its tab button and two further button types with the component
 * registry in one call.
 */
#include "meta/MetaComponents.h"

#include "meta/ButtonGiftDaily.h"
#include "meta/ButtonShopUI.h"
#include "meta/ButtonTabInShop.h"
#include "meta/ShopPanel.h"
#include "platform/ComponentRegistry.h"

void RegisterShopComponents() {
    ComponentRegistry::Register<ShopPanel>();
    ComponentRegistry::Register<ButtonTabInShop>();
    ComponentRegistry::Register<ButtonShopUI>();
    ComponentRegistry::Register<ButtonGiftDaily>();
}
