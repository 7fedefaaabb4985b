/*
 * Creates a copy of an animal from a template and readies it to fly without a skill or shot report
 * of its own. The potion is added first, then the copy is announced through onObjectSpawned, and
 * its behaviour is enabled last.
 */
#include "animals/SplitCopy.h"

#include <memory>

#include "animals/Bird.h"
#include "core/CreateGameobject.h"
#include "core/GameEvents.h"
#include "platform/ComponentRegistry.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"

namespace {
// Gives the copy a new component of the potion's type, created by name; no field values are
// carried over. Only the first live potion counts.
void GivePotion(Bird& source, GameObject& copy) {
    for (auto& c : source.gameObject().components()) {
        if (c->IsDestroying() || !dynamic_cast<IStrengthPotion*>(c.get())) continue;
        if (CreateGameobject* spawner = CreateGameobject::Instance()) spawner->AttachPotionEffect(copy);
        if (auto made = ComponentRegistry::Create(c->TypeName()))
            copy.AddComponent(std::move(made));
        else
            Log::Error(std::string("the potion ") + c->TypeName() + " is not a registered component");
        return;
    }
}
}  // namespace

Bird* SpawnSplitCopy(Bird& source, const Template& tpl, Vector3 position, bool withPotion) {
    GameObject& copy = Instantiate(tpl, position, source.transform().rotation());
    Bird* bird = copy.GetComponent<Bird>();
    if (!bird) {
        Log::Error(tpl.path() + ": a split copy without an animal behaviour");
        Destroy(copy);
        return nullptr;
    }
    if (withPotion) GivePotion(source, copy);
    GameEvents::Get().onObjectSpawned.Push(&copy);
    bird->canUseSkill = false;
    bird->resultLogged = true;
    // Enabled after the flags are set, so OnEnable already finds the skill spent.
    bird->SetEnabled(true);
    return bird;
}
