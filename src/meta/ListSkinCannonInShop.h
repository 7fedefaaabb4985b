#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

// The launcher skins on the shop's cannon-skin page, in shop order; rebuilt on every enable and selection.
class ListSkinCannonInShop final : public Behaviour {
public:
    COMPONENT_TYPE(ListSkinCannonInShop)
    static constexpr float kItemStep = 450.f;
    static constexpr float kMinScroll = -3500.f;

    // Template of one item (carries a SkinCannonOnceInShop); copies come from the object pool.
    std::string itemTemplate;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Fill();
    void ClearList();
    void ScrollTo(int idSkin);
};
