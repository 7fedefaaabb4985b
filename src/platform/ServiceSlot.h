#pragma once
#include <memory>

#include "platform/ProcessReset.h"

// Holds the installed implementation of one outside service. Until a front end installs its own, and
// again after a process reset, the service's built-in default (T::MakeDefault()) answers. Main thread only.
template <class T>
class ServiceSlot {
public:
    static T& Get() {
        std::unique_ptr<T>& slot = Slot();
        if (!slot) slot = T::MakeDefault();
        return *slot;
    }
    static void Install(std::unique_ptr<T> service) { Slot() = std::move(service); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        static const bool registered = (ProcessReset::Register(&Reset), true);
        (void)registered;
        return slot;
    }
    static void Reset() { Slot().reset(); }
};
