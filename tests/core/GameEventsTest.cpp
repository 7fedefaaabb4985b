/*
 * Checks who hears a push on the event bus and that the bus object stays the same between calls. A
 * push reaches current subscribers only, and a subscription tied to a game object ends with that
 * object.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/GameEvents.h"

namespace {
using EventBus = EngineFixture;

struct NoticeBoard : Behaviour {
    COMPONENT_TYPE(NoticeBoard)
    std::vector<std::string>* shown = nullptr;
    void Awake() override {
        GameEvents::Get()
            .onNotice.Subscribe([this](const std::string& t) { shown->push_back(t); })
            .AddTo(gameObject());
    }
};

TEST_F(EventBus, LaterSubscribersMissEarlierPushesAndDestroyedOnesHearNothing) {
    auto& events = GameEvents::Get();
    events.onNotice.Push("nobody listens");
    std::vector<std::string> shown;
    // Created inactive so that Awake, and with it the subscription, waits for SetActive(true).
    GameObject& board = scene().CreateObject("board", nullptr, false);
    board.AddComponent<NoticeBoard>().shown = &shown;
    board.SetActive(true);
    events.onNotice.Push("Not enough coin !");
    // The next push comes in the same frame, so the subscription must end at once.
    Destroy(board);
    events.onNotice.Push("Coming Soon!");
    Frames(1);
    events.onNotice.Push("No internet");
    EXPECT_EQ(shown, std::vector<std::string>{"Not enough coin !"});
}

TEST_F(EventBus, ChannelsLiveUntilTheProcessResets) {
    auto& events = GameEvents::Get();
    int scores = 0;
    Subscription s = events.onScoreChanged.Subscribe([&](const int& v) { scores += v; });
    events.onScoreChanged.Push(0);
    events.onScoreChanged.Push(150);
    EXPECT_EQ(&GameEvents::Get(), &events);
    // 0 + 150; a push delivered twice would give 300.
    EXPECT_EQ(scores, 150);
}
}  // namespace
