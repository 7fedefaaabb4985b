#pragma once
#include <vector>

#include "animals/TypeBird.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Button;
class Transform;

// The in-level hints about the animals of a map: one page per animal kind (child i of pageRoot explains
// the TypeBird of value i), leafed through with next and previous. It can be closed only 2.5 s after it
// opened, so a tap meant for the map does not dismiss it unread.
class TutorialPanel final : public Behaviour {
public:
    COMPONENT_TYPE(TutorialPanel)
    static constexpr float kCloseDelay = 2.5f;

    Ref<Button> closeButton;
    Ref<Button> nextButton;
    Ref<Button> previousButton;
    Ref<GameObject> closeHint;
    Ref<Transform> pageRoot;
    int pageIndex = -1;
    Ref<GameObject> currentPage;
    std::vector<TypeBird> animals;
    bool canClose = false;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Pages for `first`, then every other animal of the list that has a skill, each once; opens on `first`.
    void ShowAnimals(const std::vector<TypeBird>& list, TypeBird first);
    void ShowPage(int index);
    void Close();

private:
    Routine AllowCloseLater();
};
