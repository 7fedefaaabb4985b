#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/Template.h"

class Component;
class GameObject;

// Finds the object a reference path names, seen from the object holding the field; null when broken.
using RefResolver = std::function<GameObject*(GameObject& from, std::string_view path)>;

// Sets a component's fields from its template layers. A null resolver leaves reference fields as they
// are (reading a template without building it). Returns empty on success, else the one message naming
// the file, the JSON path and the reason.
std::string ApplyTemplateFields(Component& component, const TemplateComponent& source, const RefResolver& resolver);

class Scene;
class Transform;

// Builds node's objects under parent (the root inactive, the rest as the template says), then sets every
// field with references resolved inside the new tree. Returns empty on success, else the message; root
// is set as soon as it exists, so a caller can remove a partly built tree.
std::string BuildTemplateTree(Scene& scene, const TemplateNode& node, Transform* parent, GameObject*& root);

// The object a reference path ("../Crossbow", "Body/Wheel", ".") names from `from`, never leaving the
// tree under root; null when there is none.
GameObject* ResolveRefPath(GameObject& from, GameObject& root, std::string_view path);
