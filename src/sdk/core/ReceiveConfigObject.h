#pragma once
#include "sdk/core/ConfigObject.h"

// One entry of the gateway's answer: a config object that may belong to the running A/B test
// (JSON member "abTesting").
struct ReceiveConfigObject : ConfigObject {
    bool AbTesting = false;
};
