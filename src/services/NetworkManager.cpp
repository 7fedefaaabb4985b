/*
 * Decides whether a map may start by counting consecutive starts without a connection. Both the
 * count and its limit live in the settings, so they are not tied to this object.
 */
#include "services/NetworkManager.h"

#include "core/GameEvents.h"
#include "platform/NetworkReachability.h"
#include "platform/Settings.h"

int NetworkManager::MaxMapCanPlayOffline() { return Settings::Current().GetInt(kMaxMapCanPlayOfflineKey, 2); }
void NetworkManager::SetMaxMapCanPlayOffline(int count) { Settings::Current().SetInt(kMaxMapCanPlayOfflineKey, count); }
int NetworkManager::CurrentMapPlayOffline() { return Settings::Current().GetInt(kCurrentMapPlayOfflineKey, 0); }

bool NetworkManager::CheckCanPlay() {
    Settings& settings = Settings::Current();
    if (NetworkReachability::Current().IsReachable()) {
        isOnline = true;
        settings.SetInt(kCurrentMapPlayOfflineKey, 0);
        return true;
    }
    isOnline = false;
    // The current attempt is counted before the comparison. With the default limit of 2, offline
    // attempts 1 and 2 pass and the third is refused; refused attempts raise the count too.
    const int count = CurrentMapPlayOffline() + 1;
    settings.SetInt(kCurrentMapPlayOfflineKey, count);
    if (count <= MaxMapCanPlayOffline()) return true;
    GameEvents::Get().onNotice.Push("No internet");
    return false;
}
