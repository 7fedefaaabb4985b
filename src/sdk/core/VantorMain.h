#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "sdk/core/ExecState.h"
#include "sdk/core/IEnumerator.h"
#include "sdk/core/IVEssential.h"
#include "sdk/core/IVantorHost.h"
#include "sdk/core/SeqYield.h"
#include "sdk/core/VEvent.h"
#include "sdk/core/VRoutine.h"

// The host side of the publisher SDK: it runs the start-up (essentials, then init modules, in
// VantorModules order), records the main thread, raises OnUpdate every frame, steps the SDK's routines
// and its action loop, and turns focus loss, pause and quit into one game stop and the matching resume
// into one game continue. On a stop the event handlers run before the essentials; on a continue the
// essentials run before the handlers.
//
// The program that runs the SDK installs an IVantorHost (SetHost) and drives this object: Tick once per
// frame, and the focus, pause and quit notifications, all on its main thread. Its events are
// process-wide, so worker threads can subscribe at any time; they are raised on the main thread.
class VantorMain {
public:
    // The one host object of the process.
    static VantorMain& Instance();
    // True once a host has been installed.
    static bool HasInstance();
    // Installs the program's host (before Init); the application counts as running from now on.
    static void SetHost(std::shared_ptr<IVantorHost> host);
    // The installed host (safe from any thread); a VDefaultHost keeping nothing on disk when none was
    // installed.
    static std::shared_ptr<IVantorHost> Host();

    // Starts the start-up unless it is running or has succeeded.
    static void Init();
    static ExecState InitState() { return initState_.load(); }
    static bool InitComplete() { return InitState() == ExecState::Succeed; }
    static std::optional<std::thread::id> MainThreadId();
    static bool IsMainThread();
    // True from the installation of the host until the application quits.
    static bool ApplicationRunning() { return applicationRunning_.load(); }
    static const std::vector<std::shared_ptr<IVEssential>>& Essentials() { return essentials_; }

    // Raised once when start-up finishes.
    static VEvent OnInitComplete;
    static VEvent OnGameStop;
    static VEvent OnGameContinue;
    static VEvent OnUpdate;

    // One frame of the host: `gameTime` and `realTime` are its clocks in seconds (game time stops while
    // the game is paused; both only grow). Raises OnUpdate, then steps the routines and the action loop.
    void Tick(double gameTime, double realTime);
    // Steps an SDK routine or sequence once now and then once per Tick until it ends.
    void StartSequence(std::shared_ptr<IEnumerator> sequence);
    // Sets *flag once the wait is over, counted from now (see SeqYield.h).
    void WaitThenSet(const YieldInstruction& wait, std::shared_ptr<bool> flag);
    // Runs `pass` now and then each time a second of real time has passed, until the application quits.
    void StartLoop(std::function<void()> pass);
    bool LoopRunning() const { return static_cast<bool>(loop_); }

    bool gameStop() const { return gameStop_; }

    void OnApplicationFocus(bool focused);
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    // Back to the state of a fresh process (tests).
    static void ResetState();

private:
    static VRoutine InitIEnumerator();
    static VRoutine CallEssentials();
    static VRoutine CallInit();
    static void RecordMainThread();
    void CheckGameStop();
    void CheckGameContinue();

    struct Wait {
        YieldInstruction what;
        double until = 0;
        std::shared_ptr<bool> flag;
    };

    bool gameStop_ = false;
    double gameTime_ = 0, realTime_ = 0;
    std::vector<std::shared_ptr<IEnumerator>> sequences_;
    std::vector<Wait> waits_;
    std::function<void()> loop_;
    double nextLoopPass_ = 0;

    static inline std::mutex hostMutex_;
    static inline std::shared_ptr<IVantorHost> host_;
    static inline std::atomic<ExecState> initState_{ExecState::NotStarted};
    static inline std::atomic<std::thread::id> mainThreadId_{};
    static inline std::atomic<bool> applicationRunning_{false};
    static inline std::vector<std::shared_ptr<IVEssential>> essentials_;
    static inline std::vector<std::shared_ptr<IVMainInit>> initModules_;
};
