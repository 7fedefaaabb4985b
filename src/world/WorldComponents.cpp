/*
 * Makes the component types of the level world known to ComponentRegistry, with one template call
 * per type. The function takes no arguments, keeps no state and reports nothing back, so its
 * effect lies in the registry alone. Since a type is passed as a template argument, its header has
 * to be included above and the type needs a line of its own in the function.
 */
#include "world/WorldComponents.h"

#include "platform/ComponentRegistry.h"
#include "world/BackgroundController.h"
#include "world/CameraAutoScale.h"
#include "world/CloudObject.h"
#include "world/Enemy.h"
#include "world/ExplosionThisGame.h"
#include "world/Friend.h"
#include "world/LoadObjControl.h"
#include "world/MapController.h"
#include "world/OffViewMarkers.h"
#include "world/MoveBackground.h"
#include "world/PhysicBird.h"
#include "world/PhysicSkeletonGameobj.h"
#include "world/PhysicSpriteGameobj.h"
#include "world/PointIdentify.h"
#include "world/TNTObject.h"
#include "world/TriggerBirdInCloud.h"

// One line per component type.
void RegisterWorldComponents() {
    ComponentRegistry::Register<MapController>();
    ComponentRegistry::Register<OffViewMarkers>();
    ComponentRegistry::Register<LoadObjControl>();
    ComponentRegistry::Register<PhysicSpriteGameobj>();
    ComponentRegistry::Register<PhysicSkeletonGameobj>();
    ComponentRegistry::Register<Enemy>();
    ComponentRegistry::Register<Friend>();
    ComponentRegistry::Register<TNTObject>();
    ComponentRegistry::Register<CloudObject>();
    // Its base TriggerBird is abstract, because OnAnimalEnter is pure virtual there, so the
    // concrete class is the one listed.
    ComponentRegistry::Register<TriggerBirdInCloud>();
    ComponentRegistry::Register<ExplosionThisGame>();
    ComponentRegistry::Register<PhysicBird>();
    ComponentRegistry::Register<PointIdentify>();
    ComponentRegistry::Register<BackgroundController>();
    ComponentRegistry::Register<MoveBackground>();
    ComponentRegistry::Register<CameraAutoScale>();
}
