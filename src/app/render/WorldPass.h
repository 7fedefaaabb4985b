#pragma once

class Scene;
class Camera;
class Painter;
class TextureCache;
class TextCache;

// Draws every visible world renderer (sprites, sprite shapes, skeletons, labels) through a camera, back to
// front by sorting layer, then order in layer, then hierarchy order.
void DrawWorld(Scene& scene, const Camera& camera, Painter& painter, TextureCache& textures,
               TextCache& texts);
