#pragma once
#include <vector>

#include "platform/Vec.h"
#include "render/Painter.h"

struct SDL_Texture;

// Draws triangles whose texture coordinates count texture repeats ((0, 0) the texture's bottom left,
// beyond 1 wrapping), as sprite shapes give them. SDL clamps texture coordinates, so each triangle is cut
// along the repeat lines and every piece drawn with coordinates inside one repeat.
void DrawTiledMesh(Painter& painter, SDL_Texture* texture, const std::vector<Vector2>& screenPositions,
                   const std::vector<Vector2>& uvs, const std::vector<int>& indices, Color colour);
