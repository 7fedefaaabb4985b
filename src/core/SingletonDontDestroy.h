#pragma once
#include <mutex>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ProcessReset.h"

// Base of every game manager: one instance of T, found in the scene or made on first use and kept across
// scene loads. Once the instance is destroyed (the application is quitting), Instance() stays null.
// T declares COMPONENT_TYPE(T); an OnDestroy override must call this base's OnDestroy.
template <class T>
class SingletonDontDestroy : public Behaviour {
public:
    static T* Instance();

protected:
    void OnDestroy() override {
        State& s = GetState();
        std::lock_guard lock(s.lock);
        // A stray second copy that removes itself does not end the type; the instance in use does.
        if (!s.instance || s.instance.Get() == static_cast<T*>(this)) s.isQuitting = true;
    }

private:
    struct State {
        Ref<T> instance;
        bool hadInstance = false;
        bool isQuitting = false;
        std::recursive_mutex lock;  // re-entered when T's Awake asks for the instance
    };
    static State& GetState() {
        static State state;
        static const bool registered = (ProcessReset::Register(&ResetState), true);
        (void)registered;
        return state;
    }
    static void ResetState() {
        State& s = GetState();
        std::lock_guard lock(s.lock);
        s.instance.Reset();
        s.hadInstance = false;
        s.isQuitting = false;
    }
};

template <class T>
T* SingletonDontDestroy<T>::Instance() {
    State& s = GetState();
    std::lock_guard lock(s.lock);
    // An instance taken earlier and destroyed since counts as destroyed at quit, even if its OnDestroy was
    // overridden without calling ours.
    if (s.hadInstance && (!s.instance || s.instance->IsDestroying())) s.isQuitting = true;
    if (s.isQuitting) {
        Log::Warning(std::string("[Singleton] Instance '") + T::kTypeName +
                     "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }
    if (!s.instance) {
        Scene& scene = Engine::Current().scene();
        auto found = scene.template FindObjectsOfType<T>();
        if (!found.empty()) {
            s.instance = found.front();
            s.hadInstance = true;
        }
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening "
                "the scene might fix it.");
        } else if (found.empty()) {
            GameObject& object = scene.CreateObject(std::string("[singleton]") + T::kTypeName);
            T& made = object.template AddComponent<T>();
            if (!s.instance) s.instance = &made;
            s.hadInstance = true;
            scene.DontDestroyOnLoad(object);
        }
    }
    return s.instance.Get();
}
