#pragma once
#include "core/SingletonDontDestroy.h"

// The connectivity gate of map starts: only MaxMapCanPlayOffline maps in a row may start without a
// network connection; one start with a connection resets the count.
class NetworkManager final : public SingletonDontDestroy<NetworkManager> {
public:
    COMPONENT_TYPE(NetworkManager)

    // True when the map may start; otherwise posts "No internet".
    bool CheckCanPlay();

    static int MaxMapCanPlayOffline();
    static void SetMaxMapCanPlayOffline(int count);
    static int CurrentMapPlayOffline();

    // The last check's answer.
    bool isOnline = true;

    static constexpr const char* kMaxMapCanPlayOfflineKey = "MAX_MAP_CAN_PLAY_OFFLINE";
    static constexpr const char* kCurrentMapPlayOfflineKey = "CURRENT_MAP_PLAY_OFFLINE";
};
