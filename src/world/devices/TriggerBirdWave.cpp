/*
 * Calls CreateWave on the first animal entry; fired is set even when no wave is assigned.
 */
#include "world/devices/TriggerBirdWave.h"

#include "platform/FieldVisitor.h"
#include "world/devices/WaveForceVer2.h"

void TriggerBirdWave::Fields(FieldVisitor& v) {
    v.Field("wave", wave);
}

void TriggerBirdWave::OnAnimalEnter() {
    if (fired) return;
    fired = true;
    if (WaveForceVer2* w = wave.Get()) w->CreateWave();
}
