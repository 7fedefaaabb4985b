#pragma once

// Registers the level device component types made from templates.
void RegisterDeviceComponents();
