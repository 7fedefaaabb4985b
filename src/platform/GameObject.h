/*
 * Defines the tree node that owns components and answers queries over them, on itself, down
 * through its children or up through its parents. New components pass through Attach, which may
 * run their callbacks at once; SetActive leads to RefreshActive, which carries the change down the
 * tree. The queries leave out components marked as being destroyed, so these vanish from lookups
 * before they are freed. Child links live in the Transform, so the walks go through transform_.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentCast.h"
#include "platform/Subscription.h"
#include "platform/Transform.h"

class Scene;

// A named node of the scene tree. Owns its components and its Transform; the Scene owns the object.
class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Changes only this object's own flag; activeInHierarchy stays false while a parent is
    // inactive or this object is being destroyed. Callbacks run before this returns.
    void SetActive(bool value);
    // Marked for destruction at the end of this frame.
    bool IsDestroying() const override { return destroying_; }

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        // On an active object Awake and possibly OnEnable run inside this call, so values the
        // caller sets on the returned reference come too late for them.
        Attach(std::move(owned));
        return ref;
    }
    // Takes a component made elsewhere (the template loader builds components by type name).
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        // Searches in the order of attachment, so the earliest match wins. The pointer is not
        // owning.
        for (auto& c : components_)
            if (auto* t = CastComponent<T>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = CastComponent<T>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    // Depth first, self included.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search for its whole branch, as nothing below it can be
        // active in the hierarchy either.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children_)
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Self, then up the parents.
    template <class T>
    T* GetComponentInParent() const {
        // Inactive objects are searched too: unlike the downward searches, this walk does not look
        // at activeInHierarchy_.
        for (const GameObject* o = this; o; o = o->transform_->parent_ ? &o->transform_->parent_->gameObject() : nullptr)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Child by name path ("a/b").
    GameObject* Find(const std::string& path) const {
        Transform* t = transform_->Find(path);
        return t ? &t->gameObject() : nullptr;
    }

    // Keeps a channel subscription until this object is destroyed.
    void Keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

private:
    friend class Scene;
    friend class Engine;
    friend class Transform;
    friend class Component;
    explicit GameObject(Scene& scene, std::string name);
    Component& Attach(std::unique_ptr<Component> component);
    // Appends to one shared vector through the recursion: an object's own matches come first, then
    // each child's branch in child order.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = CastComponent<T>(c.get()); t && !c->destroying_) out.push_back(t);
        for (Transform* child : transform_->children_) child->gameObject().CollectInChildren<T>(out, includeInactive);
    }
    // Recomputes activeInHierarchy down the tree and delivers Awake/OnEnable/OnDisable.
    void RefreshActive();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // The object's own wish; activeInHierarchy_ is the result once parents and destroying_ are
    // counted in.
    bool activeSelf_ = true;
    // Starts false so that the first RefreshActive on an active branch sees a change and delivers
    // Awake and OnEnable.
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool keepAcrossScenes_ = false;
    // Points into components_, where the constructor puts the Transform first; it is not owned
    // separately.
    Transform* transform_;
    std::vector<std::unique_ptr<Component>> components_;
    // Declared after components_, so it is destroyed first: the subscriptions go while the
    // components still exist.
    std::vector<Subscription> subscriptions_;
};

// Defined here because it needs GameObject complete. It relies on gameObject_, which is set when
// the component is attached, so a component's constructor cannot use it.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
