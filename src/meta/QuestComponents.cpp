#include "meta/MetaComponents.h"

#include "platform/ComponentRegistry.h"

void RegisterQuestComponents() {}
