#pragma once

// The process-wide state of the SDK core (host statics, action queue and workers, store and device
// singletons, remote configuration, modules, settings) behind the engine's one reset point: the
// first use of any of it registers Reset with ProcessReset.
class SdkCoreState {
public:
    static void Touch();
    // Waits for the workers to finish what they hold, stops them, and forgets every piece of state, as
    // in a fresh process.
    static void Reset();
};
