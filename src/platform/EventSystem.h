#pragma once
#include <vector>

#include "platform/EngineModule.h"
#include "platform/PointerEventData.h"
#include "platform/Vec.h"

class Graphic;

// Turns the primary pointer into interface events (the engine's pointer module, frame step 4). The
// pointer hits the topmost raycast-target graphic in draw order (later siblings and children above,
// canvases by sorting order), never one outside its RectMask2D clip or on an inactive object.
// Press: pointer-down on the nearest down handler up the parents; the press belongs to it (or to the
// nearest click handler). Release: pointer-up on the pressed object, and a click when the release is over
// that same object. Moving beyond pixelDragThreshold starts a drag on the nearest drag handler up the
// parents of the pressed object; if that is not the pressed object, the press ends there without a click
// (a button inside a scroll view scrolls the view). A drag ends with a drop on the object under the
// pointer, then end-drag.
class EventSystem final : public EngineModule {
public:
    // The running engine's pointer module when it is an EventSystem, else null.
    static EventSystem* current();

    void PointerEvents(const Input& input) override;
    void Reset() override;

    // Raycast-target graphics under a screen point, topmost first.
    std::vector<Graphic*> RaycastAll(Vector2 screenPoint) const;
    // The object of the topmost graphic under a screen point; null over nothing.
    GameObject* ObjectAt(Vector2 screenPoint) const;
    // Whether any interface graphic is under the pointer as latched this frame.
    bool IsPointerOverGameObject() const;

    // The object that took the last press (input fields take keyboard focus this way); null after a
    // press on nothing.
    GameObject* selectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }

    // The press under way, if any.
    const PointerEventData& pointerData() const { return data_; }
    bool pressed() const { return pressed_; }

    float pixelDragThreshold = 10;

private:
    void Press(Vector2 position);
    void Move();
    void Release();

    PointerEventData data_;
    bool pressed_ = false;
    Vector2 lastPosition_{};
    Ref<GameObject> selected_;
    mutable std::vector<Graphic*> drawList_;  // reused every frame of a press
};
