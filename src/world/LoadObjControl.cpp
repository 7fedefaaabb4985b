/*
 * Builds a structure up in timed steps and serves its pieces afterwards. Start hides the children,
 * sorts them by height, records their joints and hands the order to LoadObj, which shows them,
 * frees their bodies and sets isPlaced. MapController polls that flag before it announces the
 * checkpoint as ready. The recorded joints serve BreakJointsOf, and the sprite pieces collected in
 * Awake serve BlinkGroup.
 */
#include "world/LoadObjControl.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "platform/Engine.h"
#include "platform/FixedJoint2D.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"
#include "world/PhysicSpriteGameobj.h"

void LoadObjControl::Awake() {
    spritePieces.clear();
    for (PhysicSpriteGameobj* piece : gameObject().GetComponentsInChildren<PhysicSpriteGameobj>(true))
        spritePieces.emplace_back(piece);
    GameEvents::Get().onTriggerGroup.Subscribe([this](PhysicTriggerGroup g) { BlinkGroup(g); }).AddTo(gameObject());
}

void LoadObjControl::Start() {
    isPlaced = false;
    std::vector<Ref<GameObject>> order;
    for (int i = 0; i < transform().childCount(); ++i) {
        GameObject& child = transform().GetChild(i)->gameObject();
        if (auto* visual = child.GetComponent<IPieceVisual>()) visual->HidePiece();
        order.emplace_back(&child);
    }
    // Bottom first, so the structure rises; equal heights keep their child order.
    std::stable_sort(order.begin(), order.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
        return a->transform().position().y < b->transform().position().y;
    });
    jointLinks.clear();
    for (auto& child : order)
        for (FixedJoint2D* joint : child->GetComponents<FixedJoint2D>())
            jointLinks.push_back({joint, child->GetComponent<Rigidbody2D>(), joint->connectedBody()});
    StartRoutine(*this, LoadObj(std::move(order)));
}

Routine LoadObjControl::LoadObj(std::vector<Ref<GameObject>> order) {
    co_await WaitForSeconds{revealDelay};
    // As many steps as the controller has children now; pieces gone meanwhile are skipped.
    for (size_t i = 0; i < order.size() && static_cast<int>(i) < transform().childCount(); ++i) {
        co_await WaitForSeconds{revealStep};
        if (GameObject* child = order[i].Get())
            if (auto* visual = child->GetComponent<IPieceVisual>()) visual->ShowPiece();
    }
    // Bodies are released only after the reveal, so nothing falls while the structure is still
    // incomplete. Static bodies stay as they are.
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto* body = transform().GetChild(i)->gameObject().GetComponent<Rigidbody2D>(); body && body->isKinematic())
            body->SetBodyType(RigidbodyType2D::Dynamic);
    isPlaced = true;
}

void LoadObjControl::BreakJointsOf(Rigidbody2D& body) {
    for (auto& link : jointLinks) {
        FixedJoint2D* joint = link.joint.Get();
        if (!joint || !joint->enabled()) continue;
        // A joint held to the world has a null connectedBody, which matches no body, so it breaks
        // only through its own.
        if (link.body.Get() == &body || link.connectedBody.Get() == &body) joint->SetEnabled(false);
    }
}

void LoadObjControl::BlinkGroup(PhysicTriggerGroup group) {
    for (auto& ref : spritePieces) {
        PhysicSpriteGameobj* piece = ref.Get();
        if (!piece || piece->group != group || piece->renderers.empty()) continue;
        // The current look may be another renderer than the first, so a tween is stopped on both.
        if (SpriteRenderer* first = piece->renderers.front().Get()) Tweens::Kill(*first);
        SpriteRenderer* look = piece->CurrentLook();
        if (!look) continue;
        // From white, so a blink cut short by a new one never leaves the piece grey.
        Tweens::Kill(*look);
        // Six half-second legs make three blinks in 3 seconds, and the even count ends the yoyo
        // back on white.
        Tweens::ColorTo(*look, kBlinkTint, kBlinkHalf)
            .SetFrom(Color{1, 1, 1, 1})
            .SetLoops(kBlinkTimes * 2, LoopType::Yoyo)
            .SetEase(Ease::Linear);
    }
}
