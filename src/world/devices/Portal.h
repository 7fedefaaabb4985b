#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "world/devices/PortalTravel.h"

class SpriteRenderer;

// One end of a portal pair (portals sharing a pairId). A body entering one comes out of the other at the
// same place relative to it, flying along the exit's up axis at the speed it had. The pair's colour is
// one of four looks picked from the pair id.
class Portal final : public Behaviour {
public:
    COMPONENT_TYPE(Portal)

    int pairId = 0;
    PortalTravel travel;
    std::vector<Ref<SpriteRenderer>> looks;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    // The look of a pair: n = pairId + 1; 3 when n is divisible by 4, else 2 when by 3, else 1 when even,
    // else 0.
    static int LookIndex(int pairId);

private:
    void Receive(const PortalTravel& trip);
};
