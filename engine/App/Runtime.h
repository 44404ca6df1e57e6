#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/App/Application.h"
#include "engine/App/FrameTime.h"
#include "engine/App/IRenderer.h"
#include "engine/Core/RuntimeLocals.h"
#include "engine/Input/Cursor.h"
#include "engine/Input/IInputSource.h"
#include "engine/Input/Input.h"
#include "engine/Tasks/CancellationToken.h"

namespace Engine {

class DiContainer;
class GameObject;
class IInstaller;
class ISettingsStore;
class RoutineScheduler;
class SceneManager;

struct RuntimeOptions {
    bool headless = true;
    std::filesystem::path persistentDataPath; // empty: the default data folder
    std::filesystem::path resourcesPath;      // empty: the default resources folder
    std::shared_ptr<ISettingsStore> settings; // null: an in-memory store
};

// The phases of one frame, in order.
enum class FramePhase : int {
    Idle = 0,
    Input,         // 1. input and OS events from the input source
    Network,       // 2. web transfers advance; completed ones call back (the hooks of this phase)
    PauseAndFocus, // 3. focus and pause changes reach behaviours
    FixedSteps,    // 4. FixedUpdate per fixed step, each followed by fixed-step routines
    SceneLoads,    // 5. due scene loads complete (Awake, OnEnable, loaded event)
    Start,         // 6. initializables of new contexts, then pending Start calls
    Update,        // 7. Update
    Tweens,        // 8. tweens advance (the hooks of this phase)
    Dispatcher,    // 9. MainThreadDispatcher::Current(): queued work and due timers
    Routines,      // 10. routines waiting for the next frame or for seconds
    LateUpdate,    // 11. Start of behaviours enabled since phase 6, then LateUpdate
    Render,        // 12. the renderer draws
    EndOfFrame,    // 13. end-of-frame routines
    Destroys,      // 14. deferred destroys, scene unloads, quit messages
};

// One engine instance: the scenes, the frame loop and the services components reach.
// Constructing it makes it the current runtime (the previous one comes back when it goes);
// the frame time is measured on the process clock (Clock::Get().Monotonic()), so a FakeClock
// drives it in virtual time. The destructor unloads every scene (OnDisable, OnDestroy) and
// disposes the application context, without quit messages; Shutdown sends them first.
class Runtime final {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current(); // InvalidOperationError when no runtime exists
    static Runtime* TryCurrent() noexcept;
    // The runtime whose scenes hold `object`; the current runtime for an object outside a
    // scene; null when there is neither.
    static Runtime* Of(const GameObject& object) noexcept;

    // State kept per runtime (the registries of enabled colliders, cameras, canvases and
    // event systems, the screen size, the tween manager), so two runtimes in one process never
    // see each other's: one T per runtime, made on first use (as T(Runtime&) when T has that
    // constructor, else T()), destroyed with the runtime after its scenes, the last made first.
    // It lives in Locals(), the same set the code below this layer reaches.
    template <typename T>
    T& Local() {
        return *LocalShared<T>();
    }
    template <typename T>
    std::shared_ptr<T> LocalShared() {
        if constexpr (std::is_constructible_v<T, Runtime&>)
            return m_locals.GetOrMake<T>([this] { return std::make_shared<T>(*this); });
        else
            return m_locals.Get<T>();
    }

    SceneManager& Scenes() noexcept { return *m_scenes; }
    FrameTime& Time() noexcept { return m_time; }
    Engine::Input& Input() noexcept { return m_input; }
    Engine::Cursor& Cursor() noexcept { return m_cursor; }
    Application& App() noexcept { return m_application; }
    RoutineScheduler& Routines() noexcept { return *m_routines; }
    DiContainer& ApplicationContext() noexcept { return *m_applicationContext; }
    const std::shared_ptr<DiContainer>& ApplicationContextShared() const noexcept { return m_applicationContext; }
    ISettingsStore& Settings() noexcept { return *m_settings; }
    // Values that code below this layer keeps per runtime; current while this runtime is.
    RuntimeLocals& Locals() noexcept { return m_locals; }

    void SetSettings(std::shared_ptr<ISettingsStore> settings);
    void SetRenderer(std::shared_ptr<IRenderer> renderer) { m_renderer = std::move(renderer); }
    const std::shared_ptr<IRenderer>& Renderer() const noexcept { return m_renderer; }
    // Also attaches the source's cursor device (none: the cursor only keeps its values).
    void SetInputSource(std::shared_ptr<IInputSource> source);
    // Runs the installer on the application context; its initializables run in the next
    // start phase.
    void InstallApplication(IInstaller& installer);

    FramePhase Phase() const noexcept { return m_phase; }
    // Cancelled when the runtime is torn down.
    CancellationToken LifetimeToken() const { return m_lifetime.Token(); }

    // One frame; its length is the process clock's monotonic time since the previous frame
    // began (since construction for the first).
    void RunFrame();
    // Frames until the application quits or maxFrames ran (negative: no limit), paced to the
    // target frame rate by sleeping. Returns the number of frames run.
    long Run(long maxFrames = -1);
    // Quit messages (if not yet sent), then the teardown of the destructor.
    void Shutdown();

    // Work of the layers above the engine (tweens, network polls): `hook` runs once per frame
    // in `phase`, after the engine's own work of that phase, in the order added. A hook added
    // while its phase runs first runs in the next frame. An exception is logged and the frame
    // goes on. Returns an id for RemovePhaseHook (safe from inside a hook).
    std::uint64_t AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(std::uint64_t id) noexcept;


private:
    void Teardown();
    void ApplyEvents();
    void SendQuit();
    void RunHooks(FramePhase phase);

    struct PhaseHook {
        std::uint64_t id;
        FramePhase phase;
        std::function<void()> hook;
    };

    Runtime* m_previous;
    RuntimeLocals m_locals;
    FrameTime m_time;
    Engine::Input m_input;
    Engine::Cursor m_cursor;
    Application m_application;
    std::shared_ptr<DiContainer> m_applicationContext;
    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<SceneManager> m_scenes;
    std::shared_ptr<ISettingsStore> m_settings;
    std::shared_ptr<IRenderer> m_renderer;
    std::shared_ptr<IInputSource> m_inputSource;
    std::vector<InputEvent> m_events;
    CancellationTokenSource m_lifetime;
    FramePhase m_phase = FramePhase::Idle;
    bool m_tornDown = false;
    std::vector<PhaseHook> m_hooks;
    std::uint64_t m_nextHookId = 1;
};

} // namespace Engine
