#pragma once
#include <string>

class Camera;
class Painter;
class TextCache;

// Collider outlines, joints and this step's contact points, drawn over the world (F1 on the desktop).
void DrawPhysicsDebug(const Camera& camera, Painter& painter);
// A line of text on a dark band in the top-left corner (F2: frame time).
void DrawOverlayText(const std::string& text, Painter& painter, TextCache& texts);
