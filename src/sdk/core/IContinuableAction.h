#pragma once
#include "sdk/core/IVAction.h"

// Marks an action that a chain or end action may wrap.
class IContinuableAction : public virtual IVAction {};
