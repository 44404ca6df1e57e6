#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/App/Application.h"
#include "engine/App/FrameTime.h"
#include "engine/App/IRenderer.h"
#include "engine/Core/RuntimeLocals.h"
#include "engine/Input/IInputSource.h"
#include "engine/Input/Input.h"
#include "engine/Tasks/CancellationToken.h"

namespace Engine {

class DiContainer;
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
    PauseAndFocus, // 2. focus and pause changes reach behaviours
    FixedSteps,    // 3. FixedUpdate per fixed step, each followed by fixed-step routines
    SceneLoads,    // 4. due scene loads complete (Awake, OnEnable, loaded event)
    Start,         // 5. initializables of new contexts, then pending Start calls
    Update,        // 6. Update
    Dispatcher,    // 7. MainThreadDispatcher::Current(): queued work and due timers
    Routines,      // 8. routines waiting for the next frame or for seconds
    LateUpdate,    // 9. Start of behaviours enabled since phase 5, then LateUpdate
    Render,        // 10. the renderer draws
    EndOfFrame,    // 11. end-of-frame routines
    Destroys,      // 12. deferred destroys, scene unloads, quit messages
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

    SceneManager& Scenes() noexcept { return *m_scenes; }
    FrameTime& Time() noexcept { return m_time; }
    Engine::Input& Input() noexcept { return m_input; }
    Application& App() noexcept { return m_application; }
    RoutineScheduler& Routines() noexcept { return *m_routines; }
    DiContainer& ApplicationContext() noexcept { return *m_applicationContext; }
    const std::shared_ptr<DiContainer>& ApplicationContextShared() const noexcept { return m_applicationContext; }
    ISettingsStore& Settings() noexcept { return *m_settings; }
    // Values that code below this layer keeps per runtime; current while this runtime is.
    RuntimeLocals& Locals() noexcept { return m_locals; }

    void SetSettings(std::shared_ptr<ISettingsStore> settings);
    void SetRenderer(std::shared_ptr<IRenderer> renderer) { m_renderer = std::move(renderer); }
    void SetInputSource(std::shared_ptr<IInputSource> source) { m_inputSource = std::move(source); }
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

private:
    void Teardown();
    void ApplyEvents();
    void SendQuit();

    Runtime* m_previous;
    RuntimeLocals m_locals;
    FrameTime m_time;
    Engine::Input m_input;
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
};

} // namespace Engine
