#include "shell/GameComponents.h"

#include "animals/AnimalComponents.h"
#include "core/CoreComponents.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "launcher/LauncherComponents.h"
#include "meta/ButtonCoin.h"
#include "meta/ClaimNewCannonSkin.h"
#include "meta/ClaimNewSkinPanel.h"
#include "platform/ComponentRegistry.h"
#include "services/AnalyticsManager.h"
#include "screens/GamePlayPanel.h"
#include "services/VantorChecking.h"
#include "shell/ActiveOnce.h"
#include "shell/AnimNoti.h"
#include "shell/AudioManager.h"
#include "shell/AutoUIScrollView.h"
#include "shell/CamBackgroundScale.h"
#include "shell/CanvasScaleMatch.h"
#include "shell/ComicPanel.h"
#include "shell/LoadingPanel.h"
#include "shell/PinToSafeArea.h"
#include "shell/RunningImage.h"
#include "shell/ScaleOverTime.h"
#include "shell/SmoothUI.h"
#include "shell/TapOnScreenPanel.h"
#include "shell/UIManager.h"
#include "world/WorldComponents.h"

void RegisterGameComponents() {
    RegisterCoreComponents();
    // core
    ComponentRegistry::Register<GameManager>();
    // data
    ComponentRegistry::Register<DataManager>();
    // shell
    ComponentRegistry::Register<UIManager>();
    ComponentRegistry::Register<LoadingPanel>();
    ComponentRegistry::Register<ComicPanel>();
    ComponentRegistry::Register<AudioManager>();
    ComponentRegistry::Register<TapOnScreenPanel>();
    ComponentRegistry::Register<CamBackgroundScale>();
    ComponentRegistry::Register<PinToSafeArea>();
    ComponentRegistry::Register<CanvasScaleMatch>();
    ComponentRegistry::Register<AutoUIScrollView>();
    ComponentRegistry::Register<ScaleOverTime>();
    ComponentRegistry::Register<AnimNoti>();
    ComponentRegistry::Register<SmoothUI>();
    ComponentRegistry::Register<RunningImage>();
    ComponentRegistry::Register<ActiveOnce>();
    // world
    RegisterWorldComponents();
    // launcher and animals
    RegisterLauncherComponents();
    RegisterAnimalComponents();
    // meta
    ComponentRegistry::Register<ButtonCoin>();
    ComponentRegistry::Register<ClaimNewSkinPanel>();
    ComponentRegistry::Register<ClaimNewCannonSkin>();
    // screens
    ComponentRegistry::Register<GamePlayPanel>();
    // services
    ComponentRegistry::Register<AnalyticsManager>();
    ComponentRegistry::Register<VantorChecking>();
}
