/*
 * Builds the scene the powerup tests run in. The constructor puts the shared templates in place,
 * then a test makes a structure, hangs pieces under it and waits until it is placed before
 * measuring anything.
 */
#include "PowerupTestScene.h"

#include "core/GameManager.h"
#include "platform/Instantiate.h"
#include "platform/Resources.h"
#include "powerups/DataObject.h"
#include "world/LoadObjControl.h"
#include "world/MapController.h"
#include "world/PhysicSpriteGameobj.h"

PowerupTestScene::PowerupTestScene() {
    Instantiate(*Resources::Load("Manager/CreateGameobject"));
    GameObject& names = Instantiate(*Resources::Load("Manager/DataObject"));
    // Wired by hand here, so code that looks up templates through the game manager finds the list.
    gm->dataObject = names.GetComponent<DataObject>();
    Frames(1);
}

LoadObjControl& PowerupTestScene::Structure(Vector3 at) {
    GameObject& tower = scene().CreateObject("Tower", &mapRoot->transform());
    tower.transform().SetPosition(at);
    return tower.AddComponent<LoadObjControl>();
}

PhysicSpriteGameobj& PowerupTestScene::Piece(LoadObjControl& structure, const std::string& tpl,
                                             const std::string& name, Vector2 local) {
    Transform& parent = structure.transform();
    // The spawn position is in world space: under an unrotated, unscaled tower at x = 2, local x
    // 1.5 lands at 3.5.
    GameObject& piece = Instantiate(*Resources::Load(tpl), Vector3(parent.TransformPoint(local)), 0, &parent);
    piece.SetName(name);
    return *piece.GetComponent<PhysicSpriteGameobj>();
}

void PowerupTestScene::WaitPlaced(LoadObjControl& structure) {
    // The cap of 600 frames turns a structure that never settles into a failed expectation instead
    // of a hang.
    for (int i = 0; i < 600 && !structure.isPlaced; ++i) Frames(1);
    EXPECT_TRUE(structure.isPlaced);
}

void PowerupTestScene::WakeMap() {
    map->gameObject().SetActive(true);
    Seconds(5.5);
}

void PowerupTestScene::Steps(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(Time::kFixedDelta);
}
