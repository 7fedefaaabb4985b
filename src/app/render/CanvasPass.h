#pragma once

class Scene;
class Painter;
class TextureCache;
class TextCache;

// Draws every active interface canvas over the world, lowest sorting order first, each in hierarchy
// order: images (sliced, filled, grey-scaled), texts, and scroll views clipped to their viewports.
void DrawCanvases(Painter& painter, TextureCache& textures, TextCache& texts);
