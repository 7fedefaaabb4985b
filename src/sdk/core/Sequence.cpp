#include "sdk/core/Sequence.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <typeinfo>

#include "sdk/core/SequenceCancelException.h"
#include "sdk/core/VGuid.h"
#include "sdk/core/YieldInstructionSequence.h"

Sequence<void>::Sequence() : guid_(VGuid::NewGuid()) {}

Sequence<void>::~Sequence() = default;

std::vector<std::shared_ptr<IEnumerator>>& Sequence<void>::Enumerators() {
    if (!enumerators_) enumerators_.emplace(1, Enumerator());
    return *enumerators_;
}

bool Sequence<void>::Step() {
    if (Done()) return false;
    auto& stack = Enumerators();
    try {
        std::shared_ptr<IEnumerator> top = stack.back();
        if (!top) {
            stack.pop_back();
            return true;
        }
        if (!top->Step()) {
            auto* nested = dynamic_cast<Sequence<>*>(top.get());
            if (nested && nested->Failed()) OnException(nested->Exception());
            if (!stack.empty() && stack.back() == top) stack.pop_back();
            return true;
        }
        Handle(top->Current());
    } catch (...) {
        OnException(std::current_exception());
    }
    return true;
}

void Sequence<void>::Handle(const SeqYield& value) {
    auto& stack = Enumerators();
    if (stack.size() == 1) current_ = value;
    if (value.routine())
        stack.push_back(value.routine());
    else if (const YieldInstruction* wait = value.instruction())
        stack.push_back(std::make_shared<YieldInstructionSequence>(*wait));
}

void Sequence<void>::Reset() { enumerators_.reset(); }

void Sequence<void>::OnException(std::exception_ptr) {
    exception_ = std::make_exception_ptr(SequenceCancelException());
}

bool Sequence<void>::Equals(const Sequence<>& other) const {
    return this == &other || (typeid(*this) == typeid(other) && guid_ == other.guid_);
}

size_t Sequence<void>::GetHashCode() const { return std::hash<std::string>{}(guid_); }

// Conversions between the plain values a routine yields.
namespace {
[[noreturn]] void CannotConvert(const char* to) {
    throw std::invalid_argument(std::string("cannot convert the current value to ") + to);
}

std::optional<double> ParseNumber(const std::string& text) {
    double v = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && *begin == ' ') ++begin;
    while (end > begin && end[-1] == ' ') --end;
    auto [ptr, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return v;
}

double AsNumber(const VValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* s = std::get_if<std::string>(&v))
        if (auto parsed = ParseNumber(*s)) return *parsed;
    CannotConvert("number");
}

int64_t AsInteger(const VValue& v, int64_t lo, int64_t hi) {
    if (auto* i = std::get_if<int64_t>(&v)) {
        if (*i < lo || *i > hi) CannotConvert("integer");
        return *i;
    }
    // Fractions round half to even, as the general conversion does.
    double d = std::nearbyint(AsNumber(v));
    if (!(d >= static_cast<double>(lo) && d <= static_cast<double>(hi))) CannotConvert("integer");
    return static_cast<int64_t>(d);
}
}  // namespace

template <>
std::optional<bool> SeqValueAs<bool>(const SeqYield& y) {
    if (y.IsNothing()) return std::nullopt;
    const VValue& v = y.value();
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* s = std::get_if<std::string>(&v)) {
        if (*s == "True" || *s == "true") return true;
        if (*s == "False" || *s == "false") return false;
        CannotConvert("bool");
    }
    if (v.index() == 0) CannotConvert("bool");
    return AsNumber(v) != 0;
}

template <>
std::optional<int64_t> SeqValueAs<int64_t>(const SeqYield& y) {
    if (y.IsNothing()) return std::nullopt;
    if (y.value().index() == 0) CannotConvert("integer");
    return AsInteger(y.value(), std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

template <>
std::optional<int> SeqValueAs<int>(const SeqYield& y) {
    if (y.IsNothing()) return std::nullopt;
    if (y.value().index() == 0) CannotConvert("integer");
    return static_cast<int>(AsInteger(y.value(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <>
std::optional<double> SeqValueAs<double>(const SeqYield& y) {
    if (y.IsNothing()) return std::nullopt;
    if (y.value().index() == 0) CannotConvert("number");
    return AsNumber(y.value());
}

template <>
std::optional<std::string> SeqValueAs<std::string>(const SeqYield& y) {
    if (y.IsNothing()) return std::nullopt;
    const VValue& v = y.value();
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* b = std::get_if<bool>(&v)) return std::string(*b ? "True" : "False");
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) {
        char buffer[32];
        auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, *d);
        return std::string(buffer, ptr);
    }
    CannotConvert("text");
}
