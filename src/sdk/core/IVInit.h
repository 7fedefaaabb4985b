#pragma once
#include "sdk/core/IVMainInit.h"
#include "sdk/core/VRoutine.h"

// A module with a start routine; start-up runs it to its end before it creates the next module.
class IVInit : public virtual IVMainInit {
public:
    virtual VRoutine Init() = 0;
};
