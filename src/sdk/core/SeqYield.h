#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "sdk/core/IEnumerator.h"

// A plain value a routine may yield.
using VValue = std::variant<std::monostate, bool, int64_t, double, std::string>;

// The waits a routine may yield, timed by the host's frames (VantorMain::Tick): seconds of game time
// (which stops while the game's time scale is 0), seconds of real time, the next frame, the end of the
// current frame.
struct VWaitForSeconds {
    double seconds = 0;
};
struct VWaitForSecondsRealtime {
    double seconds = 0;
};
struct VNextFrame {};
struct VEndOfFrame {};
using YieldInstruction = std::variant<VWaitForSeconds, VWaitForSecondsRealtime, VNextFrame, VEndOfFrame>;

// What an SDK routine yields: nothing (wait one step), a value, another routine (run it to its end
// first) or a wait.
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
    SeqYield(VWaitForSeconds w) : instruction_(w), hasInstruction_(true) {}
    SeqYield(VWaitForSecondsRealtime w) : instruction_(w), hasInstruction_(true) {}
    SeqYield(VNextFrame w) : instruction_(w), hasInstruction_(true) {}
    SeqYield(VEndOfFrame w) : instruction_(w), hasInstruction_(true) {}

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
