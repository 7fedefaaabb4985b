/*
 * Starts the shared drift, here downwards, each time the text is enabled.
 */
#include "screens/TextBonusCore.h"

#include "screens/TextBonusFloat.h"

void TextBonusCore::OnEnable() {
    FloatBonusText(gameObject(), kSideSpread, kRise, kSeconds);
}
