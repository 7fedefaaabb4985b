#pragma once
#include <string>

#include "platform/Engine.h"

// The forced-update check: once start-up has succeeded, it compares the running version with the
// remote minimum and target versions (ForceUpdateConfig) and opens the update popup when the running
// version is below either (update only below the minimum, update or cancel below the target).
class CorePopupForceUpdate : public Behaviour {
public:
    COMPONENT_TYPE(CorePopupForceUpdate)

    // Hooks the check onto the end of start-up (once per process).
    static void Init();
    // Compares dotted version texts part by part up to the shorter one: 1 when the configured version
    // is greater, -1 when smaller or when a compared part is not a whole number, 0 when equal.
    static int CompareVersion(const std::string& configured, const std::string& running);

    void Start() override;
    static void ResetState();

private:
    Routine Check();
    static inline bool hooked_ = false;
};
