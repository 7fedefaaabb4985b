#pragma once

// Registers every component type up to the play layer (core, data, services, the sound player, world,
// devices, powerups, launcher, animals and GameManager): enough for the managers' template and the maps,
// without the screens. RegisterGameComponents() adds the view's types on top. Safe to call again.
void RegisterPlayComponents();
