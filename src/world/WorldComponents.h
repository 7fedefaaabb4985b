#pragma once

// Registers the level world's template-made component types.
void RegisterWorldComponents();
