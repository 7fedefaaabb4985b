/*
 * Drives the SDK from the host's frames. Init wraps the start-up coroutine in a sequence;
 * StartSequence takes its first step at once and Tick takes one more each frame, and an exception
 * handed to the wrapper's handler marks the start-up Failed. Tick also ends timed waits and runs
 * the once-a-second loop. The frame state has no lock and belongs to the main thread, while the
 * installed host is guarded by hostMutex_ and the flags read from other threads are atomic.
 */
#include "sdk/core/VantorMain.h"

#include <exception>
#include <string>

#include "platform/Log.h"
#include "sdk/core/SdkCoreState.h"
#include "sdk/core/SequenceWrap.h"
#include "sdk/core/VDefaultHost.h"
#include "sdk/core/VSdkException.h"
#include "sdk/core/VantorModules.h"

VEvent VantorMain::OnInitComplete;
VEvent VantorMain::OnGameStop;
VEvent VantorMain::OnGameContinue;
VEvent VantorMain::OnUpdate;

namespace {
template <class Interface>
std::shared_ptr<Interface> GetInstance(const VantorModules::Entry& entry) {
    std::shared_ptr<IVMainInit> created = entry.create ? entry.create() : nullptr;
    // Casting a null pointer gives null, so a missing factory, a factory returning nothing and a
    // module of the wrong interface all end in the same exception.
    auto instance = std::dynamic_pointer_cast<Interface>(created);
    if (!instance) throw VSdkException("Failed to created instance of type: " + entry.typeName);
    return instance;
}

// Essentials' stop and continue calls never leave the host; one failing does not stop the next.
template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("SDK ") + what + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("SDK ") + what + " failed");
    }
}
}  // namespace

VantorMain& VantorMain::Instance() {
    static VantorMain host;
    SdkCoreState::Touch();
    return host;
}

bool VantorMain::HasInstance() {
    std::lock_guard guard(hostMutex_);
    return static_cast<bool>(host_);
}

void VantorMain::SetHost(std::shared_ptr<IVantorHost> host) {
    SdkCoreState::Touch();
    {
        std::lock_guard guard(hostMutex_);
        host_ = std::move(host);
    }
    applicationRunning_ = true;
}

std::shared_ptr<IVantorHost> VantorMain::Host() {
    std::lock_guard guard(hostMutex_);
    // Created under the lock, so threads asking at the same moment get the same default host.
    if (!host_) host_ = std::make_shared<VDefaultHost>("");
    return host_;
}

std::optional<std::thread::id> VantorMain::MainThreadId() {
    std::thread::id id = mainThreadId_.load();
    // A default-constructed id belongs to no running thread and stands for "not recorded yet";
    // until then IsMainThread is false on every thread.
    if (id == std::thread::id()) return std::nullopt;
    return id;
}

bool VantorMain::IsMainThread() { return mainThreadId_.load() == std::this_thread::get_id(); }

void VantorMain::RecordMainThread() { mainThreadId_ = std::this_thread::get_id(); }

void VantorMain::Init() {
    ExecState state = InitState();
    // NotStarted and Failed go on, so calling Init again after a failure retries the start-up.
    // Call it on the main thread: the first step records the calling thread as such.
    if (state == ExecState::Processing || state == ExecState::Succeed) return;
    VantorMain& host = Instance();
    if (!HasInstance()) SetHost(std::make_shared<VDefaultHost>(""));
    auto sequence = std::make_shared<SequenceWrap>(InitIEnumerator(), [](std::exception_ptr e) {
        initState_ = ExecState::Failed;
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            Log::Error(std::string("SDK start-up step failed: ") + ex.what());
        } catch (...) {
            Log::Error("SDK start-up step failed");
        }
    });
    host.StartSequence(sequence);
}

VRoutine VantorMain::InitIEnumerator() {
    RecordMainThread();
    initState_ = ExecState::Processing;
    co_yield CallEssentials();
    co_yield CallInit();
    // Set before the event, so that handlers already see InitComplete() as true.
    initState_ = ExecState::Succeed;
    OnInitComplete.Raise();
}

VRoutine VantorMain::CallEssentials() {
    // A retry after a failed start-up would otherwise keep the earlier essentials and notify them
    // as well.
    essentials_.clear();
    for (const VantorModules::Entry& entry : VantorModules::Essentials()) {
        essentials_.push_back(GetInstance<IVEssential>(entry));
        co_yield nullptr;
    }
}

VRoutine VantorMain::CallInit() {
    for (const VantorModules::Entry& entry : VantorModules::Inits()) {
        std::shared_ptr<IVInit> module = GetInstance<IVInit>(entry);
        initModules_.push_back(module);  // the routine may use its module until it ends
        co_yield module->Init();
    }
}

