#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ComponentCast.h"
#include "platform/GameObject.h"

// Owns every GameObject. Objects are kept in creation order; destroyed ones are dropped at the end of
// the frame.
class Scene {
public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // New object under parent (or at the root). The object starts active; build it inactive and
    // activate it when complete to give its components Awake/OnEnable in one go.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr, bool active = true);

    // First root object with that name.
    GameObject* FindRoot(const std::string& name) const;
    // "Root/child/grandchild": a root by name, then a child path.
    GameObject* Find(const std::string& path) const;
    std::vector<GameObject*> Roots() const;

    // Every live component of type T on active objects, in creation order (the singleton base uses it).
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (!o || o->IsDestroying() || (!includeInactive && !o->activeInHierarchy())) continue;
            for (auto& c : o->components())
                if (auto* t = CastComponent<T>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        }
        return out;
    }

    // Marks an object (and its children) to survive LoadNewScene.
    void DontDestroyOnLoad(GameObject& root);
    // Destroys every object not marked to survive.
    void UnloadAllButPersistent();

    size_t ObjectCount() const;

private:
    friend class Engine;
    void Remove(GameObject& object);
    void Compact();
    std::vector<std::unique_ptr<GameObject>> objects_;
    bool hasHoles_ = false;
};
