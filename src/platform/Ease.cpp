/*
 * Computes easing curves from a small set of In formulas and maps the kinds to and from their
 * names. EaseValue splits a kind into family and variant, evaluates the family's In curve, and
 * mirrors or halves it for Out and InOut. Elastic and bounce are written as Out curves and
 * mirrored into In first. Both the arithmetic and the name table depend on the order of the enum.
 */
#include "platform/Ease.h"

#include <cmath>
#include <iterator>

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;  // about 10% overshoot

float OutBounce(float t) {
    // Four parabolas of equal steepness, each shifted to its own low point. As n is d squared, the
    // first reaches 1 at t = 1/d; the later ones dip to 0.75, 0.9375 and 0.984375 and return to 1.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In from Out and InOut from In by symmetry, so each curve is written once.
float InFromOut(float (*out)(float), float t) {
    return 1 - out(1 - t);
}

float Elastic(float t) {
    // The ends are returned exactly, because at t = 1 the formula leaves a remainder of about
    // 0.0005.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

float In(Ease e, float t) {
    switch (e) {
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InExpo:
            // The formula gives 2^-10 at 0, not 0, so the start is set by hand.
            return t <= 0 ? 0.0f : std::pow(2.0f, 10 * t - 10);
        case Ease::InCirc:
            // Keeps the root's argument from going negative when t is slightly above 1.
            return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::InElastic:
            return InFromOut(Elastic, t);
        case Ease::InBounce:
            return InFromOut(OutBounce, t);
        default:
            return t;
    }
}

const char* const kEaseNames[] = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};
static_assert(std::size(kEaseNames) == static_cast<size_t>(Ease::InOutBounce) + 1);
}  // namespace

float EaseValue(Ease ease, float t) {
    if (ease == Ease::Linear) return t;
    // Kinds come in threes after Linear: In, Out, InOut.
    const int family = (static_cast<int>(ease) - 1) / 3;
    // OutQuad is 5: family (5 - 1) / 3 = 1 and variant 1, so the In curve is 1 + 3 = 4, InQuad.
    const int variant = (static_cast<int>(ease) - 1) % 3;
    const Ease in = static_cast<Ease>(1 + family * 3);
    switch (variant) {
        case 0:
            return In(in, t);
        case 1:
            return 1 - In(in, 1 - t);
        default:
            // Each half runs the In curve at double speed and half height. InOutQuad gives 0.125
            // at t = 0.25 and 0.875 at 0.75.
            return t < 0.5f ? In(in, 2 * t) / 2 : 1 - In(in, 2 - 2 * t) / 2;
    }
}

const char* EaseName(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    return i < std::size(kEaseNames) ? kEaseNames[i] : "Linear";
}

bool ParseEase(std::string_view name, Ease& out) {
    // The match is exact, including case, and out keeps its value when nothing matches.
    for (size_t i = 0; i < std::size(kEaseNames); ++i)
        if (name == kEaseNames[i]) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}
