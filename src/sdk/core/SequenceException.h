#pragma once
#include "sdk/core/VSdkException.h"

// A failure of an SDK sequence.
class SequenceException : public VSdkException {
public:
    using VSdkException::VSdkException;
};
