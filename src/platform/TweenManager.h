#pragma once

// Advances every running tween once per frame (step 7).
class TweenManager {
public:
    void Advance(float scaledDelta, float unscaledDelta);
    void Clear();
};
