#pragma once
#include <vector>

#include "platform/Vec.h"

// Splits a simple polygon (either winding, no holes) into convex pieces of at most maxVertices points,
// each counter-clockwise: ear clipping, then neighbouring pieces merged while they stay convex. Points
// closer than minEdge are merged and straight runs dropped first. A polygon that crosses itself gives
// the pieces found before the crossing stopped the split.
std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& polygon, int maxVertices, float minEdge);
