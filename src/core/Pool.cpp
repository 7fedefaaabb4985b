/*
 * Hands out copies of one template and takes them back. Spawn reuses the copy most recently
 * returned to the stack or has Create build one; Despawn switches a copy off and stacks it again.
 * Prewarm and DespawnAll find copies through the holder's children, so a copy moved to another
 * parent is not reached by them.
 */
#include "core/Pool.h"

#include "core/PoolIdentify.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"

Pool::Pool(TemplatePtr tpl, GameObject& holder, int capacity) : template_(std::move(tpl)), holder_(&holder) {
    free_.reserve(capacity > 0 ? static_cast<size_t>(capacity) : 0);
}

GameObject& Pool::Spawn(Vector3 position, float rotation, const OnSpawn& onSpawn) {
    GameObject* copy = nullptr;
    // A waiting copy may have gone with an object it was moved under; skip those.
    while (!free_.empty() && !copy) {
        Ref<GameObject> next = free_.back();
        free_.pop_back();
        if (next && !next->IsDestroying()) copy = next.Get();
    }
    if (!copy) copy = &Create();
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(rotation);
    if (onSpawn) onSpawn(*copy);
    copy->SetActive(true);
    return *copy;
}

GameObject& Pool::Create() {
    GameObject& copy = InstantiateInactive(*template_, holder_ ? &holder_->transform() : nullptr);
    const std::string number = std::to_string(spawnCount_);
    // Numbers below 10 get a leading zero: 0 gives "_00", 9 gives "_09", 10 gives "_10".
    copy.SetName(template_->name() + (spawnCount_ <= 9 ? "_0" : "_") + number);
    ++spawnCount_;
    PoolIdentify* id = copy.GetComponent<PoolIdentify>();
    if (id)
        Log::Info("PoolIdentify exist in object: " + copy.name());
    else
        id = &copy.AddComponent<PoolIdentify>();
    // Needs this Pool to be owned by a shared_ptr; otherwise the weak pointer is empty and
    // SmartPool::Despawn destroys the copy instead of returning it.
    id->pool = weak_from_this();
    return copy;
}

void Pool::Despawn(GameObject& copy) {
    // Keeps a copy from being stacked twice and then handed to two callers.
    if (!copy.activeSelf()) return;
    copy.SetActive(false);
    free_.emplace_back(&copy);
    if (holder_) copy.transform().SetParent(&holder_->transform(), false);
}

void Pool::Prewarm(int count) {
    for (int i = 0; i < count; ++i) Spawn({}, 0);
    GameObject* holder = holder_.Get();
    if (!holder) return;
    std::vector<Ref<GameObject>> children;
    for (int i = 0; i < holder->transform().childCount(); ++i) children.emplace_back(&holder->transform().GetChild(i)->gameObject());
    for (auto& c : children)
        if (c) Despawn(*c);
}

void Pool::DespawnAll() {
    GameObject* holder = holder_.Get();
    if (!holder) return;
    std::vector<Ref<GameObject>> children;
    for (int i = 0; i < holder->transform().childCount(); ++i) children.emplace_back(&holder->transform().GetChild(i)->gameObject());
    for (auto& c : children)
        if (c && c->activeSelf()) Despawn(*c);
}
