/*
 * Builds an endless sequence of two 0.8 s turns on enable, 1.6 s a round, and kills the tweens of
 * its transform on disable.
 */
#include "shell/AnimNoti.h"

#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/TweenSequence.h"

void AnimNoti::OnEnable() {
    Sequence swing = Tweens::NewSequence();
    swing.Append(Tweens::Rotate(transform(), 15, 0.8f).SetEase(Ease::OutBack));
    swing.Append(Tweens::Rotate(transform(), -15, 0.8f).SetEase(Ease::OutBack));
    swing.SetLoops(-1).SetIgnoreTimeScale().SetLink(gameObject());
}

void AnimNoti::OnDisable() { Tweens::Kill(transform()); }
