/*
 * Shows the row of icons for the animals still to be launched and keeps it in step with the
 * launches. The row is built from the map's animal list on enabling, except in hard mode, and
 * built anew when an animal event arrives. For a launch, SetCurrentUsingCharacter sends the front
 * icon to the big frame and moves the others up, RemoveFrontIcon then passes it to leaving_, and
 * the release event flies it away. That order matters, since the first step reads the front of the
 * list and the last takes from leaving_.
 */
#include "launcher/BirdListControllerGameplay.h"

#include <algorithm>

#include "core/GameConstants.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Mode.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/ProcessReset.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "world/PointIdentify.h"

namespace {
Ref<BirdListControllerGameplay>& Instance() {
    static Ref<BirdListControllerGameplay> instance;
    // The static makes the registration happen once, on the first call. The lambda calls
    // Instance() only when the reset runs.
    static const bool registered = (ProcessReset::Register([] { Instance().Reset(); }), true);
    (void)registered;
    return instance;
}

// Index into birdList; -1 for a kind without an icon.
int IconIndex(TypeBird typeBird) {
    switch (typeBird) {
        case TypeBird::Monkey: return 0;
        case TypeBird::Hog: return 1;
        case TypeBird::Rabbit: return 2;
        case TypeBird::Boom: return 3;
        case TypeBird::Bigboi: return 4;
        case TypeBird::Gorillaaa: return 5;
        // Both kinds share one picture, so birdList needs seven entries, in the order of these
        // indices.
        case TypeBird::Panda:
        case TypeBird::Pandaver2: return 6;
        case TypeBird::Slothhh: return -1;
    }
    return -1;
}

void SetAlpha(GameObject& object, float alpha) {
    for (Image* image : object.GetComponentsInChildren<Image>(true)) image->SetAlpha(alpha);
}
}  // namespace

BirdListControllerGameplay* BirdListControllerGameplay::Current() { return Instance().Get(); }

void BirdListControllerGameplay::Fields(FieldVisitor& v) {
    v.Asset("birdList", birdList);
    v.Asset("nextFrame", nextFrame);
    v.Field("bigFrame", bigFrame);
    v.Field("usingItemScale", usingItemScale);
    v.Field("startPos", startPos);
    v.Field("jumpPower", jumpPower);
}

void BirdListControllerGameplay::Awake() {
    Instance() = this;
    auto& events = GameEvents::Get();
    events.onAnimalReleased.Subscribe([this](const AnimalReleased&) { SendOffReleasedIcon(); })
        .AddTo(gameObject());
    events.onAnimalListReplaced.Subscribe([this](const std::vector<TypeBird>& animals) { Rebuild(animals); })
        .AddTo(gameObject());
    // Rebuild clears the row first, so afterwards it holds this one animal alone.
    events.onAnimalAdded.Subscribe([this](TypeBird animal) { Rebuild({animal}); }).AddTo(gameObject());
    events.isAiming.Subscribe([this](bool aiming) { HideChar(aiming); }).AddTo(gameObject());
}

void BirdListControllerGameplay::OnEnable() {
    listPosition.clear();
    nextCharFrame.clear();
    birdListInGameplay.clear();
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    Ref<BirdListControllerGameplay> self(this);
    // Set before the hard mode return, so the source is there in every mode. It hands out a copy
    // of the row, or an empty list once this component is gone.
    gm->animalIconSource = [self] { return self ? self->birdListInGameplay : std::vector<Ref<GameObject>>{}; };
    if (gm->GetCurrentMode() == Mode::Hard) return;
    const std::string path = "Map/Map " + std::to_string(gm->currentMap);
    TemplatePtr map = Resources::Load(path);
    if (!map) return;
    auto names = map->ComponentField<std::vector<std::string>>("", "MapController", "normalConfig.animals");
    if (!names) return;
    std::vector<TypeBird> animals;
    for (const std::string& name : *names) {
        TypeBird animal;
        // A name that does not parse is skipped and the row closes up: three names with one
        // unknown give two icons, in slots 0 and 1.
        if (KEnum::Parse(name, animal)) animals.push_back(animal);
    }
    Rebuild(animals);
}

