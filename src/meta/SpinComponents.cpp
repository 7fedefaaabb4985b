/*
 * Enters the component types of the lucky spin into ComponentRegistry through a single function.
 */
#include "meta/MetaComponents.h"

#include "meta/ButtonSpinUI.h"
#include "meta/DataFuture.h"
#include "meta/PopupRewardInSpinPanel.h"
#include "meta/RewardSpinChild.h"
#include "meta/SpinPanel.h"
#include "meta/WheelOfFuture.h"
#include "platform/ComponentRegistry.h"

// A further spin component needs its include above and a Register line here.
void RegisterSpinComponents() {
    ComponentRegistry::Register<WheelOfFuture>();
    ComponentRegistry::Register<RewardSpinChild>();
    ComponentRegistry::Register<PopupRewardInSpinPanel>();
    ComponentRegistry::Register<DataFuture>();
    ComponentRegistry::Register<SpinPanel>();
    ComponentRegistry::Register<ButtonSpinUI>();
}
