#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "sdk/core/ExecState.h"
#include "sdk/core/IVEssential.h"
#include "sdk/core/VEvent.h"
#include "sdk/core/VRoutine.h"

// The host of the publisher SDK: the component on the persistent scene object "Vantor". It runs the
// start-up (essentials, then init modules, in VantorModules order), records the main thread, raises
// OnUpdate every frame, and turns focus loss, pause and quit into one game stop and the matching
// resume into one game continue. On a stop the event handlers run before the essentials; on a
// continue the essentials run before the handlers.
//
// Its events are process-wide, so worker threads can subscribe without touching the scene; they are
// raised on the main thread.
class VantorMain : public Behaviour {
public:
    COMPONENT_TYPE(VantorMain)

    // The host, created on first use (main thread): the root object "Vantor" is found or made, given
    // this component if it has none, and kept across scene loads.
    static VantorMain& Instance();
    // True once the host exists in the current scene.
    static bool HasInstance();

    // Starts the start-up unless it is running or has succeeded.
    static void Init();
    static ExecState InitState() { return initState_.load(); }
    static bool InitComplete() { return InitState() == ExecState::Succeed; }
    static std::optional<std::thread::id> MainThreadId();
    static bool IsMainThread();
    // True from the creation of the host until the application quits.
    static bool ApplicationRunning() { return applicationRunning_.load(); }
    static const std::vector<std::shared_ptr<IVEssential>>& Essentials() { return essentials_; }

    // Raised once when start-up finishes.
    static VEvent OnInitComplete;
    static VEvent OnGameStop;
    static VEvent OnGameContinue;
    static VEvent OnUpdate;

    // The component of that type on the host object, added if missing.
    template <class T>
    T& AddIfNotExist() {
        if (T* existing = gameObject().GetComponent<T>()) return *existing;
        return gameObject().AddComponent<T>();
    }

    // Steps an SDK routine or sequence once now and then once per frame until it ends.
    RoutineHandle StartSequence(std::shared_ptr<IEnumerator> sequence);

    bool gameStop() const { return gameStop_; }

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Back to the state of a fresh process (tests).
    static void ResetState();

private:
    static VRoutine InitIEnumerator();
    static VRoutine CallEssentials();
    static VRoutine CallInit();
    static void RecordMainThread();
    void CheckGameStop();
    void CheckGameContinue();

    bool gameStop_ = false;

    static inline Ref<VantorMain> instance_;
    static inline std::atomic<ExecState> initState_{ExecState::NotStarted};
    static inline std::atomic<std::thread::id> mainThreadId_{};
    static inline std::atomic<bool> applicationRunning_{false};
    static inline std::vector<std::shared_ptr<IVEssential>> essentials_;
    static inline std::vector<std::shared_ptr<IVMainInit>> initModules_;
};
