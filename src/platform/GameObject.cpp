/*
 * Turns changes in the active state of the object tree into component callbacks, and ties
 * subscriptions to an owner's lifetime. Attach and RefreshActive both give Awake once, then
 * OnEnable, then queue the start with the engine. Each flag is set before its callback runs, so a
 * callback that re-enters this code does not get delivered twice.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        c.awakened_ = true;
        c.Awake();
        // Awake may have disabled the component, deactivated or destroyed the object, or caused a
        // nested refresh that already enabled it, so everything is tested again.
        if (c.IsEnabledSelf() && !c.enableCalled_ && activeInHierarchy_ && !c.destroying_) {
            c.enableCalled_ = true;
            c.OnEnable();
            if (!c.started_) Engine::Current().QueueStart(c);
        }
    }
    return c;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActive();
}

void GameObject::RefreshActive() {
    const Transform* parent = transform_->parent_;
    const bool now = activeSelf_ && !destroying_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Its routines end now, even if it is active again before they would next resume.
    if (!now && Engine::HasCurrent()) Engine::Current().routines().StopAllOwnedBy(*this);
    // A callback may delete this object; the loop tests self before it touches components_ again.
    Ref<GameObject> self(this);
    // Index loops: a callback may add components or children.
    for (size_t i = 0; self && i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroying_) continue;
        if (now) {
            if (!activeInHierarchy_) break;  // a callback deactivated us again
            if (!c.awakened_) {
                c.awakened_ = true;
                c.Awake();
            }
            if (activeInHierarchy_ && c.IsEnabledSelf() && !c.enableCalled_) {
                c.enableCalled_ = true;
                c.OnEnable();
                if (!c.started_) Engine::Current().QueueStart(c);
            }
        } else if (c.enableCalled_) {
            c.enableCalled_ = false;
            c.OnDisable();
        }
    }
    if (!self || transform_->children_.empty()) return;
    // Callbacks below may reparent or destroy children, so the walk uses a copy of weak references
    // and skips those that have died.
    std::vector<Ref<GameObject>> children;
    children.reserve(transform_->children_.size());
    for (Transform* child : transform_->children_) children.emplace_back(&child->gameObject());
    for (auto& child : children)
        if (child) child->RefreshActive();
}

bool SubscriptionLink::Delivers() const {
    if (disposed) return false;
    if (!bound) return true;
    // Both index and generation must match a live object, so a bound link falls silent once its
    // owner is gone.
    return Object::ResolveLive(ownerIndex, ownerGeneration) != nullptr;
}

void Subscription::AddTo(GameObject& owner) {
    if (!link_) return;
    link_->bound = true;
    link_->ownerIndex = owner.HandleIndex();
    link_->ownerGeneration = owner.HandleGeneration();
    // The move comes last, since it hands link_ over to the owner along with the rest.
    owner.Keep(std::move(*this));
}
