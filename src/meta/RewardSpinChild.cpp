/*
 * Draws one slot of the wheel from its data row: it keeps a copy of the row, shows the icon that
 * matches the gift and writes the amount. Setup sets every icon on or off, so it can be called
 * again with another row.
 */
#include "meta/RewardSpinChild.h"

#include <string>
#include <utility>

#include "data/DataEnums.h"
#include "platform/FieldVisitor.h"
#include "platform/Image.h"
#include "platform/Text.h"

void RewardSpinChild::Fields(FieldVisitor& v) {
    v.Field("amountText", amountText);
    v.Field("coinIcon", coinIcon);
    v.Field("potionIcon", potionIcon);
    v.Field("tntIcon", tntIcon);
    v.Field("snowballIcon", snowballIcon);
    v.Field("rainIcon", rainIcon);
    v.Field("earthQuakeIcon", earthQuakeIcon);
    v.Field("mysticIcon", mysticIcon);
}

void RewardSpinChild::Setup(const DataSpin& row) {
    slot = row;
    using G = TypeOfGiftSpin;
    const std::pair<const Ref<Image>*, G> icons[] = {
        {&coinIcon, G::Coin},       {&potionIcon, G::Potion}, {&tntIcon, G::TNT},
        {&snowballIcon, G::Snowball}, {&rainIcon, G::Rain},   {&earthQuakeIcon, G::EarthQuake},
        {&mysticIcon, G::Mystic}};
    // Unset icons are skipped; a Potion row leaves potionIcon on and the rest off.
    for (const auto& [icon, type] : icons)
        if (*icon) (*icon)->gameObject().SetActive(type == row.typeOfGift);
    if (amountText) {
        amountText->SetText("+" + std::to_string(row.numberGift));
        // The text is written for Mystic too, but its object is hidden.
        amountText->gameObject().SetActive(row.typeOfGift != G::Mystic);
    }
}
