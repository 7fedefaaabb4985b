#pragma once
#include "platform/Component.h"

class GameObject;

// The phone's back key (Esc on the desktop): it presses the way back of the screen on top, as the player
// would with a finger: the close, back, resume or stop button of the topmost open panel, or the HUD's
// pause button while a map is played. A screen without a way back (loading, win, lose) keeps the key to itself.
class BackKey final : public Behaviour {
public:
    COMPONENT_TYPE(BackKey)
    void Update() override;

    // Presses the way back of the topmost open panel of that canvas; false when there is none.
    static bool Back(GameObject& canvas);
};
