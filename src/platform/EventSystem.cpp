#include "platform/EventSystem.h"

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Input.h"

namespace {
bool Live(const GameObject* o) { return o && o->activeInHierarchy() && !o->IsDestroying(); }

// Whether the object has an enabled handler of kind I.
template <class I>
bool HasHandler(const GameObject* o) {
    if (!Live(o)) return false;
    for (const auto& c : o->components())
        if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The nearest object from o up the parents with a handler of kind I.
template <class I>
GameObject* FindHandler(GameObject* o) {
    for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (HasHandler<I>(o)) return o;
    return nullptr;
}

// Calls every handler of kind I on o, those present when the event starts; a handler may add components
// or deactivate the object, so each step looks again.
template <class I, class F>
void Execute(GameObject* o, F&& call) {
    if (!Live(o)) return;
    Ref<GameObject> self(o);
    const size_t count = o->components().size();
    for (size_t i = 0; i < count && self && i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (auto* handler = dynamic_cast<I*>(c); handler && c->isActiveAndEnabled()) call(*handler);
    }
}
}  // namespace

EventSystem* EventSystem::current() {
    return Engine::HasCurrent() ? dynamic_cast<EventSystem*>(Engine::Current().pointerModule()) : nullptr;
}

void EventSystem::Reset() {
    data_ = PointerEventData{};
    pressed_ = false;
    selected_.Reset();
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<Graphic*> all = Canvas::GraphicsInDrawOrder();
    std::vector<Graphic*> hits;
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->HitTest(screenPoint)) hits.push_back(*it);
    return hits;
}

GameObject* EventSystem::ObjectAt(Vector2 screenPoint) const {
    Canvas::CollectGraphicsInDrawOrder(drawList_);
    for (auto it = drawList_.rbegin(); it != drawList_.rend(); ++it)
        if ((*it)->HitTest(screenPoint)) return &(*it)->gameObject();
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
    return Engine::HasCurrent() && !RaycastAll(Engine::Current().input().pointerPosition()).empty();
}

void EventSystem::PointerEvents(const Input& input) {
    const Vector2 position = input.pointerPosition();
    // Layout first, so hits see this frame's rects (only when the pointer does something).
    if (input.pointerDown() || pressed_) Canvas::ForceUpdateCanvases();
    data_.delta = position - lastPosition_;
    data_.position = position;
    lastPosition_ = position;
    if (input.pointerDown()) Press(position);
    if (!pressed_) return;  // a press that began before this module ran is not ours
    Move();
    if (input.pointerUp() || !input.pointerHeld()) Release();
}

void EventSystem::Press(Vector2 position) {
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = position;
    data_.eligibleForClick = true;
    pressed_ = true;
    GameObject* hit = ObjectAt(position);
    data_.pointerCurrentRaycast = hit;
    data_.rawPointerPress = hit;

    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    if (down) Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    GameObject* press = down ? down : FindHandler<IPointerClickHandler>(hit);
    data_.pointerPress = press;
    selected_ = press;

    GameObject* drag = FindHandler<IDragHandler>(hit);
    data_.pointerDrag = drag;
    if (drag)
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::Move() {
    data_.pointerCurrentRaycast = ObjectAt(data_.position);
    GameObject* drag = data_.pointerDrag.Get();
    if (!drag) return;
    if (!data_.dragging && (data_.position - data_.pressPosition).magnitude() >= pixelDragThreshold) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        data_.dragging = true;
        // The drag belongs to another object than the press: the press ends here and will not click.
        if (data_.pointerPress && data_.pointerPress != data_.pointerDrag) {
            Execute<IPointerUpHandler>(data_.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            data_.eligibleForClick = false;
            data_.pointerPress.Reset();
            data_.rawPointerPress.Reset();
        }
    }
    if (data_.dragging && data_.delta.sqrMagnitude() > 0 && data_.pointerDrag)
        Execute<IDragHandler>(data_.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release() {
    GameObject* over = data_.pointerCurrentRaycast.Get();
    if (GameObject* press = data_.pointerPress.Get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        // The up handler may have changed the scene; look again.
        press = data_.pointerPress.Get();
        if (press && data_.eligibleForClick && press == FindHandler<IPointerClickHandler>(over))
            Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    if (data_.dragging) {
        if (GameObject* dropTarget = FindHandler<IDropHandler>(data_.pointerCurrentRaycast.Get()))
            Execute<IDropHandler>(dropTarget, [&](IDropHandler& h) { h.OnDrop(data_); });
        if (GameObject* drag = data_.pointerDrag.Get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
    pressed_ = false;
    data_.pointerPress.Reset();
    data_.rawPointerPress.Reset();
    data_.pointerDrag.Reset();
    data_.dragging = false;
    data_.eligibleForClick = false;
}
