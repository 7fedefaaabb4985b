#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Result.h"
#include "services/LocalizeInfo.h"

// The forced-update popup's language table, a JSON data asset: {"localizeInfos": [{"Language",
// "Cancel", "Update", "Title"}, ...]}.
struct VantorPopupForceUpdateLanguage {
    static constexpr const char* kResourcePath = "VantorPopupForceUpdateLanguage";

    std::vector<LocalizeInfo> localizeInfos;

    // The first entry whose language equals the name exactly.
    std::optional<LocalizeInfo> Find(const std::string& language) const;
    static Result<VantorPopupForceUpdateLanguage> Parse(const std::string& json);
    static Result<VantorPopupForceUpdateLanguage> Load();
};