void BirdListControllerGameplay::OnDisable() {
    Clear();
    if (GameManager* gm = GameManager::Instance()) {
        gm->animalIconSource = nullptr;
        // The chooser's wait ends with the row it animated.
        gm->isChoosingAnimal = false;
    }
}

void BirdListControllerGameplay::Clear() {
    usingScale_.Kill();
    // The frames are created under this object's parent, so the loop over the children below does
    // not reach them.
    for (auto& frame : nextCharFrame)
        if (frame) Destroy(*frame);
    // Every icon is a child, those on their way out included.
    Transform& self = transform();
    // Counting upwards relies on Destroy not taking the child out of the list at once; otherwise
    // the indices would shift and every second child would be missed.
    for (int i = 0; i < self.childCount(); ++i) Destroy(self.GetChild(i)->gameObject());
    nextCharFrame.clear();
    birdListInGameplay.clear();
    leaving_.clear();
    listPosition.clear();
}

void BirdListControllerGameplay::Rebuild(const std::vector<TypeBird>& animals) {
    Clear();
    // Clear has killed the tween that lowers this flag, so it is lowered here; otherwise a wait
    // begun for the old row could go on.
    if (GameManager* gm = GameManager::Instance()) gm->isChoosingAnimal = false;
    listBirdsInMap = animals;
    const size_t count = listBirdsInMap.size();
    const size_t perRow = std::min(count, static_cast<size_t>(kRowSlots));
    // Five icons in a row have four gaps, so the spacing is at most a quarter of kMaxRowWidth. A
    // single icon has no gap, and the test avoids dividing by zero.
    iconSpacing_ = perRow > 1 ? std::min(kIconSpacing, kMaxRowWidth / static_cast<float>(perRow - 1)) : kIconSpacing;
    for (size_t i = 0; i < listBirdsInMap.size(); ++i) InstantiateObjectByTypeBird(listBirdsInMap[i], static_cast<int>(i));
}

// An empty result means no picture: the kind has no index, or birdList is too short or blank
// there.
std::string BirdListControllerGameplay::IconTemplate(TypeBird typeBird) const {
    const int index = IconIndex(typeBird);
    return index >= 0 && index < static_cast<int>(birdList.size()) ? birdList[static_cast<size_t>(index)] : "";
}

void BirdListControllerGameplay::InstantiateObjectByTypeBird(TypeBird typeBird, int index) {
    const std::string path = IconTemplate(typeBird);
    TemplatePtr tpl = path.empty() ? nullptr : Resources::Load(path);
    if (!path.empty() && !tpl) return;  // the loader has said why
    // A kind without a picture still holds its place in the row: each launch takes the front place away
    // and every animal left counts for the win bonus.
    GameObject& icon = tpl ? Instantiate(*tpl, &transform()) : EmptySlot(typeBird);
    const Vector3 local = Slot(index);
    icon.transform().SetLocalPosition(local);
    birdListInGameplay.emplace_back(&icon);
    // The frame copies the icon's world position, so the icon must be placed first.
    if (TemplatePtr frameTpl = nextFrame.empty() ? nullptr : Resources::Load(nextFrame)) {
        Transform* parent = transform().parent();
        GameObject& frame = Instantiate(*frameTpl, icon.transform().position(), 0, parent);
        // Drawn under the icons.
        if (parent) frame.transform().SetSiblingIndex(transform().GetSiblingIndex());
        nextCharFrame.emplace_back(&frame);
    }
    // Kept apart from the icons and not shortened as they leave, so entry 0 remains the front
    // place until the next Clear.
    listPosition.push_back(local);
}

Vector3 BirdListControllerGameplay::Slot(int index) const {
    // The rows start at startPos.
    const Vector2 start = startPos ? transform().InverseTransformPoint(startPos->position().xy()) : Vector2{};
    // The remainder gives the column and the quotient the row. If kRowSlots were 5, index 7 would
    // be the third place of the second row.
    return {start.x + iconSpacing_ * static_cast<float>(index % kRowSlots),
            start.y - kRowStep * static_cast<float>(index / kRowSlots), 0};
}

