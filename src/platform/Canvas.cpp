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

// Runs over the components by index without copying the list, so a steady frame allocates nothing.
template <class I, class F>
void ForEach(GameObject& o, F&& f) {
    const auto& components = o.components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (auto* wanted = dynamic_cast<I*>(c); wanted && c->isActiveAndEnabled()) f(*wanted);
    }
}

void LayoutTree(GameObject& o) {
    if (!o.activeInHierarchy() || o.IsDestroying()) return;
    if (RectTransform* rt = o.GetComponent<RectTransform>()) rt->Sync();
    ForEach<ILayoutSelfController>(o, [](ILayoutSelfController& c) { c.SetLayoutSelf(); });
    ForEach<ILayoutGroupController>(o, [](ILayoutGroupController& c) { c.SetLayoutChildren(); });
    Transform& t = o.transform();
    for (int i = 0; i < t.childCount(); ++i) LayoutTree(t.GetChild(i)->gameObject());
}

struct DrawEntry {
    int order;
    uint32_t sequence;
    Graphic* graphic;
};

// Depth first; a canvas that sorts on its own gives its subtree its own order.
void CollectGraphics(GameObject& o, int order, std::vector<DrawEntry>& out) {
    if (!o.activeInHierarchy() || o.IsDestroying()) return;
    if (const Canvas* c = o.GetComponent<Canvas>()) {
        if (!c->enabled()) return;
        if (c->isRootCanvas() || c->overrideSorting()) order = c->sortingOrder();
    }
    ForEach<Graphic>(o, [&](Graphic& g) {
        if (g.IsDrawn()) out.push_back({order, static_cast<uint32_t>(out.size()), &g});
    });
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
    const CanvasScaler* scaler = root->gameObject().GetComponent<CanvasScaler>();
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
    Canvas* root = rootCanvas();
    root->PlaceOnScreen();
    LayoutTree(gameObject());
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
