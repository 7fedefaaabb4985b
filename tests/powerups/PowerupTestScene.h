#pragma once
#include <string>

#include "LauncherTestScene.h"
#include "platform/Vec.h"

class LoadObjControl;
class PhysicSpriteGameobj;

// The launcher scene with what the powerups need beside it: the effect spawner and the named template
// list from their templates, and builders for structures of real piece templates.
class PowerupTestScene : public LauncherTestScene {
protected:
    PowerupTestScene();
    // A structure controller at `at`, under the map.
    LoadObjControl& Structure(Vector3 at = {});
    // A piece of that template under the structure, renamed, at a local position.
    PhysicSpriteGameobj& Piece(LoadObjControl& structure, const std::string& tpl, const std::string& name,
                               Vector2 local);
    // Frames until every structure has been built up and released to physics.
    void WaitPlaced(LoadObjControl& structure);
    // The map controller awake and past its opening camera move.
    void WakeMap();
    // One physics step per frame, so contact calls can be watched step by step.
    void Steps(int count);
};
