#pragma once

class Image;
class Painter;
class TextureCache;

// An interface picture over its rect: simple (optionally keeping the picture's aspect), nine-sliced, or
// filled (horizontal, vertical or radial), blended towards grey by its grey amount.
void DrawImage(const Image& image, Painter& painter, TextureCache& textures);
