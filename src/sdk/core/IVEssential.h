#pragma once
#include "sdk/core/IVMainInit.h"

// A module that lives for the whole run and is told about game stops and resumes: OnPostStop after
// the stop event's handlers, OnPreContinue before the continue event's handlers.
class IVEssential : public virtual IVMainInit {
public:
    virtual void OnPreContinue() = 0;
    virtual void OnPostStop() = 0;
};
