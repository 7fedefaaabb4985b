#pragma once
#include "sdk/core/SequenceException.h"

// The reason a sequence stopped after a failure with the default drop-out.
class SequenceCancelException : public SequenceException {
public:
    SequenceCancelException() : SequenceException("Sequence stopped on request") {}
    using SequenceException::SequenceException;
};
