#pragma once
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Ref.h"

class GameObject;
class Transform;
class Collision2D;
class Collider2D;
class FieldVisitor;

// A piece of behaviour attached to a GameObject. The engine calls the life-cycle methods in the order
// fixed in Engine.h; a per-frame call that a component does not override is noticed the first time it is
// made and the component is not visited for it again.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    // Enabled and on an object active in hierarchy.
    bool isActiveAndEnabled() const;
    // This component or its object is marked for destruction.
    bool IsDestroying() const override;
    // Enabled flag; plain components are always enabled, Behaviour makes it switchable.
    virtual bool IsEnabledSelf() const { return true; }
    virtual const char* TypeName() const { return "Component"; }

    // Template fields (loading, instantiating, debug dumps).
    virtual void Fields(FieldVisitor& visitor) {}

    template <class T>
    T* GetComponent() const;

    // Life cycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Per-frame and physics calls; the base versions mark the call as not overridden.
    virtual void FixedUpdate() { hooks_ &= ~kFixedUpdate; }
    virtual void Update() { hooks_ &= ~kUpdate; }
    virtual void LateUpdate() { hooks_ &= ~kLateUpdate; }
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) { hooks_ &= ~kCollisionStay; }
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    enum Hook : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kCollisionStay = 8 };
    bool WantsHook(Hook h) const { return (hooks_ & h) != 0; }

protected:
    Component() = default;
    // Behaviour calls this when its enabled flag changes.
    void EnabledChanged();

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    unsigned hooks_ = kFixedUpdate | kUpdate | kLateUpdate | kCollisionStay;
    bool awakened_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool startQueued_ = false;
    bool inLoops_ = false;
    bool destroying_ = false;
};

// A component with an enabled flag.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool IsEnabledSelf() const override { return enabled_; }
    const char* TypeName() const override { return "Behaviour"; }

private:
    bool enabled_ = true;
};

// Declares the type name of a component class (used by templates and dumps).
#define COMPONENT_TYPE(Name) \
    const char* TypeName() const override { return #Name; } \
    static constexpr const char* kTypeName = #Name;
