/*
 * Runs the engine's frame loop and owns the services that scenes and components reach through the
 * current runtime. Each frame measures elapsed time, gathers input, then walks the phases in a
 * fixed order, with hooks following the engine's own work. Events only record quit requests; the
 * quit messages go out at the end of the frame, which ends Run. Teardown happens once, from
 * Shutdown or the destructor, and frames asked for afterwards do nothing. Constructing a runtime
 * or running its frame makes it current, and the one before is put back later.
 */
#include "engine/App/Runtime.h"
#include "engine/Scenes/NativeMessages.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Core/RuntimeLocals.h"
#include "engine/Di/DiContainer.h"
#include "engine/Routines/RoutineScheduler.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneData.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/DataFolders.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"

namespace Engine {

namespace {

// Not an owner: the destructor of the current runtime puts the previous pointer back.
Runtime* g_current = nullptr;

// The current runtime and its per-runtime values change together.
Runtime* SetCurrent(Runtime* runtime) noexcept {
    RuntimeLocals::MakeCurrent(runtime ? &runtime->Locals() : nullptr);
    return std::exchange(g_current, runtime);
}

std::filesystem::path OrDefault(std::filesystem::path path, std::filesystem::path fallback) {
    return path.empty() ? std::move(fallback) : std::move(path);
}

} // namespace

// Members are built in the order the class declares them: m_previous reads g_current before
// SetCurrent below replaces it, and m_time exists before the scheduler is given it.
Runtime::Runtime(RuntimeOptions options)
    : m_previous(g_current),
      m_time(Clock::Get().Monotonic()),
      m_application(options.headless,
                    OrDefault(std::move(options.persistentDataPath),
                              DataFolders::DefaultPersistentData(&DataFolders::SystemEnvironment)),
                    OrDefault(std::move(options.resourcesPath), DataFolders::DefaultResources())),
      m_applicationContext(std::make_shared<DiContainer>()),
      m_routines(std::make_unique<RoutineScheduler>(m_time)),
      m_settings(options.settings ? std::move(options.settings) : std::make_shared<MemorySettingsStore>()) {
    // Makes the first frame's length count from construction rather than from the clock's zero.
    m_time.m_lastFrameStart = m_time.m_start;
    // The delays started under this runtime end with it (Teardown cancels the lifetime).
    m_locals.GetOrMake<DelayLifetime>([this] { return std::make_shared<DelayLifetime>(DelayLifetime{m_lifetime.Token()}); });
    if (options.headless)
        m_application.SetUrlOpener(std::make_shared<LogUrlOpener>());
    else
        m_application.SetUrlOpener(std::make_shared<SystemUrlOpener>());
    // Must precede the scene manager, so that code run while it is built already finds this
    // runtime through Current().
    SetCurrent(this);
    m_scenes = std::make_unique<SceneManager>(*this);
    m_scenes->QueueInitialize(m_applicationContext);
}

// Teardown needs m_scenes alive to unload the scenes, so the managers are released only after it.
// Locals outlast both managers, because objects leaving a scene may still reach per-runtime state.
Runtime::~Runtime() {
    Teardown();
    m_scenes.reset();
    m_routines.reset();
    m_locals.Clear(); // before the hooks: a local may remove its own hook as it goes
    m_hooks.clear();
    // If another runtime has become current meanwhile, it stays current.
    if (g_current == this) SetCurrent(m_previous);
}

Runtime& Runtime::Current() {
    if (!g_current) throw InvalidOperationError("No engine runtime is running.");
    return *g_current;
}

Runtime* Runtime::TryCurrent() noexcept { return g_current; }

Runtime* Runtime::Of(const GameObject& object) noexcept {
    const Detail::SceneData* scene = object.SceneDataOf();
    if (scene && scene->manager) return &scene->manager->GetRuntime();
    return g_current;
}

void Runtime::SetSettings(std::shared_ptr<ISettingsStore> settings) {
    // A null store is replaced by an in-memory one, so Settings() can dereference the pointer
    // without a check.
    m_settings = settings ? std::move(settings) : std::make_shared<MemorySettingsStore>();
}

void Runtime::SetInputSource(std::shared_ptr<IInputSource> source) {
    m_inputSource = std::move(source);
    m_cursor.SetDevice(m_inputSource ? m_inputSource->CursorDevice() : nullptr);
}

void Runtime::InstallApplication(IInstaller& installer) {
    try {
        installer.InstallBindings(*m_applicationContext);
        m_applicationContext->ResolveNonLazy();
    } catch (...) {
        Log::Exception(std::current_exception(), "Installing the application context");
    }
    // Queued even after a failed install, with whatever bindings were made before the exception.
    m_scenes->QueueInitialize(m_applicationContext);
}

// Focus, pause and quit go to the application; every other event type changes the input state.
// Behaviours hear of focus and pause later in the frame, from the PauseAndFocus phase.
void Runtime::ApplyEvents() {
    for (const InputEvent& event : m_events) {
        switch (event.type) {
        case InputEvent::Type::Focus:
            m_application.NotifyFocus(event.flag);
            break;
        case InputEvent::Type::Pause:
            m_application.NotifyPause(event.flag);
            break;
        case InputEvent::Type::Quit:
            m_application.Quit();
            break;
        default:
            m_input.Apply(event);
            break;
        }
    }
}

void Runtime::RunFrame() {
    if (m_tornDown) return;
    // The destructor resets the phase and the current runtime even when a phase throws. It also
    // lets one runtime run a frame while another is current.
    struct FrameScope {
        Runtime& runtime;
        Runtime* previous = SetCurrent(&runtime);
        ~FrameScope() {
            runtime.m_phase = FramePhase::Idle;
            SetCurrent(previous);
        }
    } scope{*this};

    std::chrono::nanoseconds now = Clock::Get().Monotonic();
    // A clock that went backwards gives a frame of length zero, not a negative one.
    std::chrono::nanoseconds elapsed = std::max(now - m_time.m_lastFrameStart, std::chrono::nanoseconds(0));
    m_time.m_lastFrameStart = now;
    const float unscaled = std::chrono::duration<float>(elapsed).count();
    m_time.m_frameCount += 1;
    m_time.m_unscaledDeltaTime = unscaled;
    m_time.m_unscaledTime += unscaled;
    // With the default limit of 1/3 s and a scale of 0.5, a frame of 0.5 s gives a DeltaTime of
    // about 0.167, while the unscaled delta stays 0.5.
    m_time.m_deltaTime = std::min(unscaled, m_time.m_maximumDeltaTime) * m_time.m_timeScale;
    m_time.m_time += m_time.m_deltaTime;

    m_phase = FramePhase::Input;
    m_input.BeginFrame();
    m_events.clear();
    if (m_inputSource) {
        try {
            // If Poll throws, the events it had already appended are still applied below.
            m_inputSource->Poll(m_events);
        } catch (...) {
            Log::Exception(std::current_exception(), "Polling the input source");
        }
    }
    ApplyEvents();
    m_input.UpdateAxes(m_time.m_unscaledDeltaTime);
    RunHooks(FramePhase::Input);
    NativeMessages::Deliver(*m_scenes);

    m_phase = FramePhase::Network;
    RunHooks(FramePhase::Network);

    m_phase = FramePhase::PauseAndFocus;
    // The list is moved out first, so changes added while the handlers below run wait for the next
    // frame.
    std::vector<Application::Change> changes = std::move(m_application.m_pending);
    m_application.m_pending.clear();
    for (const Application::Change& change : changes) {
        if (change.isPause) {
            if (change.value == m_application.m_paused) continue;
            m_application.m_paused = change.value;
            m_scenes->BroadcastPause(change.value);
            m_application.PauseChanged.SafeInvoke(change.value);
        } else {
            // The first focus report goes out even when it equals the initial value; after that,
            // repeats are skipped.
            if (change.value == m_application.m_focused && m_application.m_focusReported) continue;
            m_application.m_focusReported = true;
            m_application.m_focused = change.value;
            m_scenes->BroadcastFocus(change.value);
            m_application.FocusChanged.SafeInvoke(change.value);
        }
    }

    m_phase = FramePhase::FixedSteps;
    // The remainder carries over: a DeltaTime of 0.05 with a step of 0.02 runs two steps and
    // leaves about 0.01. Since DeltaTime is limited and scaled, a long stall cannot demand
    // unlimited steps: the default settings allow at most 17 in a frame.
    m_time.m_fixedAccumulator += m_time.m_deltaTime;
    while (m_time.m_fixedAccumulator >= m_time.m_fixedDeltaTime) {
        m_time.m_fixedAccumulator -= m_time.m_fixedDeltaTime;
        m_time.m_fixedTime += m_time.m_fixedDeltaTime;
        // Only while this is set do FrameTime's Time and DeltaTime return the fixed values.
        m_time.m_inFixedStep = true;
        m_scenes->RunFixedUpdate();
        m_routines->ResumeFixedStep();
        m_time.m_inFixedStep = false;
    }

    m_phase = FramePhase::SceneLoads;
    m_scenes->CompleteDueLoads();

    m_phase = FramePhase::Start;
    m_scenes->RunStarts();

    m_phase = FramePhase::Update;
    m_scenes->RunUpdate();
    RunHooks(FramePhase::Update);

    m_phase = FramePhase::Tweens;
    RunHooks(FramePhase::Tweens);

    m_phase = FramePhase::Dispatcher;
    MainThreadDispatcher::Current().Drain();
    RunHooks(FramePhase::Dispatcher);

    m_phase = FramePhase::Routines;
    m_routines->ResumeFrame();

    m_phase = FramePhase::LateUpdate;
    // Behaviours enabled since the start phase start now, so they get this LateUpdate.
    m_scenes->RunStarts();
    m_scenes->RunLateUpdate();
    RunHooks(FramePhase::LateUpdate);

    m_phase = FramePhase::Render;
    if (m_renderer) {
        // A failing renderer is logged, so end-of-frame routines and deferred destroys still run.
        try {
            m_renderer->Render(*this);
        } catch (...) {
            Log::Exception(std::current_exception(), "Rendering");
        }
    }

    m_phase = FramePhase::EndOfFrame;
    m_routines->ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);

