#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::IsDestroying() const { return destroying_ || (gameObject_ && gameObject_->IsDestroying()); }

bool Component::isActiveAndEnabled() const {
    return gameObject_ && gameObject_->activeInHierarchy() && !destroying_ && !gameObject_->IsDestroying() &&
           IsEnabledSelf();
}

void Component::EnabledChanged() {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_) return;
    if (IsEnabledSelf() && !enableCalled_) {
        enableCalled_ = true;
        OnEnable();
        if (!started_) Engine::Current().QueueStart(*this);
    } else if (!IsEnabledSelf() && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    EnabledChanged();
}
