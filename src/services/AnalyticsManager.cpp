#include "services/AnalyticsManager.h"

#include "platform/Log.h"

void AnalyticsManager::Send(const std::string& event) { Log::Info(kLogPrefix + event); }
