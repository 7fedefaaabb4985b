/*
 * Wires the label's button at Awake so that a tap finishes the solution player, if one exists at
 * that moment.
 */
#include "screens/SolutionPanel.h"

#include "launcher/SolutionPlayer.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"

void SolutionPanel::Fields(FieldVisitor& v) { v.Field("label", label); }

void SolutionPanel::Awake() {
    if (label)
        label->onClick.AddListener(*this, [] {
            if (SolutionPlayer* player = SolutionPlayer::Instance()) player->Finish();
        });
}
