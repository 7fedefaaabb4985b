#pragma once
#include "data/DataRecords.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Button;
class Image;

// The shop's gift button: a free draw of coins or a powerup once every 24 hours, and the same kind of draw
// for a rewarded video in between. It keeps the shop button's badge in step with the gift.
class ButtonGiftDaily final : public Behaviour {
public:
    COMPONENT_TYPE(ButtonGiftDaily)

    // Time of the last free gift, as a binary date written in decimal.
    static constexpr const char* kKey = "KEY_TIME_GETREWARD";
    static constexpr int kPeriodHours = 24;

    Ref<Button> button;
    Ref<GameObject> readyMark;
    Ref<Image> adIcon;
    Ref<GameObject> freeLabel;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static bool IsGiftReady();
    static void StampGift();
    static DateTime GetNextGiftTime();
    // The amount a gift row gives, drawn from its steps.
    static int DrawAmount(const DataGiftDaily& row);
    // The powerup a non-coin row gives: any reward type but coins, equally likely.
    static TypeOfRewardBase DrawPowerupType();

    void ClaimGift();
    void GrantGift();
    void SetUpdateTimeCountDown();
    void RefreshState();

private:
    void Press();
    Routine CountDownTime();
    void ShowReadyLook(bool ready);

    RoutineHandle countdownRoutine_;
};
