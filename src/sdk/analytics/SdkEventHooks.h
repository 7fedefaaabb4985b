#pragma once
#include <functional>
#include <memory>

#include "sdk/core/VEvent.h"

// An owner's handlers on the SDK's process-wide events (game stop and continue, configuration applied).
// A handler runs only while its hooks object lives. Handlers are never removed from the events: the owner
// may go at process exit after the events themselves, and the process reset clears the events anyway.
class SdkEventHooks {
public:
    void Add(VEvent& event, std::function<void()> handler) {
        event.Add([alive = std::weak_ptr<void>(token_), handler = std::move(handler)] {
            if (alive.lock()) handler();
        });
    }

private:
    std::shared_ptr<void> token_ = std::make_shared<char>();
};
