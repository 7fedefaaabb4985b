#pragma once
#include <memory>

#include "platform/Component.h"

class Pool;

// Marks a pooled copy with the pool it returns to.
class PoolIdentify final : public Component {
public:
    COMPONENT_TYPE(PoolIdentify)
    std::weak_ptr<Pool> pool;
};
