/*
 * Passes a pointer click to onClick, but only while interactable.
 */
#include "platform/Button.h"

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}
