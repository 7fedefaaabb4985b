#pragma once
#include <vector>

#include "world/PhysicImpulse.h"

class SpriteRenderer;

// A piece drawn with sprites: renderers[0] is the intact look, renderers[s] the look of stage s (every
// sprite renderer of the piece and its children, in hierarchy order). The first child's renderer is the
// one the structure reveal hides and shows.
class PhysicSpriteGameobj : public PhysicImpulse, public IPieceVisual {
public:
    COMPONENT_TYPE(PhysicSpriteGameobj)
    std::vector<Ref<SpriteRenderer>> renderers;

    void Awake() override;
    void Die() override { DieAsPlainPiece(); }
    void ShowStage(int newStage) override;
    void ShowPiece() override;
    void HidePiece() override;
    // The look now: the last enabled renderer.
    SpriteRenderer* CurrentLook() const;

protected:
    void SetFirstChildVisible(bool visible);
};
