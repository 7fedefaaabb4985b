#include "platform/Canvas.h"

#include <algorithm>

#include "platform/CanvasScaler.h"
#include "platform/GameObject.h"
#include "platform/FieldVisitor.h"
#include "platform/Graphic.h"
#include "platform/Layout.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

namespace {
// Enabled canvases in the order they were enabled; a destroyed one reads as null and is dropped.
std::vector<Ref<Canvas>>& EnabledCanvases() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

// Calls each controller of one list of the parts; parts() is asked again at every step because a
// controller that adds a component rebuilds them.
template <class I>
bool Call(const RectTransform& rt, std::vector<Ref<Component>> RectTransform::Parts::*list, void (I::*method)()) {
    bool any = false;
    for (size_t i = 0; i < (rt.parts().*list).size(); ++i)
        if (Component* c = (rt.parts().*list)[i].Get(); c && c->isActiveAndEnabled()) {
            (dynamic_cast<I*>(c)->*method)();
            any = true;
        }
    return any;
}

// Top down, each rect computed once and handed to the children.
void LayoutTree(GameObject& o, const Rect* parentRect) {
    if (!o.activeInHierarchy() || o.IsDestroying()) return;
    const RectTransform* rt = RectTransform::Of(o);
    Rect own;
    if (rt) {
        own = rt->SyncUnder(parentRect);
        if (Call(*rt, &RectTransform::Parts::selfControllers, &ILayoutSelfController::SetLayoutSelf))
            own = rt->SyncUnder(parentRect);  // resized
        Call(*rt, &RectTransform::Parts::groupControllers, &ILayoutGroupController::SetLayoutChildren);
    }
    Transform& t = o.transform();
    for (int i = 0; i < t.childCount(); ++i) LayoutTree(t.GetChild(i)->gameObject(), rt ? &own : nullptr);
}

// The rect of the object's parent, when the parent is an interface object.
bool ParentRectOf(GameObject& o, Rect& out) {
    Transform* parent = o.transform().parent();
    const RectTransform* prt = parent ? RectTransform::Of(parent->gameObject()) : nullptr;
    if (prt) out = prt->rect();
    return prt != nullptr;
}

struct DrawEntry {
    int order;
    uint32_t sequence;
    Graphic* graphic;
};

// Depth first; a canvas that sorts on its own gives its subtree its own order. Only interface objects
// (with a RectTransform) draw.
void CollectGraphics(GameObject& o, int order, std::vector<DrawEntry>& out) {
    if (!o.activeInHierarchy() || o.IsDestroying()) return;
    if (const RectTransform* rt = RectTransform::Of(o)) {
        const RectTransform::Parts& parts = rt->parts();
        if (const Canvas* c = parts.canvas.Get()) {
            if (!c->enabled()) return;
            if (c->isRootCanvas() || c->overrideSorting()) order = c->sortingOrder();
        }
        for (const auto& ref : parts.graphics)
            if (Graphic* g = ref.Get(); g && g->isActiveAndEnabled())
                out.push_back({order, static_cast<uint32_t>(out.size()), g});
    }
    Transform& t = o.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectGraphics(t.GetChild(i)->gameObject(), order, out);
}
}  // namespace

void Canvas::Fields(FieldVisitor& visitor) {
    visitor.Field("sortingOrder", sortingOrder_);
    visitor.Field("overrideSorting", overrideSorting_);
}

void Canvas::OnEnable() {
    auto& canvases = EnabledCanvases();
    if (std::find(canvases.begin(), canvases.end(), Ref<Canvas>(this)) == canvases.end()) canvases.emplace_back(this);
}

void Canvas::OnDisable() { std::erase(EnabledCanvases(), Ref<Canvas>(this)); }

void Canvas::LateUpdate() {
    if (isRootCanvas()) UpdateLayout();  // a nested canvas is laid out with its root
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    // The scaler is asked for on every rect computation: remember it once found.
    const CanvasScaler* scaler = root->scaler_.Get();
    if (!scaler) {
        root->scaler_ = root->gameObject().GetComponent<CanvasScaler>();
        scaler = root->scaler_.Get();
    }
    return scaler && scaler->enabled() ? scaler->ScaleFactor() : 1.0f;
}

Vector2 Canvas::ReferenceSize() const {
    const float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

void Canvas::PlaceOnScreen() {
    if (!isRootCanvas()) return;
    Transform& t = transform();
    const float s = scaleFactor();
    const float z = t.position().z;
    t.SetPosition({static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, z});
    t.SetRotation(0);
    const Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3{1, 1, 1};
    t.SetLocalScale({parentScale.x != 0 ? s / parentScale.x : s, parentScale.y != 0 ? s / parentScale.y : s, 1});
}

void Canvas::UpdateLayout() {
    rootCanvas()->PlaceOnScreen();
    LayoutSubtree(gameObject());
}

void Canvas::LayoutSubtree(GameObject& top) {
    if (RectTransform* rt = RectTransform::Of(top)) rt->Refresh();
    Rect parentRect;
    const bool hasParent = ParentRectOf(top, parentRect);
    LayoutTree(top, hasParent ? &parentRect : nullptr);
}

void Canvas::ForceUpdateCanvases() {
    auto& canvases = EnabledCanvases();
    std::erase_if(canvases, [](const Ref<Canvas>& c) { return !c; });
    for (size_t i = 0; i < canvases.size(); ++i)
        if (Canvas* c = canvases[i].Get(); c && c->isRootCanvas()) c->UpdateLayout();
}

void Canvas::CollectGraphicsInDrawOrder(std::vector<Graphic*>& out) {
    static std::vector<DrawEntry> entries;
    entries.clear();
    auto& canvases = EnabledCanvases();
    std::erase_if(canvases, [](const Ref<Canvas>& c) { return !c; });
    for (size_t i = 0; i < canvases.size(); ++i)
        if (Canvas* c = canvases[i].Get(); c && c->isRootCanvas()) CollectGraphics(c->gameObject(), c->sortingOrder(), entries);
    // By order, then as collected: std::sort with the sequence as tie-break needs no buffer.
    std::sort(entries.begin(), entries.end(), [](const DrawEntry& a, const DrawEntry& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    out.clear();
    for (const DrawEntry& e : entries) out.push_back(e.graphic);
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() {
    std::vector<Graphic*> out;
    CollectGraphicsInDrawOrder(out);
    return out;
}
