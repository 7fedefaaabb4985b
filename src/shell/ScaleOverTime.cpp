/*
 * Builds an endless scale pulse on each enabling, 0.8 seconds towards 1.1 and 0.8 towards 0.9, and
 * kills the transform's tweens on disabling.
 */
#include "shell/ScaleOverTime.h"

#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/TweenSequence.h"

void ScaleOverTime::OnEnable() {
    Sequence pulse = Tweens::NewSequence();
    pulse.Append(Tweens::Scale(transform(), Vector3{1.1f, 1.1f, 1}, 0.8f).SetEase(Ease::OutBack));
    pulse.Append(Tweens::Scale(transform(), Vector3{0.9f, 0.9f, 1}, 0.8f).SetEase(Ease::OutBack));
    pulse.SetLoops(-1).SetIgnoreTimeScale().SetLink(gameObject());
}

void ScaleOverTime::OnDisable() { Tweens::Kill(transform()); }
