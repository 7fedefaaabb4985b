#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Ease.h"
#include "platform/Tween.h"

class IColorTarget;

// Internal state of one pooled tween or sequence; only the tween files include this.
enum class TweenKind : uint8_t { Move, Jump, Scale, Rotate, Color, Alpha, Number, Sequence };

struct SequenceItem {
    double at = 0;
    uint32_t tween = 0;  // slot index of a nested tween or sequence; kNoTween for a callback
    std::function<void()> callback;
};
constexpr uint32_t kNoTween = UINT32_MAX;

struct TweenData {
    uint32_t generation = 0;
    bool alive = false;
    bool started = false;     // start values captured (after the delay)
    bool inSequence = false;  // driven by its sequence, not by the manager
    bool paused = false;
    bool local = false;     // local rather than world position / rotation
    bool relative = false;  // end value is an offset from the start value
    bool fromSet = false;   // start value given, not read from the target
    bool ignoreTimeScale = false;
    bool useCurve = false;
    uint8_t axes = 0xF;  // channels written (bit i = channel i)
    TweenKind kind = TweenKind::Move;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1: for ever
    float duration = 0;
    float delay = 0;
    float from[4]{};
    float to[4]{};
    float jumpPower = 0;
    int jumpCount = 1;
    AnimationCurve curve;

    // Target: dropped silently once it is destroyed; kill by target matches it or its object.
    bool hasTarget = false;
    uint32_t targetIndex = 0, targetGeneration = 0;
    uint32_t objectIndex = 0, objectGeneration = 0;
    IColorTarget* colorTarget = nullptr;  // valid while the target lives

    std::function<void(float)> setter;
    std::function<void()> onUpdate, onComplete;

    double elapsed = 0;  // time played, delay included
    int64_t bornFrame = 0;

    // Sequences.
    std::vector<SequenceItem> items;
    double seqDuration = 0;
    double lastAppendAt = 0;  // where Join places the next tween
};
