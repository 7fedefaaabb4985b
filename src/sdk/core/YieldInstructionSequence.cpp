/*
 * Turns a wait into a coroutine that polls a shared flag. The coroutine holds its own shared_ptr
 * to the flag, so polling stays valid after the sequence object is gone.
 */
#include "sdk/core/YieldInstructionSequence.h"

#include "sdk/core/VRoutine.h"
#include "sdk/core/VantorMain.h"

namespace {
VRoutine WaitForFlag(YieldInstruction instruction, std::shared_ptr<bool> flag) {
    VantorMain::Instance().WaitThenSet(instruction, flag);
    while (!*flag) co_yield nullptr;
}
}  // namespace

YieldInstructionSequence::YieldInstructionSequence(YieldInstruction instruction) : yieldInstruction(instruction) {}

std::shared_ptr<IEnumerator> YieldInstructionSequence::Enumerator() {
    return WaitForFlag(yieldInstruction, flag_).Share();
}
