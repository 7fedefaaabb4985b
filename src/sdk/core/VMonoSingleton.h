#pragma once
#include "platform/Engine.h"
#include "sdk/core/VantorMain.h"

// Base of the SDK's scene-script singletons: Instance() is the component of that type on the SDK
// host, added on first use. A second copy made elsewhere destroys itself. Main thread only.
template <class T>
class VMonoSingleton : public Behaviour {
public:
    static T& Instance() {
        if (T* cached = instance_.Get()) return *cached;
        T& created = VantorMain::Instance().AddIfNotExist<T>();
        instance_ = Ref<T>(&created);
        return created;
    }

    void Awake() override {
        T* registered = instance_.Get();
        if (registered && registered != this) {
            Destroy(*this);
            return;
        }
        instance_ = Ref<T>(static_cast<T*>(this));
        gameObject().scene().DontDestroyOnLoad(gameObject());
    }

private:
    static inline Ref<T> instance_;
};
