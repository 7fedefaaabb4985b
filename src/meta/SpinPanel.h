#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Button;
class DataFuture;
class Image;
class Text;

// The lucky spin screen. A spin takes a banked spin first, else the free spin of the day, else a
// rewarded video; the countdown shows how long the next free spin is away.
class SpinPanel final : public Behaviour {
public:
    COMPONENT_TYPE(SpinPanel)
    static constexpr float kBlockSeconds = 10;

    Ref<Button> closeButton;
    Ref<Button> spinButton;
    Ref<Image> adIcon;
    Ref<Text> spinLabel;
    Ref<Text> countdownText;
    Ref<DataFuture> future;
    RoutineHandle countdownRoutine;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshSpinButton();
    void OnSpinPressed();
    void DoSpin();
    void SetUpdateTimeCountDown();
    // "h:m:s" without leading zeros; hours count whole days too.
    static std::string FormatCountdown(TimeSpan span);

private:
    Routine CountDownTime();
    static bool HasSpin();
};
