#pragma once
#include <exception>
#include <functional>
#include <memory>

#include "sdk/core/Sequence.h"

// A sequence over a given routine. With a drop-out callback, a failure calls it and the sequence goes
// on with the parent of the routine that failed; without one, the first failure stops the sequence.
template <class T>
class SeqWrap : public Sequence<T> {
public:
    using DropOut = std::function<void(std::exception_ptr)>;

    explicit SeqWrap(std::shared_ptr<IEnumerator> routine, DropOut ifDropOutCallback = nullptr)
        : enumerator(std::move(routine)), ifDropOut(std::move(ifDropOutCallback)) {}

    std::shared_ptr<IEnumerator> EnumeratorT() override { return enumerator; }
    void OnException(std::exception_ptr e) override {
        if (ifDropOut)
            ifDropOut(e);
        else
            Sequence<T>::OnException(e);
    }

protected:
    std::shared_ptr<IEnumerator> enumerator;
    DropOut ifDropOut;
};
