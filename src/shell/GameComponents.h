#pragma once

// Registers every component type of the game (all game folders) so templates can name them; called at
// start-up after RegisterPlatformComponents(), and by test fixtures. Safe to call again. Each game folder
// appends its types here.
void RegisterGameComponents();
