/*
 * Each enabling snaps the live targets to zero scale, then grows them to full size in 0.8 s,
 * overshooting slightly.
 */
#include "shell/SmoothUI.h"

#include "platform/FieldVisitor.h"
#include "platform/Transform.h"
#include "platform/Tween.h"

void SmoothUI::Fields(FieldVisitor& v) { v.Field("targets", targets); }

void SmoothUI::OnEnable() {
    for (auto& ref : targets)
        if (Transform* t = ref.Get()) {
            t->SetLocalScale({0, 0, 0});
            Tweens::Scale(*t, 1.0f, 0.8f).SetEase(Ease::OutBack).SetIgnoreTimeScale();
        }
}
