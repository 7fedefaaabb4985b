/*
 * Enters the launcher's ten component types in the component registry, one call for each type. A
 * component added to the launcher later needs its own line here before templates can name it.
 * ShotList has no entry because it is a plain struct and not a component.
 */
#include "launcher/LauncherComponents.h"

#include "launcher/AnimalStart.h"
#include "launcher/BirdListControllerGameplay.h"
#include "launcher/Crossbow.h"
#include "launcher/InteractableIfPointOver.h"
#include "launcher/ListPointManager.h"
#include "launcher/PointDirection.h"
#include "launcher/Practice1.h"
#include "launcher/SolutionPlayer.h"
#include "launcher/Tutorial.h"
#include "launcher/TutorialAnimal.h"
#include "platform/ComponentRegistry.h"

void RegisterLauncherComponents() {
    ComponentRegistry::Register<Crossbow>();
    ComponentRegistry::Register<AnimalStart>();
    ComponentRegistry::Register<PointDirection>();
    ComponentRegistry::Register<ListPointManager>();
    ComponentRegistry::Register<BirdListControllerGameplay>();
    ComponentRegistry::Register<InteractableIfPointOver>();
    ComponentRegistry::Register<TutorialAnimal>();
    ComponentRegistry::Register<Tutorial>();
    ComponentRegistry::Register<Practice1>();
    ComponentRegistry::Register<SolutionPlayer>();
}
