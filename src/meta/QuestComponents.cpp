/*
 * Registers the quest row, the quest panel and ButtonQuestUI with the component registry in one
 * call.
 */
#include "meta/MetaComponents.h"

#include "meta/ButtonQuestUI.h"
#include "meta/Quest.h"
#include "meta/QuestPanel.h"
#include "platform/ComponentRegistry.h"

void RegisterQuestComponents() {
    ComponentRegistry::Register<Quest>();
    ComponentRegistry::Register<QuestPanel>();
    ComponentRegistry::Register<ButtonQuestUI>();
}
