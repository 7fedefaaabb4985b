#pragma once
#include <string>

class GameObject;

// A readable dump of an object tree in the template format: names, tag, layer, active flags, placement,
// every component with its declared fields, children. References inside the tree are written as
// relative paths, others as "scene:" plus the target's scene path.
std::string DumpTree(const GameObject& root);
