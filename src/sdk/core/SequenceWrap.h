#pragma once
#include "sdk/core/SeqWrap.h"
#include "sdk/core/VRoutine.h"

// An untyped sequence over a routine: its current value is whatever the root routine yielded.
class SequenceWrap : public SeqWrap<SeqYield> {
public:
    explicit SequenceWrap(std::shared_ptr<IEnumerator> routine, DropOut ifDropOut = nullptr)
        : SeqWrap<SeqYield>(std::move(routine), std::move(ifDropOut)) {}
    explicit SequenceWrap(VRoutine&& routine, DropOut ifDropOut = nullptr)
        : SequenceWrap(std::move(routine).Share(), std::move(ifDropOut)) {}
};
