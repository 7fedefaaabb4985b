#pragma once
#include <string>

// A stored int with a built-in default, read once when the parameter is made.
class IntParam {
public:
    IntParam(std::string key, int defaultValue);
    int GetValue() const { return value_; }
    bool GetBool() const { return value_ != 0; }
    // Updates the cached value and the stored int.
    void SetValue(int value);
    const std::string& key() const { return key_; }

private:
    std::string key_;
    int value_;
};

// A stored text with a built-in default, read once when the parameter is made.
class StringParam {
public:
    StringParam(std::string key, std::string defaultValue);
    const std::string& GetValue() const { return value_; }
    void SetValue(std::string value);
    const std::string& key() const { return key_; }

private:
    std::string key_;
    std::string value_;
};

// The stored game parameters, created together on first use. Remote configuration calls SetValue on
// adsGetSkin, hoursToRateAgain and levelRate after each fetch.
class ConfigParams {
public:
    static ConfigParams& Get();

    IntParam showTutPanel{"SHOW_TUT_PANEL", 1};
    IntParam adsGetSkin{"ADS_GET_SKIN", 0};
    IntParam showGetSkinEndMap{"SHOW_GET_SKIN_END_MAP", 1};
    IntParam hoursToRateAgain{"HOURS_TO_RATE_AGAIN", 12};
    StringParam levelRate{"LEVEL_RATE", ",9,22,37,51,69,83,98,"};
};
