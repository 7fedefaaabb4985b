#pragma once
#include <string>
#include <vector>

#include "animals/TypeBird.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Tween.h"
#include "platform/Vec.h"

// The HUD's picture of the launcher's queue: one icon per animal of the map (the sloth has none), the
// current one in the big frame, the others in small frames that hop forward as animals are used. The
// icons still waiting at a win are what the win bonus counts. One per scene (Current()); it works on its
// own, without the rest of the HUD.
class BirdListControllerGameplay final : public Behaviour {
public:
    COMPONENT_TYPE(BirdListControllerGameplay)

    // Icon templates by kind: Monkey, Hog, Rabbit, Boom, Bigboi, Gorillaaa, then the one both pandas share.
    std::vector<std::string> birdList;
    std::string nextFrame;
    Ref<Transform> bigFrame;
    Vector2 usingItemScale{0.45f, 0.45f};
    Ref<Transform> startPos;
    // Height of the icons' hops, in the canvas's units.
    float jumpPower = 0.5f;

    // Run time.
    std::vector<Ref<GameObject>> birdListInGameplay;  // front first
    std::vector<Ref<GameObject>> nextCharFrame;
    std::vector<TypeBird> listBirdsInMap;
    std::vector<Vector3> listPosition;

    static BirdListControllerGameplay* Current();

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void InstantiateObjectByTypeBird(TypeBird typeBird, int index);
    float iconSpacing_ = kIconSpacing;
    // Where the icon at that place of the map's list waits, as seen from this object.
    Vector3 Slot(int index) const;
    // The front icon moves into the big frame while the launcher waits; the others hop up one place.
    void SetCurrentUsingCharacter();
    void JumpingFromOne();
    // Icons and frames vanish while the player aims.
    void HideChar(bool aiming);
    // The launched animal's icon leaves the list (its object flies off on onAnimalReleased).
    void RemoveFrontIcon();
    // Icon template of a kind; empty for a kind without an icon.
    std::string IconTemplate(TypeBird typeBird) const;

    static constexpr float kIconSpacing = 100;
    // The row ends before the HUD's enemy counter: three icons pack into it (no closer than their frames'
    // width), and a longer queue goes on in rows below.
    static constexpr float kMaxRowWidth = 180;
    static constexpr int kRowSlots = 3;
    static constexpr float kRowStep = 100;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kSettleSeconds = 1;
    static constexpr float kLeaveSeconds = 1;

private:
    void Rebuild(const std::vector<TypeBird>& animals);
    void Clear();
    void SendOffReleasedIcon();
    // The place of a kind without a picture: nothing drawn, the bonus of an unused animal.
    GameObject& EmptySlot(TypeBird typeBird);
    Routine DropLastFrame();
    Tween usingScale_;
    // Released icons waiting for onAnimalReleased to send them off.
    std::vector<Ref<GameObject>> leaving_;
};
