#include "platform/Canvas.h"

#include <algorithm>

#include "platform/CanvasScaler.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Graphic.h"
#include "platform/Layout.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

namespace {
void LayoutTree(GameObject& o) {
    if (!o.activeInHierarchy() || o.IsDestroying()) return;
    if (RectTransform* rt = o.GetComponent<RectTransform>()) rt->Sync();
    for (Component* c : o.GetComponents<Component>()) {
        auto* self = dynamic_cast<ILayoutSelfController*>(c);
        if (self && c->isActiveAndEnabled()) self->SetLayoutSelf();
    }
    for (Component* c : o.GetComponents<Component>()) {
        auto* group = dynamic_cast<ILayoutGroupController*>(c);
        if (group && c->isActiveAndEnabled()) group->SetLayoutChildren();
    }
    Transform& t = o.transform();
    for (int i = 0; i < t.childCount(); ++i) LayoutTree(t.GetChild(i)->gameObject());
}

struct DrawLayer {
    int order;
    std::vector<Graphic*> graphics;
};

// Depth first; a canvas that sorts on its own opens a new layer for its subtree.
void CollectGraphics(GameObject& o, size_t layer, std::vector<DrawLayer>& layers) {
    if (!o.activeInHierarchy() || o.IsDestroying()) return;
    if (const Canvas* c = o.GetComponent<Canvas>()) {
        if (!c->enabled()) return;
        if (c->overrideSorting() && !c->isRootCanvas()) {
            layers.push_back({c->sortingOrder(), {}});
            layer = layers.size() - 1;
        }
    }
    for (Graphic* g : o.GetComponents<Graphic>())
        if (g->IsDrawn()) layers[layer].graphics.push_back(g);
    Transform& t = o.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectGraphics(t.GetChild(i)->gameObject(), layer, layers);
}

std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> roots;
    if (!Engine::HasCurrent()) return roots;
    for (Canvas* c : Engine::Current().scene().FindObjectsOfType<Canvas>())
        if (c->isRootCanvas()) roots.push_back(c);
    return roots;
}
}  // namespace

void Canvas::Fields(FieldVisitor& visitor) {
    visitor.Field("sortingOrder", sortingOrder_);
    visitor.Field("overrideSorting", overrideSorting_);
}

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
    for (Canvas* c : RootCanvases()) c->UpdateLayout();
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() {
    // Root canvases and overriding canvases all sort together; ties keep scene order.
    std::vector<DrawLayer> layers;
    for (Canvas* root : RootCanvases()) {
        layers.push_back({root->sortingOrder(), {}});
        CollectGraphics(root->gameObject(), layers.size() - 1, layers);
    }
    std::stable_sort(layers.begin(), layers.end(), [](const DrawLayer& a, const DrawLayer& b) { return a.order < b.order; });
    std::vector<Graphic*> out;
    for (auto& layer : layers) out.insert(out.end(), layer.graphics.begin(), layer.graphics.end());
    return out;
}
