#pragma once
#include <vector>

// A keyed curve: keys with value and in/out tangents, Hermite-interpolated between keys and held flat
// before the first and after the last. Tweens use one as a custom ease; templates keep them as fields.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time here, so callers may list them in any order.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // 0 -> 0 to 1 -> 1 with zero tangents at both ends (a smooth step).
    static AnimationCurve EaseInOut(float timeStart = 0, float valueStart = 0, float timeEnd = 1,
                                    float valueEnd = 1);
    static AnimationCurve Linear(float timeStart = 0, float valueStart = 0, float timeEnd = 1,
                                 float valueEnd = 1);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

private:
    std::vector<Keyframe> keys_;
};
