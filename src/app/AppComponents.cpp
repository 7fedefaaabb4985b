/*
 * Adds the sample scenes' counter component to the component registry.
 */
#include "AppComponents.h"

#include "platform/ComponentRegistry.h"
#include "samples/ShowcaseCounter.h"

void RegisterAppComponents() {
    ComponentRegistry::Register<ShowcaseCounter>();
}
