#pragma once
#include <atomic>
#include <memory>

#include "platform/ProcessReset.h"

// Base of the SDK's plain singletons: Instance() creates the object with its parameterless
// constructor on first use. Threads racing on the first call may each construct one; the first to
// publish wins and every caller gets that one, so no caller keeps writing into a discarded copy.
template <class T>
class VSingleton {
public:
    static std::shared_ptr<T> Instance() {
        if (std::shared_ptr<T> existing = instance_.load()) return existing;
        auto created = std::make_shared<T>();
        std::shared_ptr<T> expected;
        if (!instance_.compare_exchange_strong(expected, created)) return expected;
        ProcessReset::Register(&ResetInstance);
        return created;
    }
    // Forgets the instance; the next Instance() makes a new one.
    static void ResetInstance() { instance_.store(nullptr); }

private:
    static inline std::atomic<std::shared_ptr<T>> instance_;
};
