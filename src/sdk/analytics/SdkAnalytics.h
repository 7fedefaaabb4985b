#pragma once

// Registers the analytics half of the SDK: its start-up modules (the play-time, then the retention
// counter, after the core's), the action-log switch that follows the remote configuration, and its
// process-wide state with the reset point. Call after RegisterSdkCoreModules() and before
// VantorMain::Init(); safe to call again.
void RegisterSdkAnalyticsModules();
