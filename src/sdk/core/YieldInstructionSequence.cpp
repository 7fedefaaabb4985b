#include "sdk/core/YieldInstructionSequence.h"

#include "platform/Engine.h"
#include "sdk/core/VRoutine.h"
#include "sdk/core/VantorMain.h"

namespace {
Routine WaitThenSet(YieldInstruction instruction, std::shared_ptr<bool> flag) {
    switch (instruction.index()) {
        case 0: co_await std::get<WaitForSeconds>(instruction); break;
        case 1: co_await std::get<WaitForSecondsRealtime>(instruction); break;
        case 2: co_await NextFrame{}; break;
        case 3: co_await EndOfFrame{}; break;
    }
    *flag = true;
}

VRoutine WaitForFlag(YieldInstruction instruction, std::shared_ptr<bool> flag) {
    StartRoutine(VantorMain::Instance(), WaitThenSet(instruction, flag));
    while (!*flag) co_yield nullptr;
}
}  // namespace

YieldInstructionSequence::YieldInstructionSequence(YieldInstruction instruction) : yieldInstruction(instruction) {}

std::shared_ptr<IEnumerator> YieldInstructionSequence::Enumerator() {
    return WaitForFlag(yieldInstruction, flag_).Share();
}
