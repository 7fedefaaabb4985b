/*
 * Sets the text's sorting once at Awake, then starts the shared drift, here upwards, at every
 * enable.
 */
#include "screens/TextBonusScore.h"

#include "platform/GameObject.h"
#include "platform/Text.h"
#include "screens/TextBonusFloat.h"

void TextBonusScore::Awake() {
    if (auto* text = GetComponent<Text>()) {
        text->SetSortingLayerName("Player");
        text->SetSortingOrder(100);
    }
}

void TextBonusScore::OnEnable() {
    FloatBonusText(gameObject(), kSideSpread, kRise, kSeconds);
}
