#pragma once
#include <memory>

#include "sdk/core/Sequence.h"

// Holds a sequence on a wait: its first step hands the wait to the SDK host, which sets the flag once
// the wait is over (VantorMain::Tick); until then every step yields nothing.
class YieldInstructionSequence : public Sequence<> {
public:
    explicit YieldInstructionSequence(YieldInstruction instruction);
    std::shared_ptr<IEnumerator> Enumerator() override;

    const YieldInstruction yieldInstruction;

private:
    std::shared_ptr<bool> flag_ = std::make_shared<bool>(false);
};