void VantorMain::StartSequence(std::shared_ptr<IEnumerator> sequence) {
    // A sequence that ends in its first step is never stored.
    if (sequence->Step()) sequences_.push_back(std::move(sequence));
}

void VantorMain::WaitThenSet(const YieldInstruction& wait, std::shared_ptr<bool> flag) {
    // Deadlines count from the clocks of the latest Tick: at game time 10, a wait of 2 seconds
    // ends in the first frame whose game time is at least 12. Other kinds of wait need no
    // deadline.
    double until = 0;
    if (auto* seconds = std::get_if<VWaitForSeconds>(&wait)) until = gameTime_ + seconds->seconds;
    if (auto* seconds = std::get_if<VWaitForSecondsRealtime>(&wait)) until = realTime_ + seconds->seconds;
    waits_.push_back(Wait{wait, until, std::move(flag)});
}

void VantorMain::StartLoop(std::function<void()> pass) {
    // There is one loop slot, so a new pass replaces the previous one.
    loop_ = std::move(pass);
    nextLoopPass_ = realTime_ + 1.0;
    loop_();
}

void VantorMain::Tick(double gameTime, double realTime) {
    // The clocks move first, so waits started by this frame's handlers and routines count from the
    // new time.
    gameTime_ = gameTime;
    realTime_ = realTime;
    OnUpdate.Raise();
    // Waits first, so a sequence whose wait ended this frame goes on in this frame's step.
    for (size_t i = 0; i < waits_.size();) {
        Wait& w = waits_[i];
        bool over;
        // The case numbers are positions in the YieldInstruction variant. Reordering its
        // alternatives would compare deadlines with the wrong clock.
        switch (w.what.index()) {
            case 0: over = gameTime_ >= w.until; break;
            case 1: over = realTime_ >= w.until; break;
            default: over = true; break;  // the next frame, or the end of this one, has come
        }
        if (!over) {
            ++i;
            continue;
        }
        *w.flag = true;
        // The index stays put, because the next wait has moved into this slot.
        waits_.erase(waits_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Sequences started during this pass take their first step at once and the next one next frame.
    std::vector<std::shared_ptr<IEnumerator>> stepping;
    // A step may call StartSequence, which appends to sequences_; swapping the list out keeps this
    // iteration valid.
    stepping.swap(sequences_);
    for (auto& sequence : stepping)
        if (sequence->Step()) sequences_.push_back(std::move(sequence));
    if (loop_) {
        if (!applicationRunning_) {
            loop_ = nullptr;
        } else if (realTime_ >= nextLoopPass_) {
            // Counted from now, not from the missed deadline, so a long frame causes no burst: due
            // at 11.0 but reached at 13.5, the pass runs once and is next due at 14.5.
            nextLoopPass_ = realTime_ + 1.0;
            loop_();
        }
    }
}

void VantorMain::OnApplicationFocus(bool focused) {
    RecordMainThread();
    focused ? CheckGameContinue() : CheckGameStop();
}

void VantorMain::OnApplicationPause(bool paused) {
    RecordMainThread();
    paused ? CheckGameStop() : CheckGameContinue();
}

void VantorMain::OnApplicationQuit() {
    RecordMainThread();
    // Cleared before the stop, so stop handlers can tell a quit from a pause through
    // ApplicationRunning().
    applicationRunning_ = false;
    CheckGameStop();
}

void VantorMain::CheckGameStop() {
    // Losing focus and then being paused gives one stop. The flag is set before the event, so a
    // notification arriving from inside a handler does not start a second one.
    if (gameStop_) return;
    gameStop_ = true;
    OnGameStop.Raise();
    for (auto& essential : essentials_) Guarded("stop", [&] { essential->OnPostStop(); });
}

void VantorMain::CheckGameContinue() {
    // Without an earlier stop there is nothing to resume, so a focus gain at launch raises no
    // event. After a stop, whichever of focus or unpause comes first continues the game.
    if (!gameStop_) return;
    gameStop_ = false;
    for (auto& essential : essentials_) Guarded("continue", [&] { essential->OnPreContinue(); });
    OnGameContinue.Raise();
}

void VantorMain::ResetState() {
    VantorMain& host = Instance();
    host.gameStop_ = false;
    host.gameTime_ = host.realTime_ = 0;
    host.sequences_.clear();
    host.waits_.clear();
    // nextLoopPass_ needs no reset, since StartLoop sets it before the loop can run again.
    host.loop_ = nullptr;
    {
        std::lock_guard guard(hostMutex_);
        host_.reset();
    }
    initState_ = ExecState::NotStarted;
    mainThreadId_ = std::thread::id();
    applicationRunning_ = false;
    essentials_.clear();
    initModules_.clear();
    OnInitComplete.Clear();
    OnGameStop.Clear();
    OnGameContinue.Clear();
    OnUpdate.Clear();
}
