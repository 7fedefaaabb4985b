/*
 * Enters the game's component types in the registry, one call per type or one call per group of
 * types. The play layer comes first, then shell, powerups, meta and screens. The calls pass
 * nothing to each other; what they share is the registry they fill.
 */
#include "shell/GameComponents.h"

#include "core/PlayComponents.h"
#include "meta/ButtonCoin.h"
#include "meta/MetaComponents.h"
#include "meta/ClaimNewCannonSkin.h"
#include "meta/ClaimNewSkinPanel.h"
#include "platform/ComponentRegistry.h"
#include "powerups/offers/OfferComponents.h"
#include "screens/ScreenComponents.h"
#include "shell/ActiveOnce.h"
#include "shell/AnimNoti.h"
#include "shell/AutoUIScrollView.h"
#include "shell/ButtonLevel.h"
#include "shell/ButtonSettingUI.h"
#include "shell/CanvasScaleMatch.h"
#include "shell/ComicPanel.h"
#include "shell/EndlessScroll.h"
#include "shell/HomePanel.h"
#include "shell/List_6_NoteLevel.h"
#include "shell/LoadingPanel.h"
#include "shell/PinToSafeArea.h"
#include "shell/PortraitLayout.h"
#include "shell/PlayAudioClick.h"
#include "shell/ResizeListButtonLevel.h"
#include "shell/RunningImage.h"
#include "shell/ScaleOverTime.h"
#include "shell/SelectLevelPanel.h"
#include "shell/SelectLevelPanel1.h"
#include "shell/BackKey.h"
#include "shell/SettingPanel.h"
#include "shell/SettingStatus.h"
#include "shell/SmoothUI.h"
#include "shell/StarInButtonSelectLevel.h"
#include "shell/TapOnScreenPanel.h"
#include "shell/UIManager.h"

void RegisterGameComponents() {
    // The play layer keeps its own list, so a new type of that layer belongs there and not among
    // the lines below.
    RegisterPlayComponents();
    // shell
    ComponentRegistry::Register<UIManager>();
    // Register takes the type as its template argument, so a new shell component needs both its
    // header among the includes and a line in this block.
    ComponentRegistry::Register<LoadingPanel>();
    ComponentRegistry::Register<ComicPanel>();
    ComponentRegistry::Register<TapOnScreenPanel>();
    ComponentRegistry::Register<PinToSafeArea>();
    ComponentRegistry::Register<PortraitLayout>();
    ComponentRegistry::Register<CanvasScaleMatch>();
    ComponentRegistry::Register<AutoUIScrollView>();
    ComponentRegistry::Register<ScaleOverTime>();
    ComponentRegistry::Register<AnimNoti>();
    ComponentRegistry::Register<SmoothUI>();
    ComponentRegistry::Register<RunningImage>();
    ComponentRegistry::Register<ActiveOnce>();
    ComponentRegistry::Register<ButtonLevel>();
    ComponentRegistry::Register<ButtonSettingUI>();
    ComponentRegistry::Register<EndlessScroll>();
    ComponentRegistry::Register<HomePanel>();
    ComponentRegistry::Register<List_6_NoteLevel>();
    ComponentRegistry::Register<PlayAudioClick>();
    ComponentRegistry::Register<ResizeListButtonLevel>();
    ComponentRegistry::Register<SelectLevelPanel>();
    ComponentRegistry::Register<SelectLevelPanel1>();
    // This makes the type known to templates; the back key itself works only while an object
    // carrying the component gets its Update calls.
    ComponentRegistry::Register<BackKey>();
    ComponentRegistry::Register<SettingPanel>();
    ComponentRegistry::Register<SettingStatus>();
    ComponentRegistry::Register<StarInButtonSelectLevel>();
    // powerups
    RegisterPowerupOfferComponents();
    // meta
    ComponentRegistry::Register<ButtonCoin>();
    // Shop, skin, quest and spin types come in through one function each, while the button and the
    // two claim types of this block are named directly.
    RegisterShopComponents();
    RegisterSkinComponents();
    RegisterQuestComponents();
    RegisterSpinComponents();
    ComponentRegistry::Register<ClaimNewSkinPanel>();
    ComponentRegistry::Register<ClaimNewCannonSkin>();
    // screens
    RegisterScreenComponents();
}

