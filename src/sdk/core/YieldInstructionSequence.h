#pragma once
#include <memory>

#include "sdk/core/Sequence.h"

// Holds a sequence on an engine wait instruction: its first step starts an engine routine on the SDK
// host that waits for the instruction and then sets the flag; until then every step yields nothing.
class YieldInstructionSequence : public Sequence<> {
public:
    explicit YieldInstructionSequence(YieldInstruction instruction);
    std::shared_ptr<IEnumerator> Enumerator() override;

    const YieldInstruction yieldInstruction;

private:
    std::shared_ptr<bool> flag_ = std::make_shared<bool>(false);
};
