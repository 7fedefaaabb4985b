/*
 * Converts a day's quest set to and from JSON text, and sorts and checks the set. A lost entry is
 * written as a JSON null, and an entry that fails a check is read back as empty, so the other
 * quests keep their places. The field readers share one rule: an absent field keeps the record's
 * default, while a wrong type or an unknown value rejects the whole quest. FromJson accepts a list
 * of any length, so Complete is what tells whether the set is whole.
 */
#include "data/DataQuest.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/GameConstants.h"

namespace {
using Json = nlohmann::ordered_json;

// Enums are written as numbers, which ReadEnum matches on the way back. A renamed key would read
// as absent and silently fall back to its default.
Json ToJsonValue(const DataQuest& q) {
    Json j;
    j["idQuest"] = q.idQuest;
    j["typeOfQuest"] = static_cast<int>(q.typeOfQuest);
    j["valueQuest"] = q.valueQuest;
    j["valueReward"] = q.valueReward;
    j["maxValue"] = q.maxValue;
    j["minValue"] = q.minValue;
    j["jumpValue"] = q.jumpValue;
    j["minReward"] = q.minReward;
    j["maxReward"] = q.maxReward;
    j["jumpReward"] = q.jumpReward;
    j["typeofRewardQuest"] = static_cast<int>(q.typeofRewardQuest);
    j["isAds"] = q.isAds;
    j["currentValueQuest"] = q.currentValueQuest;
    j["isDoneQuest"] = q.isDoneQuest;
    return j;
}

bool ReadInt(const Json& j, const char* name, int& out) {
    auto it = j.find(name);
    if (it == j.end()) return true;  // absent: the field's default
    if (!it->is_number_integer()) return false;
    const auto v = it->get<int64_t>();
    // Checked in 64 bits before narrowing, so 3000000000 is refused instead of wrapping to a
    // negative int.
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ReadBool(const Json& j, const char* name, bool& out) {
    auto it = j.find(name);
    if (it == j.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

template <class E>
bool ReadEnum(const Json& j, const char* name, E& out) {
    // Starts from the field's present value, so an absent name leaves the default in v for the
    // loop to match.
    int v = static_cast<int>(out);
    if (!ReadInt(j, name, v)) return false;
    for (E value : EnumTraits<E>::values)
        if (static_cast<int>(value) == v) {
            out = value;
            return true;
        }
    return false;
}

// A stored entry that is not a whole quest counts as empty.
std::optional<DataQuest> FromJsonValue(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    DataQuest q;
    bool ok = ReadInt(j, "idQuest", q.idQuest) && ReadEnum(j, "typeOfQuest", q.typeOfQuest) &&
              ReadInt(j, "valueQuest", q.valueQuest) && ReadInt(j, "valueReward", q.valueReward) &&
              ReadInt(j, "maxValue", q.maxValue) && ReadInt(j, "minValue", q.minValue) &&
              ReadInt(j, "jumpValue", q.jumpValue) && ReadInt(j, "minReward", q.minReward) &&
              ReadInt(j, "maxReward", q.maxReward) && ReadInt(j, "jumpReward", q.jumpReward) &&
              ReadEnum(j, "typeofRewardQuest", q.typeofRewardQuest) && ReadBool(j, "isAds", q.isAds) &&
              ReadInt(j, "currentValueQuest", q.currentValueQuest) && ReadBool(j, "isDoneQuest", q.isDoneQuest);
    // The id must fit one byte: 255 passes, 256 empties the entry.
    if (!ok || q.idQuest < 0 || q.idQuest > 255) return std::nullopt;
    return q;
}
}  // namespace

void QuestOneDay::Init() { listQuest.assign(GameConstants::questsPerDay, DataQuest{}); }

void QuestOneDay::SortQuest() {
    // An empty entry counts as not done. For example, done, open, empty becomes open, empty, done.
    std::stable_sort(listQuest.begin(), listQuest.end(), [](const auto& a, const auto& b) {
        const bool aDone = a && a->isDoneQuest;
        const bool bDone = b && b->isDoneQuest;
        return !aDone && bDone;
    });
}

bool QuestOneDay::Complete() const {
    return listQuest.size() == static_cast<size_t>(GameConstants::questsPerDay) &&
           std::all_of(listQuest.begin(), listQuest.end(), [](const auto& q) { return q.has_value(); });
}

std::string QuestOneDay::ToJson() const {
    Json list = Json::array();
    for (const auto& q : listQuest) list.push_back(q ? ToJsonValue(*q) : Json());
    Json j;
    j["listQuest"] = std::move(list);
    return j.dump();
}

std::optional<QuestOneDay> QuestOneDay::FromJson(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, tested next.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    QuestOneDay set;
    auto it = j.find("listQuest");
    if (it == j.end() || !it->is_array()) return set;
    for (const Json& entry : *it) set.listQuest.push_back(FromJsonValue(entry));
    return set;
}
