#pragma once
#include "sdk/core/VantorConfig.h"

// Whether action-log records go to the warehouse (off unless the gateway turns it on).
class ActionLogConfig : public VantorConfig {
public:
    ActionLogConfig();
    bool vCoreAnalyticActionLogEnable() const { return GetBool("vCoreAnalyticActionLogEnable"); }
};
