/*
 * Puts the banner back at kStartX on each enabling and slides it to kEndX over the set duration,
 * keeping its y and z.
 */
#include "shell/RunningImage.h"

#include "platform/FieldVisitor.h"
#include "platform/Transform.h"
#include "platform/Tween.h"

void RunningImage::Fields(FieldVisitor& v) { v.Field("duration", duration); }

void RunningImage::OnEnable() {
    Vector3 p = transform().localPosition();
    p.x = kStartX;
    transform().SetLocalPosition(p);
    Tweens::LocalMoveX(transform(), kEndX, duration);
}
