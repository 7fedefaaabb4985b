#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Vec.h"

class Button;
class GameObject;
class Text;

// Interface objects that the local stand-ins of outside services put on the screen (ad overlays, the
// banner, the consent form). Each lives in its own root canvas above the game's, survives scene loads
// and works headless like any interface object, so scripts reach it by path ("AdOverlay/closeButton").
class ServiceOverlay {
public:
    // A root object with a screen canvas at sortingOrder, laid out at the 1920 x 1080 reference.
    static GameObject& CreateCanvas(const std::string& name, int sortingOrder);
    // A coloured rectangle stretched between two anchors of its parent; with blocksPointer it catches
    // presses so nothing behind it reacts.
    static GameObject& Panel(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                             Color color, bool blocksPointer);
    static Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchorMin,
                       Vector2 anchorMax, float fontSize);
    static Button& LabelledButton(GameObject& parent, const std::string& name, const std::string& text,
                                  Vector2 anchorMin, Vector2 anchorMax, std::function<void()> onClick);
};

// Runs a stand-in's per-frame work (timers in real time) from the object it lives on.
class ServiceTicker final : public Behaviour {
public:
    COMPONENT_TYPE(ServiceTicker)
    void Update() override {
        if (tick) tick();
    }
    std::function<void()> tick;
};
