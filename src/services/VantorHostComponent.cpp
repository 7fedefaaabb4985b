/*
 * Relays the engine's frame and application callbacks to the SDK singleton and keeps no state.
 * Tick receives the scalable game time first and real time second.
 */
#include "services/VantorHostComponent.h"

#include "platform/Time.h"
#include "sdk/core/VantorMain.h"

void VantorHostComponent::Update() { VantorMain::Instance().Tick(Time::time(), Time::realtimeSinceStartup()); }

void VantorHostComponent::OnApplicationFocus(bool focused) { VantorMain::Instance().OnApplicationFocus(focused); }

void VantorHostComponent::OnApplicationPause(bool paused) { VantorMain::Instance().OnApplicationPause(paused); }

void VantorHostComponent::OnApplicationQuit() { VantorMain::Instance().OnApplicationQuit(); }
