/*
 * Gives the enumerations used by the data rows their numbers, and lists for each one its values
 * and their names. In every EnumTraits here the two arrays run in parallel: names[i] spells
 * values[i]. A new enumerator therefore has to go into both, at the same place, and the written
 * size of names has to grow with it.
 */
#pragma once
#include <array>

#include "core/KEnum.h"

// The enumerations of the data tables. Their value names are spelled as the game spells them.

enum class TypeOfQuest : int {
    // DataManager resets a quest's type to this value before parsing the cell, and leaves such
    // rows out of the daily draw.
    DailyLogin = 0,
    EarnXStar = 1,
    KillXMonter = 2,
    RescueXFriend = 3,
    PlayXTime = 4,
    UseXPowerup = 5,
    SpendXGold = 6,
    UsePotionXTime = 7,
    UseTNTXTime = 8,
    UseSnowBallXTime = 9,
    UseEarthQuakeXTime = 10,
    UseRainXTime = 11,
};

// Numbers differ from TypeOfGiftSpin for the same name: EarthQuake is 4 here and 3 there. Convert
// by name, not by cast.
enum class TypeOfRewardBase : int { Coin = 0, Potion = 1, TNT = 2, Yeti = 3, EarthQuake = 4, Rain = 5 };

enum class TypeOfGiftSpin : int { Coin = 0, Potion = 1, TNT = 2, EarthQuake = 3, Snowball = 4, Rain = 5, Mystic = 6 };

// The skin table writes "Cowboy" for Cowbow; DataManager maps the spelling.
enum class TypeOfSkin : int { Normal = 0, Summer = 1, Cowbow = 2 };

// DataManager::LoadDataSkin sets Coin or Ads from the typeUnlock column, but not Level.
enum class TypeUnlock : int { Coin = 0, Ads = 1, Level = 2 };

enum class TypeOfUnlockCannonSkin : int {
    // The cannon skin table spells these with a small first letter, so DataManager matches its
    // cells against a list of its own, not against the names below.
    Default = 0,
    UnlockByLevel = 1,
    UnlockInSpin = 2,
    UnlockByWatchAds = 3,
    UnlockByQuest = 4,
    UnlockByCoin = 5,
};

template <>
struct EnumTraits<TypeOfQuest> {
    static constexpr std::array values{
        TypeOfQuest::DailyLogin,     TypeOfQuest::EarnXStar,        TypeOfQuest::KillXMonter,
        TypeOfQuest::RescueXFriend,  TypeOfQuest::PlayXTime,        TypeOfQuest::UseXPowerup,
        TypeOfQuest::SpendXGold,     TypeOfQuest::UsePotionXTime,   TypeOfQuest::UseTNTXTime,
        TypeOfQuest::UseSnowBallXTime, TypeOfQuest::UseEarthQuakeXTime, TypeOfQuest::UseRainXTime};
    // The size is written out: a missing name would compile and leave a null pointer at the end,
    // while a surplus one would not compile.
    static constexpr std::array<const char*, 12> names{
        "DailyLogin",     "EarnXStar",   "KillXMonter",      "RescueXFriend",      "PlayXTime",   "UseXPowerup",
        "SpendXGold",     "UsePotionXTime", "UseTNTXTime", "UseSnowBallXTime", "UseEarthQuakeXTime", "UseRainXTime"};
};

template <>
struct EnumTraits<TypeOfRewardBase> {
    // Coin must stay first: GenerateDailyQuests draws its non-coin rewards from index 1 up.
    static constexpr std::array values{TypeOfRewardBase::Coin, TypeOfRewardBase::Potion,     TypeOfRewardBase::TNT,
                                       TypeOfRewardBase::Yeti, TypeOfRewardBase::EarthQuake, TypeOfRewardBase::Rain};
    static constexpr std::array<const char*, 6> names{"Coin", "Potion", "TNT", "Yeti", "EarthQuake", "Rain"};
};

template <>
struct EnumTraits<TypeOfGiftSpin> {
    static constexpr std::array values{TypeOfGiftSpin::Coin,     TypeOfGiftSpin::Potion, TypeOfGiftSpin::TNT,
                                       TypeOfGiftSpin::EarthQuake, TypeOfGiftSpin::Snowball, TypeOfGiftSpin::Rain,
                                       TypeOfGiftSpin::Mystic};
    static constexpr std::array<const char*, 7> names{"Coin", "Potion", "TNT", "EarthQuake", "Snowball", "Rain",
                                                      "Mystic"};
};

template <>
struct EnumTraits<TypeOfSkin> {
    static constexpr std::array values{TypeOfSkin::Normal, TypeOfSkin::Summer, TypeOfSkin::Cowbow};
    static constexpr std::array<const char*, 3> names{"Normal", "Summer", "Cowbow"};
};

template <>
struct EnumTraits<TypeUnlock> {
    static constexpr std::array values{TypeUnlock::Coin, TypeUnlock::Ads, TypeUnlock::Level};
    static constexpr std::array<const char*, 3> names{"Coin", "Ads", "Level"};
};

template <>
struct EnumTraits<TypeOfUnlockCannonSkin> {
    static constexpr std::array values{TypeOfUnlockCannonSkin::Default,       TypeOfUnlockCannonSkin::UnlockByLevel,
                                       TypeOfUnlockCannonSkin::UnlockInSpin,  TypeOfUnlockCannonSkin::UnlockByWatchAds,
                                       TypeOfUnlockCannonSkin::UnlockByQuest, TypeOfUnlockCannonSkin::UnlockByCoin};
    static constexpr std::array<const char*, 6> names{"Default",          "UnlockByLevel", "UnlockInSpin",
                                                      "UnlockByWatchAds", "UnlockByQuest", "UnlockByCoin"};
};
