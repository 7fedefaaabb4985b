#pragma once
#include "platform/Component.h"

// On any button: its presses play the click sound.
class PlayAudioClick final : public Behaviour {
public:
    COMPONENT_TYPE(PlayAudioClick)

    void Awake() override;
    void PlayClick();
};
