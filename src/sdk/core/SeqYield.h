#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/Routine.h"
#include "sdk/core/IEnumerator.h"

// A plain value a routine may yield.
using VValue = std::variant<std::monostate, bool, int64_t, double, std::string>;
// The engine wait instructions a routine may yield; the sequence waits for them on the SDK host.
using YieldInstruction = std::variant<WaitForSeconds, WaitForSecondsRealtime, NextFrame, EndOfFrame>;

// What an SDK routine yields: nothing (wait one step), a value, another routine (run it to its end
// first) or an engine wait instruction.
class SeqYield {
public:
    SeqYield() = default;
    SeqYield(std::nullptr_t) {}
    SeqYield(bool v) : value_(v) {}
    SeqYield(int v) : value_(int64_t{v}) {}
    SeqYield(int64_t v) : value_(v) {}
    SeqYield(double v) : value_(v) {}
    SeqYield(const char* v) : value_(std::string(v)) {}
    SeqYield(std::string v) : value_(std::move(v)) {}
    template <class R, class = std::enable_if_t<std::is_base_of_v<IEnumerator, R>>>
    SeqYield(std::shared_ptr<R> routine) : routine_(std::move(routine)) {}
    SeqYield(WaitForSeconds w) : instruction_(w), hasInstruction_(true) {}
    SeqYield(WaitForSecondsRealtime w) : instruction_(w), hasInstruction_(true) {}
    SeqYield(NextFrame w) : instruction_(w), hasInstruction_(true) {}
    SeqYield(EndOfFrame w) : instruction_(w), hasInstruction_(true) {}

    bool IsNothing() const { return !routine_ && !hasInstruction_ && value_.index() == 0; }
    const VValue& value() const { return value_; }
    const std::shared_ptr<IEnumerator>& routine() const { return routine_; }
    const YieldInstruction* instruction() const { return hasInstruction_ ? &instruction_ : nullptr; }

private:
    VValue value_;
    std::shared_ptr<IEnumerator> routine_;
    YieldInstruction instruction_;
    bool hasInstruction_ = false;
};
