#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class Text;

// The choose-an-animal continue offer: its buttons (SubCoinAddAnimal, WatchAdsAddAnimal) each grant one
// animal for coins or a rewarded video, under a nine-second countdown; closed or timed out, the lose
// screen follows. The game stands still while it is open.
class ContinuePanelVer2 final : public Behaviour {
public:
    COMPONENT_TYPE(ContinuePanelVer2)

    Ref<Button> buttonX;
    uint8_t currentTimeCountDown = 0;
    std::string audioContinue;
    Ref<Text> textCountDown;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void CloseThisAndActiveLosePanel();
};
