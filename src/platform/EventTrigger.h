#pragma once
#include "platform/Component.h"
#include "platform/PointerEventData.h"
#include "platform/UiEvent.h"

// Hands the pointer events of its object to listeners (a slider handle that follows the finger while
// pressed). It takes presses and clicks but not drags, so inside a scroll view the view still scrolls.
class EventTrigger final : public Behaviour,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
public:
    COMPONENT_TYPE(EventTrigger)

    void OnPointerDown(PointerEventData& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(PointerEventData& e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(PointerEventData& e) override { onPointerClick.Invoke(e); }

    UiEvent<PointerEventData&> onPointerDown;
    UiEvent<PointerEventData&> onPointerUp;
    UiEvent<PointerEventData&> onPointerClick;
};
