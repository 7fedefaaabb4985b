#pragma once
#include <vector>

#include "animals/TypeBird.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Button;
class ButtonTabInShop;

// The shop: a strip of tabs, one page per tab, and two skin sub-pages (one animal's skins, the launcher
// skins) that take the pages' place. It always opens on tab 0 with both sub-pages closed.
class ShopPanel final : public Behaviour {
public:
    COMPONENT_TYPE(ShopPanel)

    // Page of tab i; an entry may be empty (its tab still selects).
    std::vector<Ref<GameObject>> tabPages;
    Ref<GameObject> animalSkinPage;
    Ref<GameObject> cannonSkinPage;
    // Animal whose skins the animal-skin page lists.
    TypeBird selectedAnimal = TypeBird::Monkey;
    // False while a skin sub-page is open: close then returns to the tab pages instead of leaving.
    bool closeExitsShop = true;
    // Hidden while a sub-page is open.
    Ref<GameObject> tabBar;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SelectTab(int index);
    // Shows the launcher-skin page one frame later, for a launcher skin obtained outside the shop.
    void OpenCannonSkinPage();
    void Close();

    // The shop an object of it belongs to: its parents first, else the one on the shell canvas.
    static ShopPanel* Of(const GameObject& object);

private:
    static Routine ShowCannonPageNextFrame(Ref<ShopPanel> shop);
    static void SetActive(const Ref<GameObject>& object, bool active);
    void ClearSkinLists();

    Ref<Button> closeButton;
    // Tab i selects page i.
    std::vector<Ref<ButtonTabInShop>> tabButtons;
    RoutineHandle openCannonPage_;
};
