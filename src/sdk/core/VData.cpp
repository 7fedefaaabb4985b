#include "sdk/core/VData.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "sdk/core/SdkCoreState.h"
#include "sdk/core/VConcurrentDict.h"

namespace {
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

VData::VData() : file(DataFile), cache(std::make_unique<VConcurrentDict<std::string, std::string, std::hash<std::string>>>()) {
    SdkCoreState::Touch();
    // A file far larger than any real store would make every start slow and every stop rewrite it:
    // it is moved aside unread.
    if (std::optional<uintmax_t> size = file.Size(); size && *size > kMaxFileBytes) {
        std::string aside = file.MoveAside();
        Log::Error("SDK store file is " + std::to_string(*size) + " bytes, over the limit of " +
                   std::to_string(kMaxFileBytes) + "; starting empty" +
                   (aside.empty() ? std::string() : ", old file kept as " + aside));
        return;
    }
    std::optional<std::string> text = file.Load();
    if (!text || Blank(*text)) return;
    std::vector<std::string> dropped;
    auto members = ParseFile(*text, &dropped);
    if (!members) {
        std::string aside = file.MoveAside();
        Log::Error("SDK store file is not a JSON object; starting empty" +
                   (aside.empty() ? std::string() : ", old file kept as " + aside));
        return;
    }
    for (const std::string& key : dropped) Log::Warning("SDK store member dropped, its value is not a text: " + key);
    for (auto& [key, value] : *members) cache->Set(key, std::move(value));
}

std::optional<std::vector<std::pair<std::string, std::string>>> VData::ParseFile(const std::string& text,
                                                                                   std::vector<std::string>* dropped) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> members;
    for (auto& [key, value] : json.items()) {
        if (value.is_string())
            members.emplace_back(key, value.get<std::string>());
        else if (!value.is_null() && dropped)
            dropped->push_back(key);
    }
    return members;
}

VData::~VData() = default;

bool VData::HasKey(const std::string& key) const { return cache->ContainsKey(key); }

bool VData::Remove(const std::string& key) { return cache->Remove(key); }

std::optional<std::string> VData::GetText(const std::string& key) const { return cache->TryGetValue(key); }

size_t VData::Count() const { return cache->Count(); }

void VData::SetText(const std::string& key, std::string text) { cache->Set(key, std::move(text)); }

void VData::ComputeText(const std::string& key,
                        const std::function<std::optional<std::string>(const std::string* current)>& function) {
    cache->Compute(key, [&](bool has, const std::string& current) { return function(has ? &current : nullptr); });
}

std::string VData::Serialize() const {
    auto entries = cache->Snapshot();
    std::sort(entries.begin(), entries.end());
    auto quoted = [](const std::string& s) {
        return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    std::string out = "{";
    for (auto& [key, value] : entries) {
        if (out.size() > 1) out += ',';
        out += quoted(key);
        out += ':';
        out += quoted(value);
    }
    out += '}';
    return out;
}

void VData::SaveData() const { file.Save(Serialize()); }

void VData::OnPostStop() { Instance()->SaveData(); }
