#pragma once
#include <cstdint>
#include <string_view>

// Easing functions: map a tween's progress in [0, 1] to the share of the way from start to end.
// Back and elastic kinds overshoot outside [0, 1]; every kind gives 0 at 0 and 1 at 1.
// Order matters: after Linear each family is In, Out, InOut (EaseValue derives Out and InOut from In).
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

float EaseValue(Ease ease, float t);

// Names as templates write them ("OutBack"); Parse returns false for an unknown name.
const char* EaseName(Ease ease);
bool ParseEase(std::string_view name, Ease& out);
