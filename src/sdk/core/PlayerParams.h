#pragma once
#include <string>

#include "platform/DateTime.h"

// Typed accessors over the SDK store for what every analytics message and configuration request
// reports about the player. Safe from any thread.
class PlayerParams {
public:
    static std::string AccountID();        // defaults to the device identifier
    static DateTime FirstLoginDate();      // defaults to the first launch
    static int MaxPassedLevel();
    // Keeps the greater of the stored and the given level.
    static void SetMaxPassedLevel(int level);
    static int InterstitialAdCount();
    static void SetInterstitialAdCount(int count);
    static int RewardAdCount();
    static void SetRewardAdCount(int count);
    // One more than the last process's number, counted once per process on first read.
    static int SessionId();
    // The running A/B test's name; empty while there is none.
    static std::string AbTestingVariable();
    // The A/B values as "name:value" joined by "_"; empty while there are none. Built once per process,
    // at the first read after the remote configuration holds values.
    static std::string AbTestingValue();

    static constexpr const char* kAccountIdKey = "Analytic_SDK_Data_Account_ID_Key";
    static constexpr const char* kFirstLoginDateKey = "Analytic_SDK_Data_First_Login_Date";
    static constexpr const char* kMaxLevelKey = "Analytic_SDK_Data_Max_Level";
    static constexpr const char* kInterstitialAdCountKey = "Analytic_SDK_Data_Interstitial_Ad_Count";
    static constexpr const char* kRewardAdCountKey = "Analytic_SDK_Data_Reward_Ad_Count";
    static constexpr const char* kSessionKey = "Session_Count";

    static void ResetState();
};
