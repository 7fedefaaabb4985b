#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/DataRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Tween.h"

class Button;
class SkeletonGraphic;
class Text;
class Transform;

// The win screen: the earned stars pop in one by one, the coin reward (100 per star above the map's best)
// counts up, a rewarded video can replace it by 900 coins, an animal skin is offered, and the buttons lead
// to the next map, a replay or the level list. A pending reward is paid, flying to the coin counter,
// before the chosen way on is taken.
class WinPanel final : public Behaviour {
public:
    COMPONENT_TYPE(WinPanel)
    static constexpr float kSlotSeconds = 0.8f;
    static constexpr float kStarSeconds = 0.5f;
    static constexpr float kStarPopScale = 2;
    static constexpr float kCoinCountSeconds = 1;
    static constexpr float kAfterCountSeconds = 0.1f;
    static constexpr int kBannerDelayFrames = 3;
    static constexpr float kBlockSeconds = 5;
    // The last map whose "next" may load a map; beyond it only "Coming Soon!".
    static constexpr int kLastMapWithNext = 214;

    bool goToLevelList = false;
    int coinReward = 0;
    Ref<Button> homeButton;
    Ref<Button> nextButton;
    Ref<Button> replayButton;
    Ref<Button> x3CoinButton;
    Ref<Button> claimSkinButton;
    Ref<Button> useSkinButton;
    Ref<GameObject> skinInUseMark;
    Ref<GameObject> lateLevelButton;
    Ref<SkeletonGraphic> skinPreview;
    DataSkin skinOffer;
    std::vector<Ref<Transform>> starSlots;
    std::vector<Ref<GameObject>> starObjects;
    std::vector<std::string> starSounds;
    Ref<Text> coinText;
    Ref<Text> adsCoinText;
    Ref<GameObject> buttonsGroup;
    Ref<GameObject> panelDecor;
    std::string coinSound;

    int Stars() const { return stars_; }
    void SetStars(int stars) { stars_ = stars; }
    void SetGoToLevelList(bool value) { goToLevelList = value; }

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetSkinOffer(const DataSkin& skin);
    // Pays a pending reward first (the panel stays up until the coins have landed), then hides the panel
    // and runs `then`. Input is blocked meanwhile.
    void CloseThisPanel(std::function<void()> then);

private:
    Routine WinGameAnim();
    Routine DelayFrameShowBanner();
    void CountCoins(int from, int to);
    void PressNext();
    void PressReplay();
    void PressX3Coin();
    void PressClaimSkin();
    void PressUseSkin();
    void FinishClose(const std::function<void()>& then);

    int stars_ = 0;
    Tween coinCount_;
};
