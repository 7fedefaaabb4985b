#pragma once
#include <vector>

#include "data/DataQuest.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Button;
class Quest;
class ScrollRect;

// Today's six quests, unclaimed first. The claim button pays the first claimable quest (in stored order)
// per press; with nothing to claim the play button leads to the level list instead.
class QuestPanel final : public Behaviour {
public:
    COMPONENT_TYPE(QuestPanel)
    // A claim press is ignored for this long after the previous one.
    static constexpr float kClaimSeconds = 1;

    QuestOneDay dayQuests;  // the panel's sorted copy of the stored set
    std::vector<Ref<Quest>> rows;
    Ref<Button> closeButton;
    Ref<ScrollRect> scroll;
    Ref<Button> claimButton;
    Ref<Button> playButton;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;

    void RefreshButtons();
    Routine StartClaim();
    void GoPlay();
    bool claiming() const { return claim_.running(); }

private:
    void ReloadRows();
    void PressClaim();

    RoutineHandle claim_;
};
