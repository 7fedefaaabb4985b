#pragma once

// Registers the component types that only the front ends' sample scenes use.
void RegisterAppComponents();
