#pragma once

// The process-wide state of the SDK's analytics half (the action path, the session start, the
// action-log switch, the sender and counter singletons) behind the engine's one reset point.
class SdkAnalyticsState {
public:
    static void Touch();
    // Lets the workers finish what they hold, then forgets the state, as in a fresh process.
    static void Reset();
};
