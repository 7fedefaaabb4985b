#pragma once

// Registers every component type of the game (all game folders) so templates can name them; called at
// start-up after RegisterPlatformComponents(), and by test fixtures. Safe to call again. The play layer's
// types come from RegisterPlayComponents(); each view folder appends its types here.
void RegisterGameComponents();
