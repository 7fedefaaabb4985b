/*
 * Shows a piece's damage by enabling one sprite renderer at a time. Awake gathers the renderers,
 * and their order decides which stage each one stands for.
 */
#include "world/PhysicSpriteGameobj.h"

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

void PhysicSpriteGameobj::Awake() {
    PhysicImpulse::Awake();
    renderers.clear();
    for (SpriteRenderer* r : gameObject().GetComponentsInChildren<SpriteRenderer>(true)) renderers.emplace_back(r);
    // Only the look of the stage it is in shows, whatever the template left enabled.
    ShowStage(stage);
}

void PhysicSpriteGameobj::ShowStage(int newStage) {
    // A stage with no renderer of its own leaves them all disabled.
    for (size_t i = 0; i < renderers.size(); ++i)
        if (SpriteRenderer* r = renderers[i].Get()) r->SetEnabled(static_cast<int>(i) == newStage);
}

void PhysicSpriteGameobj::ShowPiece() { SetFirstChildVisible(true); }

void PhysicSpriteGameobj::HidePiece() { SetFirstChildVisible(false); }

// Works on the renderer directly and ignores the stage; without a child or a sprite renderer on
// it, nothing happens.
void PhysicSpriteGameobj::SetFirstChildVisible(bool visible) {
    if (transform().childCount() == 0) return;
    if (auto* r = transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>()) r->SetEnabled(visible);
}

SpriteRenderer* PhysicSpriteGameobj::CurrentLook() const {
    for (auto it = renderers.rbegin(); it != renderers.rend(); ++it)
        if (SpriteRenderer* r = it->Get(); r && r->enabled()) return r;
    return nullptr;
}
