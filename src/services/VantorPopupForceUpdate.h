#pragma once
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Text.h"

// The forced-update popup (template "VantorPopupForceUpdate"): either the update button alone
// (groupOk) or update and cancel (groupOkCancel), with texts from the language table of the system
// language. Update opens the store page and leaves the popup open; cancel hides it.
class VantorPopupForceUpdate : public Behaviour {
public:
    COMPONENT_TYPE(VantorPopupForceUpdate)
    static constexpr const char* kTemplatePath = "VantorPopupForceUpdate";

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;

    void ShowOkOnly();
    void ShowOkCancel();
    // Texts of the first language-table entry for the system language; the template's own when none.
    void UpdateUI();
    // The configured store address when it is a web or store address, else the store page of this
    // application (an address of another kind is refused).
    void ButtonUpdate();
    void ButtonCancel();

    Ref<GameObject> groupOkCancel;
    Ref<GameObject> groupOk;
    Ref<Text> textTitle;
    Ref<Text> textUpdate;
    Ref<Text> textUpdate1;
    Ref<Text> textCancel;
    Ref<Button> buttonUpdate;
    Ref<Button> buttonUpdate1;
    Ref<Button> buttonCancel;
};
