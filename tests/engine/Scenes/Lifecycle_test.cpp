#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/engine/Scenes/TraceBehaviour.h"

namespace Engine::Testing {
namespace {

// One fixed step per frame: the step and the frame are both 1/64 s, exact in binary.
constexpr std::chrono::nanoseconds Frame{15'625'000};

class Disposable final : public IDisposable {
public:
    explicit Disposable(Trace& trace) : m_trace(trace) {}
    void Dispose() override { m_trace.Add("context.Dispose"); }

private:
    Trace& m_trace;
};

Routine Steps(Trace& trace) {
    DestroyMarker marker{&trace, "r.ended"};
    trace.Add("r.begin");
    co_await Wait::NextFrame();
    trace.Add("r.next-frame");
    co_await Wait::EndOfFrame();
    trace.Add("r.end-of-frame");
    co_await Wait::FixedStep();
    trace.Add("r.fixed-step");
    for (;;) {
        co_await Wait::NextFrame();
        trace.Add("r.tick");
    }
}

struct LifecycleTest : TracedEngineTest {
    Connection loaded;
    Connection unloaded;
    TraceBehaviour* a = nullptr;
    TraceBehaviour* b = nullptr;
    GameObject* root = nullptr;

    LifecycleTest() {
        runtime.Time().SetFixedDeltaTime(1.0f / 64.0f);
        runtime.SetRenderer(std::make_shared<TraceRenderer>(trace));
        loaded = runtime.Scenes().SceneLoaded.Connect([this](Scene scene, LoadSceneMode) { trace.Add("loaded " + scene.Name()); });
        unloaded = runtime.Scenes().SceneUnloaded.Connect([this](Scene scene) { trace.Add("unloaded " + scene.Name()); });
        // "A" (behaviour a, which starts the routine in Start) with the child "B" (behaviour b).
        runtime.Scenes().Registry().Register("Level", [this](SceneBuildContext& context) {
            root = &context.CreateGameObject("A");
            a = &root->AddComponent<TraceBehaviour>().Setup(trace, "a");
            a->onStart = [this](TraceBehaviour& self) { self.StartCoroutine(Steps(trace)); };
            a->onUpdate = [this](TraceBehaviour&) {
                if (runtime.Time().FrameCount() != 2) return;
                MainThreadDispatcher::Current().Post([this] { trace.Add("posted"); });
                MainThreadDispatcher::Current().ScheduleAt(Clock::Get().Monotonic() + Frame, [this] { trace.Add("timer"); });
            };
            GameObject& child = context.CreateGameObject("B", &root->GetTransform());
            b = &child.AddComponent<TraceBehaviour>().Setup(trace, "b");
            context.AddInstaller(std::make_shared<FunctionInstaller>([this](DiContainer& container) {
                trace.Add("install");
                container.Bind<IDisposable>().FromInstance(std::make_shared<Disposable>(trace));
            }));
        });
    }
};

TEST_F(LifecycleTest, OrderAcrossLoadEnableDeactivationAndUnload) {
    auto operation = runtime.Scenes().LoadSceneAsync("Level", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_TRUE(trace.Take().empty()) << "nothing runs before the load completes";

    // Frame 1: the load completes (inject and awake all before any start), then start.
    driver.Step(1, Frame);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(trace.Take(), (Lines{"install", "a.Inject", "b.Inject", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
                                   "loaded Level", "a.Start", "r.begin", "b.Start", "a.Update", "b.Update",
                                   "a.LateUpdate", "b.LateUpdate", "render"}));

    // Frame 2: fixed step first, the dispatcher after Update, next-frame routines after it,
    // end-of-frame routines after render.
    driver.Step(1, Frame);
    EXPECT_EQ(trace.Take(), (Lines{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "posted", "r.next-frame",
                                   "a.LateUpdate", "b.LateUpdate", "render", "r.end-of-frame"}));

    // Frame 3: the fixed-step wait resumes right after the step's FixedUpdate calls; the timer
    // is due in the dispatcher phase.
    driver.Step(1, Frame);
    EXPECT_EQ(trace.Take(), (Lines{"a.FixedUpdate", "b.FixedUpdate", "r.fixed-step", "a.Update", "b.Update", "timer",
                                   "a.LateUpdate", "b.LateUpdate", "render"}));
    driver.Step(1, Frame);
    EXPECT_EQ(trace.Take(), (Lines{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "r.tick", "a.LateUpdate",
                                   "b.LateUpdate", "render"}));

    // Disabling a behaviour: OnDisable at once, no frame calls, its routine goes on.
    b->SetEnabled(false);
    EXPECT_EQ(trace.Take(), (Lines{"b.OnDisable"}));
    driver.Step(1, Frame);
    EXPECT_EQ(trace.Take(), (Lines{"a.FixedUpdate", "a.Update", "r.tick", "a.LateUpdate", "render"}));
    b->SetEnabled(true);
    EXPECT_EQ(trace.Take(), (Lines{"b.OnEnable"})) << "no second Awake or Start";
    driver.Step(1, Frame);
    EXPECT_EQ(trace.Take(), (Lines{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "r.tick", "a.LateUpdate",
                                   "b.LateUpdate", "render"}));

    // Deactivating the object disables its subtree and ends the routine silently.
    root->SetActive(false);
    EXPECT_EQ(trace.Take(), (Lines{"a.OnDisable", "r.ended", "b.OnDisable"}));
    driver.Step(1, Frame);
    EXPECT_EQ(trace.Take(), (Lines{"render"}));
    root->SetActive(true);
    EXPECT_EQ(trace.Take(), (Lines{"a.OnEnable", "b.OnEnable"}));
    driver.Step(1, Frame);
    EXPECT_EQ(trace.Take(), (Lines{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                                   "b.LateUpdate", "render"}))
        << "the ended routine stays ended";

    // Unload: at the end of the frame, OnDisable for all, then OnDestroy, then the context goes.
    auto unload = runtime.Scenes().UnloadSceneAsync("Level");
    ASSERT_TRUE(unload);
    driver.Step(1, Frame);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(trace.Take(), (Lines{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                                   "b.LateUpdate", "render", "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy",
                                   "context.Dispose", "unloaded Level"}));
    EXPECT_EQ(runtime.Scenes().SceneCount(), 0);
    driver.Step(1, Frame);
    EXPECT_EQ(trace.Take(), (Lines{"render"}));
}

} // namespace
} // namespace Engine::Testing
