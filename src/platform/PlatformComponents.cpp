/*
 * Feeds the component registry with one template call per type; the type is the only argument and
 * no component is created here. The function runs straight through without conditions and keeps no
 * state of its own, so whatever it leaves behind lives in ComponentRegistry. A new component type
 * needs its include above as well as its line below.
 */
#include "platform/PlatformComponents.h"

#include "platform/AreaEffector2D.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CapsuleCollider2D.h"
#include "platform/CanvasScaler.h"
#include "platform/CircleCollider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/ConstantForce2D.h"
#include "platform/ContentSizeFitter.h"
#include "platform/EventTrigger.h"
#include "platform/FixedJoint2D.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Path2D.h"
#include "platform/PolygonCollider2D.h"
#include "platform/RectMask2D.h"
#include "platform/RectTransform.h"
#include "platform/Rigidbody2D.h"
#include "platform/ScrollRect.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonGraphic.h"
#include "platform/SpriteRenderer.h"
#include "platform/SpriteShapeController.h"
#include "platform/Text.h"

// One line per component type; add yours in the group it belongs to. Transform is not listed: every
// object has one, and templates set it through "transform".
void RegisterPlatformComponents() {
    // World drawing and skeletons.
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<SpriteRenderer>();
    ComponentRegistry::Register<SpriteShapeController>();
    ComponentRegistry::Register<SkeletonAnimation>();
    // Physics.
    ComponentRegistry::Register<Rigidbody2D>();
    // Collider types are registered one by one in their concrete form. Collider2D, the base that
    // PolygonCollider2D extends, is not in the list, so a new shape is not covered by the lines
    // already here.
    ComponentRegistry::Register<BoxCollider2D>();
    ComponentRegistry::Register<CircleCollider2D>();
    ComponentRegistry::Register<CapsuleCollider2D>();
    ComponentRegistry::Register<PolygonCollider2D>();
    // This makes the type known, not an instance: the Register overloads in Physics2D take live
    // joints, forces and effectors and are a separate list.
    ComponentRegistry::Register<FixedJoint2D>();
    ComponentRegistry::Register<ConstantForce2D>();
    ComponentRegistry::Register<AreaEffector2D>();
    // Movement along paths.
    ComponentRegistry::Register<Path2D>();
    // Interface.
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<CanvasScaler>();
    ComponentRegistry::Register<RectMask2D>();
    ComponentRegistry::Register<Image>();
    ComponentRegistry::Register<Text>();
    // Separate from SkeletonAnimation in the first group; neither line covers the other.
    ComponentRegistry::Register<SkeletonGraphic>();
    ComponentRegistry::Register<Button>();
    ComponentRegistry::Register<EventTrigger>();
    ComponentRegistry::Register<ScrollRect>();
    ComponentRegistry::Register<GridLayoutGroup>();
    ComponentRegistry::Register<ContentSizeFitter>();
    ComponentRegistry::Register<InputField>();
    // Sound.
    ComponentRegistry::Register<AudioSource>();
}
