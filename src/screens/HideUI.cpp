/*
 * Toggle and the direct hide and show calls all end in Apply, which takes a visibility and the
 * index of the first listed object to touch. Apply fades the launcher's animal queue by alpha but
 * switches the listed objects on and off. Only Toggle reads and flips isCheat.
 */
#include "screens/HideUI.h"

#include "launcher/BirdListControllerGameplay.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Transform.h"
#include "screens/ControlCharacterUIGameplay.h"

namespace {
void SetAlphaOfTree(GameObject* object, float alpha) {
    if (!object) return;
    for (Graphic* graphic : object->GetComponentsInChildren<Graphic>(true)) graphic->SetAlpha(alpha);
}
}  // namespace

void HideUI::Fields(FieldVisitor& v) {
    v.Field("listObject", listObject);
    v.Field("listBirdUI", listBirdUI);
    v.Field("isCheat", isCheat);
}

void HideUI::Awake() {
    if (auto* button = GetComponent<Button>()) button->onClick.AddListener(*this, [this] { Toggle(); });
}

// isCheat holds the visibility the next press applies: starting from false, the first press hides
// and stores true, the second shows and stores false.
void HideUI::Toggle() {
    Apply(isCheat, 0);
    isCheat = !isCheat;
}

void HideUI::HideAll() {
    Apply(false, 0);
}

void HideUI::HideAllExceptEnemyAndFriend() {
    Apply(false, 2);
    // Apply started at index 2, so entries 0 and 1 were left as they stood; switching them on here
    // brings them back even after an earlier HideAll. A shorter list is allowed.
    for (size_t i = 0; i < 2 && i < listObject.size(); ++i)
        if (listObject[i]) listObject[i]->SetActive(true);
}

void HideUI::ShowAll() {
    Apply(true, 0);
}

void HideUI::Apply(bool visible, size_t firstObject) {
    const float alpha = visible ? 1.0f : 0.0f;
    if (BirdListControllerGameplay* queue = BirdListControllerGameplay::Current()) {
        for (const auto& icon : queue->birdListInGameplay) SetAlphaOfTree(icon.Get(), alpha);
        for (const auto& frame : queue->nextCharFrame) SetAlphaOfTree(frame.Get(), alpha);
        if (queue->bigFrame) SetAlphaOfTree(&queue->bigFrame->gameObject(), alpha);
    }
    for (size_t i = firstObject; i < listObject.size(); ++i)
        if (listObject[i]) listObject[i]->SetActive(visible);
    for (const auto& item : listBirdUI)
        if (item) item->SetVisible(visible);
}
