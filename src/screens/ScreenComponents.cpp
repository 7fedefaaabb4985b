/*
 * Enters the in-level screen and overlay components in the platform's ComponentRegistry, one
 * template call per class. The class is the template argument, so each type needs both its header
 * above and its own Register line below.
 */
#include "screens/ScreenComponents.h"

#include "platform/ComponentRegistry.h"
#include "screens/AnimButtonJump.h"
#include "screens/ContinuePanel.h"
#include "screens/ContinuePanelVer2.h"
#include "screens/ControlCharacterUIGameplay.h"
#include "screens/GamePlayPanel.h"
#include "screens/HideUI.h"
#include "screens/LosePanel.h"
#include "screens/SolutionPanel.h"
#include "screens/NotiBoardInGame.h"
#include "screens/PausePanel.h"
#include "screens/PrivacyPanel.h"
#include "screens/RateUsPanel.h"
#include "screens/ScriptCallBackTutBlack.h"
#include "screens/TapGuard.h"
#include "screens/SubCoinAddAnimal.h"
#include "screens/TextAddReward.h"
#include "screens/TextBonusCore.h"
#include "screens/TextBonusScore.h"
#include "screens/TransparentIfAiming.h"
#include "screens/TutorialBlackPanel.h"
#include "screens/TutorialPanel.h"
#include "screens/WatchAdsAddAnimal.h"
#include "screens/WinPanel.h"

// The 23 calls match the 23 screen headers included above, though in a different order. When
// adding or removing a component, change both lists. Nothing here remembers an earlier call, so
// calling this again repeats every registration.
void RegisterScreenComponents() {
    ComponentRegistry::Register<GamePlayPanel>();
    ComponentRegistry::Register<TransparentIfAiming>();
    ComponentRegistry::Register<AnimButtonJump>();
    ComponentRegistry::Register<HideUI>();
    ComponentRegistry::Register<ControlCharacterUIGameplay>();
    ComponentRegistry::Register<WinPanel>();
    ComponentRegistry::Register<TextAddReward>();
    // TextBonusCore and TextBonusScore are two separate classes whose names differ by one letter;
    // neither line is a duplicate of the other.
    ComponentRegistry::Register<TextBonusCore>();
    ComponentRegistry::Register<TextBonusScore>();
    // Both continue panels are registered as types of their own, so one line does not cover the
    // other.
    ComponentRegistry::Register<ContinuePanel>();
    ComponentRegistry::Register<ContinuePanelVer2>();
    ComponentRegistry::Register<SubCoinAddAnimal>();
    ComponentRegistry::Register<WatchAdsAddAnimal>();
    ComponentRegistry::Register<LosePanel>();
    ComponentRegistry::Register<SolutionPanel>();
    ComponentRegistry::Register<PausePanel>();
    ComponentRegistry::Register<TutorialPanel>();
    ComponentRegistry::Register<TutorialBlackPanel>();
    ComponentRegistry::Register<ScriptCallBackTutBlack>();
    ComponentRegistry::Register<TapGuard>();
    ComponentRegistry::Register<NotiBoardInGame>();
    ComponentRegistry::Register<RateUsPanel>();
    ComponentRegistry::Register<PrivacyPanel>();
}
