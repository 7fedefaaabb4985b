#pragma once

// Registers the component types of the in-level screens and overlays.
void RegisterScreenComponents();
