#pragma once
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/IEnumerator.h"
#include "sdk/core/SeqYield.h"

template <class T = void>
class Sequence;

// Runs a tree of SDK routines depth first, one step of the tree per Step: a yielded routine runs to
// its end before its parent resumes, a yielded wait instruction holds the tree until it is over. An
// exception anywhere in the tree becomes one OnException call instead of leaving Step; the base
// OnException stops the whole sequence with a SequenceCancelException. Stepped by one thread only.
template <>
class Sequence<void> : public IEnumerator {
public:
    Sequence();
    ~Sequence() override;

    // The root routine.
    virtual std::shared_ptr<IEnumerator> Enumerator() = 0;
    bool Step() override;
    // The last value the root routine yielded.
    const SeqYield& Current() const override { return current_; }
    // Drops the routine stack; the next step builds it again from Enumerator().
    virtual void Reset();
    std::exception_ptr Exception() const { return exception_; }
    bool Failed() const { return exception_ != nullptr; }
    bool Done() const { return exception_ != nullptr || (enumerators_ && enumerators_->empty()); }
    virtual void OnException(std::exception_ptr e);

    // Same object, or a sequence of the same class with the same identifier.
    bool Equals(const Sequence<>& other) const;
    size_t GetHashCode() const;
    const std::string& guid() const { return guid_; }

protected:
    std::vector<std::shared_ptr<IEnumerator>>& Enumerators();
    void Handle(const SeqYield& value);

    std::optional<std::vector<std::shared_ptr<IEnumerator>>> enumerators_;
    SeqYield current_;
    std::exception_ptr exception_;
    std::string guid_;
};

// The value of a yield converted to T the general way (numbers, booleans and texts into each other);
// none when nothing was yielded; throws when it cannot be converted.
template <class T>
std::optional<T> SeqValueAs(const SeqYield& value);
template <>
std::optional<bool> SeqValueAs<bool>(const SeqYield& value);
template <>
std::optional<int> SeqValueAs<int>(const SeqYield& value);
template <>
std::optional<int64_t> SeqValueAs<int64_t>(const SeqYield& value);
template <>
std::optional<double> SeqValueAs<double>(const SeqYield& value);
template <>
std::optional<std::string> SeqValueAs<std::string>(const SeqYield& value);
template <>
inline std::optional<SeqYield> SeqValueAs<SeqYield>(const SeqYield& value) {
    if (value.IsNothing()) return std::nullopt;
    return value;
}

// A sequence whose current value is read as T.
template <class T>
class Sequence : public Sequence<void> {
public:
    virtual std::shared_ptr<IEnumerator> EnumeratorT() = 0;
    std::shared_ptr<IEnumerator> Enumerator() override { return EnumeratorT(); }
    // Rethrows the stop reason once the sequence has stopped.
    std::optional<T> CurrentT() const {
        if (exception_) std::rethrow_exception(exception_);
        return SeqValueAs<T>(current_);
    }
    void Dispose() { Reset(); }
};
