#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Template.h"

// The copies of one template: inactive ones wait on a stack under the holder object and are handed out
// again instead of building new ones.
class Pool : public std::enable_shared_from_this<Pool> {
public:
    using OnSpawn = std::function<void(GameObject&)>;

    // holder is the object (template name + "_pool") every copy lives under while it waits.
    Pool(TemplatePtr tpl, GameObject& holder, int capacity);

    // A copy placed at position and rotation; onSpawn sees it placed but still inactive, then it is activated.
    GameObject& Spawn(Vector3 position, float rotation, const OnSpawn& onSpawn = nullptr);
    // Back on the stack, inactive, under the holder. A copy that is already inactive is left alone.
    void Despawn(GameObject& copy);
    // count copies made ahead of need, all waiting.
    void Prewarm(int count);
    // Every active copy still under the holder, in child order, goes back on the stack.
    void DespawnAll();

    const TemplatePtr& tpl() const { return template_; }
    GameObject* holder() const { return holder_.Get(); }
    int spawnCount() const { return spawnCount_; }
    size_t freeCount() const { return free_.size(); }

private:
    GameObject& Create();
    TemplatePtr template_;
    Ref<GameObject> holder_;
    std::vector<Ref<GameObject>> free_;
    int spawnCount_ = 0;
};
