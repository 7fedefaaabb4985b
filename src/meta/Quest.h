#pragma once
#include <string>
#include <vector>

#include "data/DataQuest.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class Image;
class Text;

// One row of the quest panel: the quest's text, progress bar and reward, and while it is locked behind a
// rewarded video the button that unlocks it.
class Quest final : public Behaviour {
public:
    COMPONENT_TYPE(Quest)

    DataQuest quest;
    Ref<GameObject> openGroup;
    Ref<GameObject> adLockedGroup;
    Ref<Button> adButton;
    Ref<Text> titleText;
    Ref<Text> progressText;
    Ref<Text> rewardText;
    // One per TypeOfRewardBase, by value; the first is the coin icon.
    std::vector<Ref<Image>> rewardIcons;
    Ref<Image> doneImage;
    // One per TypeOfQuest other than DailyLogin, by value minus one.
    std::vector<Ref<Image>> questIcons;
    Ref<GameObject> dailyLoginIcon;
    Ref<GameObject> claimableMark;
    Ref<GameObject> progressGroup;
    Ref<Image> progressFill;
    Ref<Image> fullFill;
    Ref<GameObject> doneGroup;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;

    void Bind(const DataQuest& q);
    Image* coinIcon() const;

    static std::string TitleFor(const DataQuest& q);
    static std::string RewardTextFor(const DataQuest& q);

private:
    void WatchAdToUnlock();
};
