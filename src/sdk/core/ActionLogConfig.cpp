#include "sdk/core/ActionLogConfig.h"

ActionLogConfig::ActionLogConfig() { DeclareBool("vCoreAnalyticActionLogEnable", false); }
