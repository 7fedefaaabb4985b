#pragma once

class GameObject;

// The shared drift of the floating bonus texts: to (x + a random amount in [-spread, spread], y + rise)
// over `seconds`, then back to the pool.
void FloatBonusText(GameObject& text, float spread, float rise, float seconds);
