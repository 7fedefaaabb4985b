#pragma once

// Component registration of the meta screens, one function per screen family.
void RegisterShopComponents();
void RegisterSkinComponents();
void RegisterQuestComponents();
void RegisterSpinComponents();
