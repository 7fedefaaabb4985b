/*
 * SetStar switches the lit image on or off and remembers it in litStar when lit; PopStar animates
 * only what SetStar stored, so it needs an earlier SetStar(true).
 */
#include "shell/StarInButtonSelectLevel.h"

#include "platform/FieldVisitor.h"
#include "platform/Image.h"
#include "platform/Tween.h"
#include "platform/TweenSequence.h"

void StarInButtonSelectLevel::Fields(FieldVisitor& v) {
    v.Field("unlitImage", unlitImage);
    v.Field("litImage", litImage);
}

void StarInButtonSelectLevel::SetStar(bool lit, Mode) {
    if (!litImage) return;
    litImage->SetEnabled(false);
    if (!lit) return;
    litImage->SetEnabled(true);
    litStar = litImage.Get();
}

void StarInButtonSelectLevel::PopStar() {
    if (!litStar) return;
    Transform& star = litStar->transform();
    // The callback captures this, so the sequence is linked to this game object.
    Tweens::NewSequence()
        .Append(Tweens::Scale(star, 2, 0))
        .AppendCallback([this] { ShowLitStar(); })
        .Append(Tweens::Scale(star, 1, kPopSeconds).SetEase(Ease::Linear))
        .SetLink(gameObject());
}

void StarInButtonSelectLevel::ShowLitStar() {
    if (litStar) litStar->SetEnabled(true);
}
