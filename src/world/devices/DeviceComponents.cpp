/*
 * Makes the component types of the level devices known to ComponentRegistry in one call without
 * state or result. DeviceButton and PortalTravel are absent because they are a static helper and a
 * plain record, not components.
 */
#include "world/devices/DeviceComponents.h"

#include "platform/ComponentRegistry.h"
#include "world/devices/FanTrigger.h"
#include "world/devices/GateTrigger.h"
#include "world/devices/IdentifyPortal.h"
#include "world/devices/Invisible.h"
#include "world/devices/Lightning.h"
#include "world/devices/LightningTrigger.h"
#include "world/devices/Mushroom.h"
#include "world/devices/Portal.h"
#include "world/devices/Saw.h"
#include "world/devices/SnowStormAutoPosition.h"
#include "world/devices/TriggerBirdWave.h"
#include "world/devices/WaveForceVer2.h"

void RegisterDeviceComponents() {
    ComponentRegistry::Register<FanTrigger>();
    ComponentRegistry::Register<GateTrigger>();
    ComponentRegistry::Register<Lightning>();
    ComponentRegistry::Register<LightningTrigger>();
    ComponentRegistry::Register<Mushroom>();
    ComponentRegistry::Register<Portal>();
    // Portal adds this one to travellers in code, and it is registered like the others.
    ComponentRegistry::Register<IdentifyPortal>();
    ComponentRegistry::Register<Saw>();
    ComponentRegistry::Register<WaveForceVer2>();
    // The base TriggerBird is abstract, so the concrete trigger is listed.
    ComponentRegistry::Register<TriggerBirdWave>();
    ComponentRegistry::Register<Invisible>();
    ComponentRegistry::Register<SnowStormAutoPosition>();
}
