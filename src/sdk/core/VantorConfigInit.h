#pragma once
#include "sdk/core/IVInit.h"

// The start-up module of the remote configuration: applies the stored answer, then asks the gateway on
// a worker and holds the start-up until that exchange has ended (answer or failure).
class VantorConfigInit : public IVInit {
public:
    VRoutine Init() override;
    static void UpdateFromWeb();
};