    m_phase = FramePhase::Destroys;
    m_scenes->ProcessDestroysAndUnloads();
    // Checked last, so a quit requested anywhere in the frame lets the remaining phases finish.
    if (m_application.m_quitRequested && !m_application.m_quitSent) SendQuit();

}

std::uint64_t Runtime::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    if (!hook) throw ArgumentNullError("The phase hook is empty.");
    const std::uint64_t id = m_nextHookId++;
    m_hooks.push_back(PhaseHook{id, phase, std::move(hook)});
    return id;
}

// The entry is emptied, not erased, because RunHooks may be walking the vector by index. An
// unknown id changes nothing.
void Runtime::RemovePhaseHook(std::uint64_t id) noexcept {
    for (PhaseHook& entry : m_hooks)
        if (entry.id == id) entry.hook = nullptr; // dropped by the next RunHooks
}

void Runtime::RunHooks(FramePhase phase) {
    const std::size_t count = m_hooks.size(); // hooks added now wait for the next frame
    bool removed = false;
    // Walks by index because a hook that adds another may reallocate the vector, which would break
    // iterators and references.
    for (std::size_t i = 0; i < count; ++i) {
        if (!m_hooks[i].hook) {
            removed = true;
            continue;
        }
        if (m_hooks[i].phase != phase) continue;
        std::function<void()> hook = m_hooks[i].hook; // the hook may remove itself
        try {
            hook();
        } catch (...) {
            Log::Exception(std::current_exception(), "A frame-phase hook");
        }
    }
    if (removed) std::erase_if(m_hooks, [](const PhaseHook& entry) { return !entry.hook; });
}

