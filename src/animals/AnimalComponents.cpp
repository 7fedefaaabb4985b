/*
 * Enters the animal component types in ComponentRegistry, one call for each class. The template
 * fuzzer registers its own Probe in the same way before it parses templates that name that type. A
 * new animal class needs both its include and its own Register line here.
 */
#include "animals/AnimalComponents.h"

#include "animals/BigBoi.h"
#include "animals/Bird.h"
#include "animals/BirdBlue.h"
#include "animals/BirdBoom.h"
#include "animals/BirdCanSkillAfterCollision.h"
#include "animals/BirdCantSkillAfterCollision.h"
#include "animals/BirdYellow.h"
#include "animals/Gorilla.h"
#include "animals/Hippo.h"
#include "animals/Panda.h"
#include "animals/PandaVer2.h"
#include "animals/Sheep.h"
#include "animals/SheepShape.h"
#include "animals/Sloth.h"
#include "animals/WaveForce.h"
#include "platform/ComponentRegistry.h"

void RegisterAnimalComponents() {
    ComponentRegistry::Register<Bird>();
    ComponentRegistry::Register<BirdCanSkillAfterCollision>();
    ComponentRegistry::Register<BirdCantSkillAfterCollision>();
    // A call covers just the class it names: BigBoi derives from Bird and is still registered
    // separately.
    ComponentRegistry::Register<BigBoi>();
    ComponentRegistry::Register<BirdBlue>();
    ComponentRegistry::Register<BirdBoom>();
    ComponentRegistry::Register<BirdYellow>();
    ComponentRegistry::Register<Gorilla>();
    ComponentRegistry::Register<Sloth>();
    ComponentRegistry::Register<Panda>();
    ComponentRegistry::Register<PandaVer2>();
    ComponentRegistry::Register<Sheep>();
    ComponentRegistry::Register<SheepShape>();
    ComponentRegistry::Register<Hippo>();
    ComponentRegistry::Register<WaveForce>();
}
