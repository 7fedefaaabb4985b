#pragma once
#include <memory>
#include <mutex>

#include "platform/ProcessReset.h"

// Base of the SDK's plain singletons: Instance() creates the object with its parameterless
// constructor on first use. Threads racing on the first call may each construct one; the first to
// publish wins and every caller gets that one, so no caller keeps writing into a discarded copy.
// (The pointer sits behind a short lock: libstdc++'s atomic shared_ptr is invisible to the thread
// sanitizer.)
template <class T>
class VSingleton {
public:
    static std::shared_ptr<T> Instance() {
        {
            std::lock_guard guard(mutex_);
            if (instance_) return instance_;
        }
        auto created = std::make_shared<T>();  // outside the lock: a constructor may use other singletons
        std::lock_guard guard(mutex_);
        if (instance_) return instance_;
        instance_ = created;
        ProcessReset::Register(&ResetInstance);
        return created;
    }
    // Forgets the instance; the next Instance() makes a new one.
    static void ResetInstance() {
        std::shared_ptr<T> old;
        std::lock_guard guard(mutex_);
        old.swap(instance_);
    }

private:
    static inline std::mutex mutex_;
    static inline std::shared_ptr<T> instance_;
};
