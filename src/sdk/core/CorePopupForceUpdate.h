#pragma once
#include <string>

// The forced-update check: once start-up has succeeded, it compares the running version with the
// remote minimum and target versions (ForceUpdateConfig) and asks the host to show the update popup when
// the running version is below either (update only below the minimum, update or cancel below the
// target).
class CorePopupForceUpdate {
public:
    // Hooks the check onto the end of start-up (once per process).
    static void Init();
    // The check itself (the hook runs it).
    static void Check();
    // Compares dotted version texts part by part up to the shorter one: 1 when the configured version
    // is greater, -1 when smaller or when a compared part is not a whole number, 0 when equal.
    static int CompareVersion(const std::string& configured, const std::string& running);
    // The page the update button opens: the configured store address when it is a web or store
    // address, else the store page of this application (an address of another kind is refused).
    static std::string StoreAddress();

    static void ResetState();

private:
    static inline bool hooked_ = false;
};