// The slot gets no Image, which is how SetCurrentUsingCharacter knows to leave it out of the big
// frame.
GameObject& BirdListControllerGameplay::EmptySlot(TypeBird typeBird) {
    GameObject& slot = Engine::Current().scene().CreateObject(KEnum::Name(typeBird), &transform());
    slot.AddComponent<RectTransform>();
    slot.AddComponent<PointIdentify>().points = GameConstants::pointsPerAnimal;
    return slot;
}

void BirdListControllerGameplay::SetCurrentUsingCharacter() {
    GameManager* gm = GameManager::Instance();
    GameObject* front = birdListInGameplay.empty() ? nullptr : birdListInGameplay.front().Get();
    Transform* frame = bigFrame.Get();
    // A place without a picture has nothing to show in the big frame, and the launcher does not wait for it.
    if (front && frame && front->GetComponent<Image>()) {
        if (gm) gm->isChoosingAnimal = true;
        Transform& icon = front->transform();
        const Vector3 scale{usingItemScale.x, usingItemScale.y, 1};
        // Set at once, so the scale tween below has nothing left to change and acts as a timer.
        icon.SetLocalScale(scale);
        Ref<BirdListControllerGameplay> self(this);
        Ref<Transform> iconRef(&icon);
        Tweens::Jump(icon, frame->position(), jumpPower, 1, kJumpSeconds).SetLink(*front).OnUpdate([self, iconRef, scale] {
            BirdListControllerGameplay* list = self.Get();
            Transform* t = iconRef.Get();
            if (!list || !t) return;
            // Restarted on every step of the jump, so the chooser's wait ends a second after it lands.
            list->usingScale_.Kill();
            list->usingScale_ = Tweens::Scale(*t, scale, kSettleSeconds).OnComplete([] {
                if (GameManager* manager = GameManager::Instance()) manager->isChoosingAnimal = false;
            });
        });
    }
    // The icons move up while the frames stay put, so it is the last frame that loses its icon.
    if (!nextCharFrame.empty()) StartRoutine(*this, DropLastFrame());
    JumpingFromOne();
}

Routine BirdListControllerGameplay::DropLastFrame() {
    co_await NextFrame{};
    // Checked again because Clear may have emptied the list during the frame's wait.
    if (nextCharFrame.empty()) co_return;
    if (GameObject* frame = nextCharFrame.back().Get()) Destroy(*frame);
    nextCharFrame.pop_back();
}

void BirdListControllerGameplay::JumpingFromOne() {
    // Starts at 1 because the front icon is still in the list: icon 1 goes to place 0, icon 2 to
    // place 1. The second bound keeps k - 1 inside listPosition.
    for (size_t k = 1; k < birdListInGameplay.size() && k <= listPosition.size(); ++k)
        if (GameObject* icon = birdListInGameplay[k].Get())
            Tweens::LocalJump(icon->transform(), listPosition[k - 1], jumpPower, 1, kJumpSeconds).SetLink(*icon);
}

// Changes just the alpha, so the objects stay active and their jumps go on. Icons already in
// leaving_ are not touched.
void BirdListControllerGameplay::HideChar(bool aiming) {
    const float alpha = aiming ? 0.0f : 1.0f;
    for (auto& icon : birdListInGameplay)
        if (icon) SetAlpha(*icon, alpha);
    for (auto& frame : nextCharFrame)
        if (frame) SetAlpha(*frame, alpha);
}

void BirdListControllerGameplay::RemoveFrontIcon() {
    if (birdListInGameplay.empty()) return;
    leaving_.push_back(birdListInGameplay.front());
    // The later icons drop one index, which matches the places JumpingFromOne sent them to.
    birdListInGameplay.erase(birdListInGameplay.begin());
}

void BirdListControllerGameplay::SendOffReleasedIcon() {
    GameObject* icon = nullptr;
    // Passes over icons already destroyed, so one release sends off the oldest one still alive.
    while (!icon && !leaving_.empty()) {
        icon = leaving_.front().Get();
        leaving_.erase(leaving_.begin());
    }
    if (!icon) return;
    Ref<GameObject> ref(icon);
    // No list holds the icon now, but it is still a child, so Clear can destroy it in mid-flight.
    Tweens::LocalMove(icon->transform(), {-1000, 1000, 0}, kLeaveSeconds).SetLink(*icon).OnComplete([ref] {
        if (ref) Destroy(*ref);
    });
}
