#pragma once
#include <array>

#include "core/KEnum.h"

// Where coins or a reward came from; the value names go to the resource log as they are spelled.
enum class EarnSourceFrom : int {
    GiftDaily = 0,
    SpinReward = 1,
    QuestReward = 2,
    ClaimBeforWin = 5,
    PanelClaimPowerup = 6,
    InGameplay = 7,
    InShop = 8,
    ButtonInMain = 9,
};

template <>
struct EnumTraits<EarnSourceFrom> {
    static constexpr std::array values{EarnSourceFrom::GiftDaily,        EarnSourceFrom::SpinReward,
                                       EarnSourceFrom::QuestReward,      EarnSourceFrom::ClaimBeforWin,
                                       EarnSourceFrom::PanelClaimPowerup, EarnSourceFrom::InGameplay,
                                       EarnSourceFrom::InShop,           EarnSourceFrom::ButtonInMain};
    static constexpr std::array<const char*, 8> names{"GiftDaily",  "SpinReward", "QuestReward", "ClaimBeforWin",
                                                      "PanelClaimPowerup", "InGameplay", "InShop", "ButtonInMain"};
};
