/*
 * Passes the core's component types to the registry one by one; a new type needs its own line here
 * before templates can name it.
 */
#include "core/CoreComponents.h"

#include "core/CreateGameobject.h"
#include "core/DeSpawnByTime.h"
#include "core/PoolIdentify.h"
#include "core/SmartPool.h"
#include "platform/ComponentRegistry.h"

// One line per component type.
void RegisterCoreComponents() {
    ComponentRegistry::Register<SmartPool>();
    ComponentRegistry::Register<PoolIdentify>();
    ComponentRegistry::Register<DeSpawnByTime>();
    ComponentRegistry::Register<CreateGameobject>();
}
