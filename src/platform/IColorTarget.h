#pragma once
#include "platform/Vec.h"

// Anything with a tint that colour and alpha tweens can drive (sprite renderers, images, texts).
// Implemented by components, so a tween notices when its target is destroyed.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};
