#pragma once
#include <map>
#include <memory>
#include <string_view>

#include "core/Pool.h"
#include "core/SingletonDontDestroy.h"

// Per-template pools of reusable copies, so frequent effects build nothing once warmed up. Pools are made
// on first use and live as long as this object; each has a holder object under it.
class SmartPool final : public SingletonDontDestroy<SmartPool> {
public:
    COMPONENT_TYPE(SmartPool)
    static constexpr int defaultCapacity = 3;

    // False when tpl is null or already has a pool.
    bool CreatePool(const TemplatePtr& tpl, int capacity);
    // The template's pool, made on first use. tpl must not be null.
    Pool& GetPool(const TemplatePtr& tpl);
    // Makes count waiting copies, only when this makes the template's pool; an existing pool is left as it is.
    void Preload(const TemplatePtr& tpl, int count);
    // A copy from the template's pool (see Pool::Spawn); null only when tpl is.
    GameObject* Spawn(const TemplatePtr& tpl, Vector3 position, float rotation, const Pool::OnSpawn& onSpawn = nullptr);
    // The same by resource path; null, with the reason logged, when the template does not load.
    GameObject* Spawn(std::string_view path, Vector3 position, float rotation, const Pool::OnSpawn& onSpawn = nullptr);
    // Back to the pool it came from; an object no pool made is destroyed at once, with an error logged.
    void Despawn(GameObject& object);
    // Every child of parent back to its pool (a list emptied before it is filled again).
    void DespawnChildren(Transform& parent);
    void DespawnAll(const TemplatePtr& tpl);

    // The template's pool if it has one.
    Pool* FindPool(const TemplatePtr& tpl) const;

private:
    std::map<const Template*, std::shared_ptr<Pool>> pools;
};
