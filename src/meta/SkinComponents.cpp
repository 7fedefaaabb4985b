/*
 * Enters the skin lists, their items, buttons and previews, and the new-skin panel into
 * ComponentRegistry through a single function.
 */
#include "meta/ButtonCannonSkinInShop.h"
#include "meta/ButtonSkinInShop.h"
#include "meta/GetNewSkinPanel.h"
#include "meta/ListSkinBirdInShop.h"
#include "meta/ListSkinCannonInShop.h"
#include "meta/MetaComponents.h"
#include "meta/SkinCannonOnceInShop.h"
#include "meta/SkinOnceInShop.h"
#include "meta/SkinParentCannonSkin.h"
#include "meta/SkinParentUpdate.h"
#include "platform/ComponentRegistry.h"

// Types are listed by hand, so a further skin component needs both its include above and a
// Register line here.
void RegisterSkinComponents() {
    ComponentRegistry::Register<ButtonSkinInShop>();
    ComponentRegistry::Register<ListSkinBirdInShop>();
    ComponentRegistry::Register<SkinOnceInShop>();
    ComponentRegistry::Register<SkinParentUpdate>();
    ComponentRegistry::Register<GetNewSkinPanel>();
    ComponentRegistry::Register<ButtonCannonSkinInShop>();
    ComponentRegistry::Register<ListSkinCannonInShop>();
    ComponentRegistry::Register<SkinCannonOnceInShop>();
    ComponentRegistry::Register<SkinParentCannonSkin>();
}