void Runtime::SendQuit() {
    // Set before the broadcast, so a handler that calls Shutdown does not send the messages a
    // second time.
    m_application.m_quitSent = true;
    m_scenes->BroadcastQuit();
    m_application.Quitting.SafeInvoke();
}

long Runtime::Run(long maxFrames) {
    long frames = 0;
    while (!m_tornDown && !m_application.m_quitSent && (maxFrames < 0 || frames < maxFrames)) {
        const std::chrono::nanoseconds start = Clock::Get().Monotonic();
        RunFrame();
        ++frames;
        const int target = m_application.TargetFrameRate();
        if (target > 0 && !m_application.m_quitSent) {
            // A target of 60 gives 16,666,666 ns, so a frame that took 4 ms sleeps for about 12.7
            // ms. A frame that overran does not sleep, and the lost time is not made up by later
            // frames.
            const std::chrono::nanoseconds length = std::chrono::nanoseconds(1'000'000'000) / target;
            const std::chrono::nanoseconds spent = Clock::Get().Monotonic() - start;
            if (spent < length) std::this_thread::sleep_for(length - spent);
        }
    }
    return frames;
}

void Runtime::Shutdown() {
    if (m_tornDown) return;
    // Quit messages need the scenes, so they go out before Teardown unloads them.
    if (!m_application.m_quitSent) SendQuit();
    Teardown();
}

void Runtime::Teardown() {
    if (m_tornDown) return;
    // Set first, so a call back into Shutdown or RunFrame during the teardown returns at once.
    // Work is cancelled before the scenes unload, and the application context is disposed after
    // them. The exceptions caught here are logged so that the later steps still run.
    m_tornDown = true;
    NativeMessages::DropPending(); // no scene is left to receive them
    try {
        m_lifetime.Cancel();
    } catch (...) {
        Log::Exception(std::current_exception(), "Cancelling the application's work");
    }
    m_scenes->UnloadAllNow();
    try {
        m_applicationContext->Dispose();
    } catch (...) {
        Log::Exception(std::current_exception(), "Disposing the application context");
    }
}

} // namespace Engine
