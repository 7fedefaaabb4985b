#include "InterfaceLookup.h"

#include "platform/RectTransform.h"
#include "platform/Scene.h"

bool FindInterfaceCentre(Scene& scene, const std::string& path, Vector2& centre, std::string& error) {
    GameObject* object = scene.Find(path);
    if (!object) {
        error = "no object at that path";
        return false;
    }
    if (!object->activeInHierarchy()) {
        error = "the object is inactive";
        return false;
    }
    auto* rect = object->GetComponent<RectTransform>();
    if (!rect) {
        error = "not an interface object (no RectTransform)";
        return false;
    }
    rect->Refresh();
    Vector2 corners[4];
    rect->GetWorldCorners(corners);
    // The middle of the drawn quad, which for a rotated control is still inside it.
    centre = (corners[0] + corners[2]) * 0.5f;
    return true;
}
