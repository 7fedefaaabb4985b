#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataEnums.h"

// A daily quest: a table row (the min/max/jump ranges) or a drawn quest of today's set (target, reward and
// progress filled in). The field names are those of the stored JSON.
struct DataQuest {
    int idQuest = 0;  // one byte in the stored form
    TypeOfQuest typeOfQuest = TypeOfQuest::DailyLogin;
    int valueQuest = 0;
    int valueReward = 0;
    int maxValue = 0;
    int minValue = 0;
    int jumpValue = 0;
    int minReward = 0;
    int maxReward = 0;
    int jumpReward = 0;
    TypeOfRewardBase typeofRewardQuest = TypeOfRewardBase::Coin;
    bool isAds = false;  // must be unlocked by a rewarded video before it counts
    int currentValueQuest = 0;
    bool isDoneQuest = false;  // reward claimed

    bool IsClaimable() const { return currentValueQuest >= valueQuest && !isDoneQuest; }
};

// Today's six quests. An entry is empty (std::nullopt) only in a stored set that lost it.
struct QuestOneDay {
    std::vector<std::optional<DataQuest>> listQuest;

    // Six empty records.
    void Init();
    // Quests not yet claimed first; the order among equals is kept.
    void SortQuest();
    bool Complete() const;

    std::string ToJson() const;
    // Empty for text that is not a quest set; a set with a missing list reads as having no entries.
    static std::optional<QuestOneDay> FromJson(std::string_view text);
};
