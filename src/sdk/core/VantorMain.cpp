#include "sdk/core/VantorMain.h"

#include <exception>
#include <string>

#include "platform/Log.h"
#include "sdk/core/SdkCoreState.h"
#include "sdk/core/SequenceWrap.h"
#include "sdk/core/VSdkException.h"
#include "sdk/core/VantorModules.h"

VEvent VantorMain::OnInitComplete;
VEvent VantorMain::OnGameStop;
VEvent VantorMain::OnGameContinue;
VEvent VantorMain::OnUpdate;

namespace {
Routine StepEachFrame(std::shared_ptr<IEnumerator> sequence) {
    while (sequence->Step()) co_await NextFrame{};
}

template <class Interface>
std::shared_ptr<Interface> GetInstance(const VantorModules::Entry& entry) {
    std::shared_ptr<IVMainInit> created = entry.create ? entry.create() : nullptr;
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
    if (VantorMain* cached = instance_.Get()) return *cached;
    SdkCoreState::Touch();
    Scene& scene = Engine::Current().scene();
    GameObject* host = scene.FindRoot("Vantor");
    if (!host) host = &scene.CreateObject("Vantor");
    applicationRunning_ = true;
    VantorMain* main = host->GetComponent<VantorMain>();
    if (!main) main = &host->AddComponent<VantorMain>();
    instance_ = Ref<VantorMain>(main);
    main->SetEnabled(true);
    scene.DontDestroyOnLoad(*host);
    return *main;
}

bool VantorMain::HasInstance() { return static_cast<bool>(instance_); }

std::optional<std::thread::id> VantorMain::MainThreadId() {
    std::thread::id id = mainThreadId_.load();
    if (id == std::thread::id()) return std::nullopt;
    return id;
}

bool VantorMain::IsMainThread() { return mainThreadId_.load() == std::this_thread::get_id(); }

void VantorMain::RecordMainThread() { mainThreadId_ = std::this_thread::get_id(); }

void VantorMain::Init() {
    ExecState state = InitState();
    if (state == ExecState::Processing || state == ExecState::Succeed) return;
    VantorMain& host = Instance();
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
    initState_ = ExecState::Succeed;
    OnInitComplete.Raise();
}

VRoutine VantorMain::CallEssentials() {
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

RoutineHandle VantorMain::StartSequence(std::shared_ptr<IEnumerator> sequence) {
    return StartRoutine(*this, StepEachFrame(std::move(sequence)));
}

void VantorMain::Update() { OnUpdate.Raise(); }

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
    applicationRunning_ = false;
    CheckGameStop();
}

void VantorMain::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void VantorMain::CheckGameStop() {
    if (gameStop_) return;
    gameStop_ = true;
    OnGameStop.Raise();
    for (auto& essential : essentials_) Guarded("stop", [&] { essential->OnPostStop(); });
}

void VantorMain::CheckGameContinue() {
    if (!gameStop_) return;
    gameStop_ = false;
    for (auto& essential : essentials_) Guarded("continue", [&] { essential->OnPreContinue(); });
    OnGameContinue.Raise();
}

void VantorMain::ResetState() {
    instance_.Reset();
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
