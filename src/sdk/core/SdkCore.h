#pragma once

// Registers the SDK core's start-up modules (the store essential, then the remote configuration
// module) and the forced-update check. Call once at start-up, before the analytics half registers its own
// modules and before VantorMain::Init(); safe to call again.
void RegisterSdkCoreModules();
