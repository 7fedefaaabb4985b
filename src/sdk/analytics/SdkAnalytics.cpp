#include "sdk/analytics/SdkAnalytics.h"

#include "sdk/analytics/DataWrapper.h"
#include "sdk/analytics/PlayTimeCounter.h"
#include "sdk/analytics/RetentionCounter.h"
#include "sdk/analytics/SdkAnalyticsState.h"
#include "sdk/core/VantorModules.h"

void RegisterSdkAnalyticsModules() {
    SdkAnalyticsState::Touch();
    VantorModules::Register<PlayTimeCounter>("PlayTimeCounter");
    VantorModules::Register<RetentionCounter>("RetentionCounter");
    DataWrapper::AssignConfigAfterInit();
}
