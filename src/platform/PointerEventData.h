#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

// What an interface pointer event handler is told. Positions are screen pixels (origin bottom left).
struct PointerEventData {
    Vector2 position;       // where the pointer is now
    Vector2 delta;          // movement since the last frame
    Vector2 pressPosition;  // where the press began
    // The topmost object hit at the press, the object that took the press (a down or click handler up
    // its parents), the object being dragged, and the topmost object under the pointer now.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerCurrentRaycast;
    bool dragging = false;
    // Cleared when a drag starts elsewhere than the pressed object: the press will not click.
    bool eligibleForClick = false;
};

// Handler interfaces: a component implementing one receives that event for its object. Events go to the
// nearest object up the parents (from the one under the pointer) that has a handler of the kind.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// Press and release on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// At the press, on the object that would be dragged (a scroll view stops gliding here).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// At the end of a drag, on the object under the pointer (or its parents).
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
