#include "sdk/core/VDefaultHost.h"

#include "platform/Log.h"
#include "sdk/core/VData.h"

std::string VDefaultHost::KeepDeviceId(const std::string& fresh) {
    auto data = VData::Instance();
    const std::string kept = data->GetOrSet<std::string>(kDeviceIdKey, fresh);
    if (kept == fresh) data->SaveData();  // a new install: the id must survive a process that never stops
    return kept;
}

void VDefaultHost::ShowForceUpdatePopup(bool updateOnly, const std::string& storeAddress) {
    Log::Warning(std::string(updateOnly ? "An update is required" : "An update is available") + ": " + storeAddress);
}
