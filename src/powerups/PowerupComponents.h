#pragma once

// Registers the powerup component types made from templates.
void RegisterPowerupComponents();
