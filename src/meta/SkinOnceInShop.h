#pragma once
#include "data/DataRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class SkeletonGraphic;
class Text;

// One animal skin on the shop's animal-skin page: owned (take into use), locked until its map, or to be
// had now for coins or a rewarded video.
class SkinOnceInShop final : public Behaviour {
public:
    COMPONENT_TYPE(SkinOnceInShop)

    Ref<SkeletonGraphic> preview;
    Ref<Text> nameText;
    Ref<Text> priceText;
    Ref<Text> lockText;
    Ref<Button> selectButton;
    Ref<Button> buyButton;
    Ref<Button> adButton;
    Ref<GameObject> inUseMark;
    Ref<GameObject> lockedLook;
    Ref<GameObject> openLook;
    DataSkin skin;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;

    void Setup(const DataSkin& row);
    void SetSelected(bool selected);

    void Select();
    void Buy();
    void WatchAd();

private:
    // This item is the list's selection, and the home showcase follows its skin.
    void Publish();
};
