#pragma once

// Registers every component type the platform layer defines, so templates can name them. Called once
// at start-up by the front ends, tools and test fixtures; safe to call again.
void RegisterPlatformComponents();
