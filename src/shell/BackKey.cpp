/*
 * Turns the escape key into a click on a button found by name. Update looks for the key among the
 * current keys, takes the home panel's parent as the canvas and hands it to Back. Back walks the
 * active panels from the last child to the first and searches each with ShownButton, until a
 * button is pressed or a panel blocks what lies below.
 */
#include "shell/BackKey.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Transform.h"
#include "shell/HomePanel.h"
#include "shell/UIManager.h"

namespace {
// The buttons that lead back, by the names their panels give them (a demonstration's stop among them).
constexpr const char* kWayBack[] = {"closeButton", "backButton", "resumeButton", "buttonBackToMainPanel", "stopButton"};

// Searches depth first in child order. An inactive child is skipped with its whole subtree, while
// a match without an interactable button is still searched for a deeper one.
Button* ShownButton(Transform& under, const char* name) {
    for (int i = 0; i < under.childCount(); ++i) {
        GameObject& child = under.GetChild(i)->gameObject();
        if (!child.activeSelf()) continue;
        if (child.name() == name)
            if (Button* b = child.GetComponent<Button>(); b && b->interactable()) return b;
        if (Button* found = ShownButton(child.transform(), name)) return found;
    }
    return nullptr;
}

// A panel that covers what lies below catches the pointer over its whole area.
bool Covers(const GameObject& panel) {
    const Image* look = panel.GetComponent<Image>();
    return look && look->raycastTarget();
}
}  // namespace

void BackKey::Update() {
    const auto& keys = Engine::Current().input().keys();
    if (std::find(keys.begin(), keys.end(), Input::kKeyEscape) == keys.end()) return;
    UIManager* ui = UIManager::Instance();
    Transform* canvas = ui && ui->homePanel ? ui->homePanel->transform().parent() : nullptr;
    if (canvas) Back(canvas->gameObject());
}

bool BackKey::Back(GameObject& canvas) {
    Transform& root = canvas.transform();
    // Drawn last is on top.
    for (int i = root.childCount() - 1; i >= 0; --i) {
        GameObject& panel = root.GetChild(i)->gameObject();
        if (!panel.activeSelf()) continue;
        // The order of kWayBack decides: a closeButton anywhere in the panel wins over a
        // backButton that stands earlier in the hierarchy.
        for (const char* name : kWayBack)
            if (Button* back = ShownButton(panel.transform(), name)) {
                back->onClick.Invoke();
                return true;
            }
        if (panel.name() == "GamePlayPanel")
            if (Button* pause = ShownButton(panel.transform(), "pauseButton")) {
                pause->onClick.Invoke();
                return true;
            }
        // Only a panel that neither catches the pointer nor is the HUD lets the walk go on beneath
        // it.
        if (Covers(panel) || panel.name() == "GamePlayPanel") return false;
    }
    return false;
}
