/*
 * Shows one child image at a time. Enabling the object and each pointer press both call ShowNext,
 * which shows the image at currentIndex and then advances it, so enabling again continues the
 * sequence.
 */
#include "launcher/Tutorial.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"

void Tutorial::Awake() {
    images.clear();
    // An image on this object itself is not part of the sequence.
    for (Image* image : gameObject().GetComponentsInChildren<Image>(true))
        if (&image->gameObject() != &gameObject()) images.emplace_back(image);
}

void Tutorial::OnEnable() { ShowNext(); }

void Tutorial::Update() {
    if (Input::GetPointerDown()) ShowNext();
}

void Tutorial::ShowNext() {
    if (images.empty()) return;
    if (currentIndex >= static_cast<int>(images.size())) currentIndex = 0;
    for (size_t i = 0; i < images.size(); ++i)
        if (Image* image = images[i].Get()) image->SetEnabled(static_cast<int>(i) == currentIndex);
    currentIndex = (currentIndex + 1) % static_cast<int>(images.size());
}
