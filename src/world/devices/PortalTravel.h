#pragma once
#include "platform/Ref.h"

class GameObject;
class Portal;
class Transform;

// One trip through a portal, as the entry portal announces it on onPortalEnter.
struct PortalTravel {
    Ref<GameObject> traveller;
    Ref<Portal> sourcePortal;
    Ref<Transform> sourceTransform;
};
