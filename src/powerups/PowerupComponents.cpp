/*
 * Passes the powerup component types to the registry through one function, so its caller needs no
 * knowledge of the single classes. A further type needs its include and its Register line here.
 */
#include "powerups/PowerupComponents.h"

#include "platform/ComponentRegistry.h"
#include "powerups/BananaPowerup.h"
#include "powerups/DataObject.h"
#include "powerups/PowerupManager.h"
#include "powerups/PowerupStrengthPotion.h"
#include "powerups/SnowBall.h"
#include "powerups/TNTPowerup.h"

void RegisterPowerupComponents() {
    ComponentRegistry::Register<PowerupManager>();
    ComponentRegistry::Register<DataObject>();
    ComponentRegistry::Register<PowerupStrengthPotion>();
    ComponentRegistry::Register<TNTPowerup>();
    ComponentRegistry::Register<SnowBall>();
    ComponentRegistry::Register<BananaPowerup>();
}
