#include "sdk/core/ForceUpdateConfig.h"

ForceUpdateConfig::ForceUpdateConfig() {
    DeclareText("v_core_popupUpdate_url_store_android", "");
    DeclareText("v_core_popupUpdate_url_store_ios", "");
    DeclareText("v_core_popupUpdate_minVersion_android", "");
    DeclareText("v_core_popupUpdate_minVersion_ios", "");
    DeclareText("v_core_popupUpdate_targetVersion_android", "");
    DeclareText("v_core_popupUpdate_targetVersion_ios", "");
}
