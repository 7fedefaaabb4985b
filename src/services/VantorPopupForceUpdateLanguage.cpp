/*
 * Reads the popup's language table from a JSON resource and looks up entries in it. Load fetches
 * the text and passes it to Parse, which checks the structure and returns either a complete table
 * or an error naming the place at fault.
 */
#include "services/VantorPopupForceUpdateLanguage.h"

#include <nlohmann/json.hpp>

#include "platform/Resources.h"

std::optional<LocalizeInfo> VantorPopupForceUpdateLanguage::Find(const std::string& language) const {
    // The comparison is exact, including case. If a language is listed twice, the earlier entry is
    // used.
    for (const LocalizeInfo& info : localizeInfos)
        if (info.Language == language) return info;
    return std::nullopt;
}

// All or nothing: one bad entry rejects the whole table. An empty list is accepted, and Find then
// returns nothing for each language.
Result<VantorPopupForceUpdateLanguage> VantorPopupForceUpdateLanguage::Parse(const std::string& text) {
    using R = Result<VantorPopupForceUpdateLanguage>;
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return R::Fail("language table: not a JSON object");
    auto list = json.find("localizeInfos");
    if (list == json.end() || !list->is_array()) return R::Fail("language table: /localizeInfos must be a list");
    VantorPopupForceUpdateLanguage table;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        LocalizeInfo info;
        // Pairs each JSON name with the member it fills, so one loop checks and copies all four.
        // The pointers lead into info, which must therefore not be moved away before the loop
        // ends.
        std::pair<const char*, std::string*> members[] = {
            {"Language", &info.Language}, {"Cancel", &info.Cancel}, {"Update", &info.Update}, {"Title", &info.Title}};
        // Checked first so that the message blames the entry itself and not its first member.
        if (!entry.is_object()) return R::Fail("language table: /localizeInfos/" + std::to_string(i) + " must be an object");
        for (auto& [name, field] : members) {
            auto it = entry.find(name);
            // The message gives a zero-based path: a second entry without a title is reported as
            // /localizeInfos/1/Title. Empty text passes.
            if (it == entry.end() || !it->is_string())
                return R::Fail("language table: /localizeInfos/" + std::to_string(i) + "/" + name + " must be text");
            *field = it->get<std::string>();
        }
        table.localizeInfos.push_back(std::move(info));
    }
    return table;
}

Result<VantorPopupForceUpdateLanguage> VantorPopupForceUpdateLanguage::Load() {
    Result<std::string> text = Resources::TryLoadText(kResourcePath);
    if (!text) return Result<VantorPopupForceUpdateLanguage>::Fail(text.error());
    return Parse(*text);
}
