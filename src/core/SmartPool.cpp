/*
 * Finds or makes the pool for a template and passes spawning on to it. The map is keyed by
 * template address, so two templates with the same name have separate pools. On the way back no
 * template is needed: the PoolIdentify that Pool::Create put on the copy leads to its pool.
 */
#include "core/SmartPool.h"

#include "core/PoolIdentify.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"

bool SmartPool::CreatePool(const TemplatePtr& tpl, int capacity) {
    if (!tpl || pools.contains(tpl.get())) return false;
    GameObject& holder = Engine::Current().scene().CreateObject(tpl->name() + "_pool", &transform());
    // Must be a shared_ptr, since Pool::Create takes weak_from_this(); capacity only reserves
    // stack space and limits nothing.
    pools.emplace(tpl.get(), std::make_shared<Pool>(tpl, holder, capacity));
    return true;
}

Pool& SmartPool::GetPool(const TemplatePtr& tpl) {
    CreatePool(tpl, defaultCapacity);
    // CreatePool adds nothing for a null tpl, and at() would then throw.
    return *pools.at(tpl.get());
}

Pool* SmartPool::FindPool(const TemplatePtr& tpl) const {
    auto it = tpl ? pools.find(tpl.get()) : pools.end();
    return it == pools.end() ? nullptr : it->second.get();
}

void SmartPool::Preload(const TemplatePtr& tpl, int count) {
    if (CreatePool(tpl, defaultCapacity)) pools.at(tpl.get())->Prewarm(count);
}

GameObject* SmartPool::Spawn(const TemplatePtr& tpl, Vector3 position, float rotation, const Pool::OnSpawn& onSpawn) {
    if (!tpl) return nullptr;
    return &GetPool(tpl).Spawn(position, rotation, onSpawn);
}

GameObject* SmartPool::Spawn(std::string_view path, Vector3 position, float rotation, const Pool::OnSpawn& onSpawn) {
    return Spawn(Resources::Load(path), position, rotation, onSpawn);
}

void SmartPool::DespawnChildren(Transform& parent) {
    // Taken first: despawning moves each child out from under parent.
    std::vector<Ref<GameObject>> children;
    for (int i = 0; i < parent.childCount(); ++i) children.emplace_back(&parent.GetChild(i)->gameObject());
    for (const Ref<GameObject>& child : children)
        if (child) Despawn(*child);
}

void SmartPool::Despawn(GameObject& object) {
    PoolIdentify* id = object.GetComponent<PoolIdentify>();
    // Null both for an object without PoolIdentify and for one whose pool is gone.
    if (auto pool = id ? id->pool.lock() : nullptr) {
        pool->Despawn(object);
        return;
    }
    Log::Error(object.name() + " is not exist pool. It will be destroyed");
    DestroyImmediate(object);
}

void SmartPool::DespawnAll(const TemplatePtr& tpl) {
    if (Pool* pool = FindPool(tpl)) pool->DespawnAll();
}
