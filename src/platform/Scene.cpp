/*
 * Holds objects in a creation-ordered vector whose slots can be empty. Remove only empties a slot,
 * and Compact later erases the empty ones in one pass. Lookups by name or root therefore test each
 * slot for null and also skip objects already being destroyed.
 */
#include "platform/Scene.h"

#include "platform/Engine.h"

Scene::~Scene() {
    // Children before parents so no Transform outlives its parent pointer's target.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) it->reset();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent, bool active) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject& o = *objects_.back();
    o.activeSelf_ = active;
    if (parent) {
        o.transform_->parent_ = parent;
        parent->children_.push_back(o.transform_);
    }
    // Runs last, once the object's own flag and its parent link are both in place.
    o.RefreshActive();
    return o;
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (auto& o : objects_)
        if (o && !o->IsDestroying() && !o->transform().parent() && o->name() == name) return o.get();
    return nullptr;
}

GameObject* Scene::Find(const std::string& path) const {
    // For "A/b/c" the root is "A" and "b/c" goes to its child search; without a slash the whole
    // string names a root.
    size_t slash = path.find('/');
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->Find(path.substr(slash + 1));
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o && !o->IsDestroying() && !o->transform().parent()) out.push_back(o.get());
    return out;
}

void Scene::DontDestroyOnLoad(GameObject& root) {
    // UnloadAllButPersistent reads the flag on roots only, so marking a child has to mark its
    // topmost ancestor.
    GameObject* top = &root;
    while (top->transform().parent()) top = &top->transform().parent()->gameObject();
    top->keepAcrossScenes_ = true;
}

void Scene::UnloadAllButPersistent() {
    // Roots() returns a separate vector, so destroying objects does not disturb this loop.
    for (GameObject* root : Roots())
        if (!root->keepAcrossScenes_) Engine::Current().Destroy(*root);
}

size_t Scene::ObjectCount() const {
    size_t n = 0;
    for (auto& o : objects_) n += o ? 1 : 0;
    return n;
}

void Scene::Remove(GameObject& object) {
    for (auto& o : objects_)
        if (o.get() == &object) {
            o.reset();
            hasHoles_ = true;
            return;
        }
}

void Scene::Compact() {
    if (!hasHoles_) return;
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
    hasHoles_ = false;
}
