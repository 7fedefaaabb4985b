#pragma once

// Registers the component types of the game core so templates can name them; called at start-up after
// RegisterPlatformComponents(), and by test fixtures. Safe to call again.
void RegisterCoreComponents();
