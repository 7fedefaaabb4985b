#pragma once
#include <vector>

#include "data/DataEnums.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Button;
class Image;
class Text;

// One launcher skin on the shop's launcher-skin page. Exactly one action button shows what can be done
// with it now: take it into use, buy it, or go where it is unlocked (wheel, maps, quests, videos).
class SkinCannonOnceInShop final : public Behaviour {
public:
    COMPONENT_TYPE(SkinCannonOnceInShop)

    // actionButtons indices; 4 has no role on this page.
    enum Action : int {
        kSelect = 0,
        kInUse = 1,
        kBuy = 2,
        kGoToSpin = 3,
        kGoToLevels = 5,
        kGoToQuests = 6,
        kWatchVideo = 7,
        kClaimByVideo = 8,
        kActionCount = 9,
    };

    Ref<Text> nameText;
    int idSkin = 0;
    TypeOfUnlockCannonSkin unlockKind = TypeOfUnlockCannonSkin::Default;
    Ref<Image> launcherImage;
    Ref<Image> wheelImage;
    Ref<Text> priceText;
    Ref<Text> levelText;
    Ref<Text> questText;
    Ref<Text> adsText;
    Ref<Text> questProgressText;
    Ref<Text> adsProgressText;
    Ref<Image> questProgressFill;
    Ref<Image> adsProgressFill;
    std::vector<Ref<Button>> actionButtons;
    Ref<Button> previewButton;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;

    void Setup(int id);
    // The action button shown now (-1: none).
    int ShownAction() const;

    void Select();
    void Buy();
    void WatchVideo();
    void ClaimByVideo();

private:
    void ShowAction();
    void ShowTexts();
    Routine SetupNextFrame();
    int valueToUnlock_ = 0;
};
