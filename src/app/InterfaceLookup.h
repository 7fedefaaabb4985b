#pragma once
#include <string>

#include "platform/Vec.h"

class Scene;

// Screen centre (pixels, origin bottom left) of the interface object at a scene path such as
// "Canvas/HomePanel/playButton"; false with the reason when the path names no active interface object.
bool FindInterfaceCentre(Scene& scene, const std::string& path, Vector2& centre, std::string& error);
