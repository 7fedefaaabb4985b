#pragma once
#include "sdk/core/VantorConfig.h"

// Remote settings of the forced-update popup: the store address and the minimum and target versions
// (the iOS ones are carried but not used by this build).
class ForceUpdateConfig : public VantorConfig {
public:
    ForceUpdateConfig();
    std::string v_core_popupUpdate_url_store_android() const { return GetText("v_core_popupUpdate_url_store_android"); }
    std::string v_core_popupUpdate_url_store_ios() const { return GetText("v_core_popupUpdate_url_store_ios"); }
    std::string v_core_popupUpdate_minVersion_android() const { return GetText("v_core_popupUpdate_minVersion_android"); }
    std::string v_core_popupUpdate_minVersion_ios() const { return GetText("v_core_popupUpdate_minVersion_ios"); }
    std::string v_core_popupUpdate_targetVersion_android() const {
        return GetText("v_core_popupUpdate_targetVersion_android");
    }
    std::string v_core_popupUpdate_targetVersion_ios() const { return GetText("v_core_popupUpdate_targetVersion_ios"); }
};
