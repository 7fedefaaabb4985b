#pragma once

// Registers the launcher's component types so templates can name them; called at start-up by the game's
// registration list and by test fixtures. Safe to call again.
void RegisterLauncherComponents();
