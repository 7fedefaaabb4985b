#pragma once
#include <string>

#include "data/DataRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class SkeletonGraphic;

// The main menu: the play button and a showcase of one animal skin that the player pages through (only
// skins other than Normal), takes into use when owned, or obtains by watching a rewarded video once its
// map has been passed.
class HomePanel final : public Behaviour {
public:
    COMPONENT_TYPE(HomePanel)

    static constexpr float kSnapshotSeconds = 1;

    Ref<Button> playButton;
    Ref<Button> claimSkinButton;
    Ref<Button> nextSkinButton;
    Ref<Button> previousSkinButton;
    Ref<Button> useSkinButton;
    Ref<GameObject> inUseMark;
    // Mixer snapshot of the menus, "<mixer path>#<snapshot>".
    std::string menuSnapshot;
    Ref<SkeletonGraphic> skinGraphic;
    DataSkin showcaseSkin;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows a skin in the showcase with the controls its state allows.
    void Refresh(const DataSkin& skin);
    void Play();
    void Next();
    void Previous();
    void Use();
    void Claim();
};
