#pragma once
#include "platform/GameObject.h"
#include "platform/Vec.h"

class Bird;
class Template;

// What the two splitting animals (the rabbit and the red panda) do to each copy they make: create it at
// `position` with the source's rotation, hand it to the map, take its skill away and wake its behaviour.
// A copy is no shot of its own, so it reports no shot result. With withPotion, a potion the source
// carries is given to the copy as well. Null when the template holds no animal.
Bird* SpawnSplitCopy(Bird& source, const Template& tpl, Vector3 position, bool withPotion);

// Switches on the copy's collider of that shape, which its template leaves off.
template <class ColliderType>
void EnableCopyCollider(Bird& copy);

#include "animals/Bird.h"

template <class ColliderType>
void EnableCopyCollider(Bird& copy) {
    if (auto* collider = copy.GetComponent<ColliderType>()) collider->SetEnabled(true);
}
