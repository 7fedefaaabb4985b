/*
 * Registers component types with the engine, mostly by calling the registration function of each
 * module in turn. GameManager, DataManager, AudioManager and CamBackgroundScale are registered
 * here directly.
 */
#include "core/PlayComponents.h"

#include "animals/AnimalComponents.h"
#include "core/CoreComponents.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "launcher/LauncherComponents.h"
#include "platform/ComponentRegistry.h"
#include "powerups/PowerupComponents.h"
#include "services/AudioManager.h"
#include "services/ServicesComponents.h"
#include "world/CamBackgroundScale.h"
#include "world/WorldComponents.h"
#include "world/devices/DeviceComponents.h"

// A component type new to one of these modules belongs in that module's function; this list
// changes only for a new module or a single class.
void RegisterPlayComponents() {
    RegisterCoreComponents();
    ComponentRegistry::Register<GameManager>();
    ComponentRegistry::Register<DataManager>();
    ComponentRegistry::Register<AudioManager>();
    ComponentRegistry::Register<CamBackgroundScale>();
    RegisterWorldComponents();
    RegisterDeviceComponents();
    RegisterPowerupComponents();
    RegisterLauncherComponents();
    RegisterAnimalComponents();
    RegisterServicesComponents();
}
