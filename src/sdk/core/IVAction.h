#pragma once

// A unit of SDK work: whether it may run now, running it, and whether it has finished.
class IVAction {
public:
    virtual ~IVAction() = default;
    // A report only: the action loop never reads it.
    virtual bool Done() const = 0;
    virtual void Invoke() = 0;
    // A cheap check that does not throw.
    virtual bool CanInvoke() = 0;
};
