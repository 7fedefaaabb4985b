#pragma once
#include <string>

#include "animals/TypeBird.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class SkinOnceInShop;
class SkinParentUpdate;

// The skins of one animal on the shop's animal-skin page, rebuilt from the pool on every enable.
class ListSkinBirdInShop final : public Behaviour {
public:
    COMPONENT_TYPE(ListSkinBirdInShop)

    // Template of one item (carries a SkinOnceInShop); copies come from the object pool.
    std::string itemTemplate;
    // The page's preview (the page's first child).
    Ref<SkinParentUpdate> preview;
    TypeBird animal = TypeBird::Monkey;
    // The item whose skin is in use, shared by every list; it outlives the page until another item claims it.
    static Ref<SkinOnceInShop> selectedItem;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Fill(TypeBird kind);
    void ClearList();

private:
    void OnItemSelected(SkinOnceInShop* item);
};
