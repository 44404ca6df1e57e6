/*
 * Exercises the dependency container first on its own and then as the context of loaded scenes.
 * The plain tests bind small helper types and check which instance a resolve returns, when it is
 * made and which requests are refused. The scene tests register builders with the runtime, step
 * the driver so that queued loads and unloads happen, and compare the lines components wrote into
 * a shared trace. That trace is how the order of injection, Awake, Initialize, Start and disposal
 * is observed. Taking the trace is expected to empty it, so each comparison covers just what
 * happened since the last one.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/engine/Scenes/TraceBehaviour.h"

namespace Engine::Testing {
namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class Greeter final : public IGreeter {
public:
    // The default text lets the container make a Greeter without arguments; tests that bind with
    // To<Greeter>() therefore expect "hello".
    explicit Greeter(std::string text = "hello") : m_text(std::move(text)) {}
    std::string Greet() const override { return m_text; }

private:
    std::string m_text;
};

// Counts constructions in a static, so the count outlives each container and a test has to reset
// it before relying on it.
struct Counter {
    static inline int made = 0;
    Counter() { ++made; }
};

// Made by the container; pulls its dependency in Inject.
class Consumer final {
public:
    std::shared_ptr<IGreeter> greeter;
    void Inject(DiContainer& container) { greeter = container.Resolve<IGreeter>(); }
};

// Keeps a reference to the trace and writes to it on disposal, so the trace must outlive the
// container that holds this object.
class Hooks final : public IInitializable, public IDisposable {
public:
    Hooks(Trace& trace, std::string name) : m_trace(trace), m_name(std::move(name)) {}
    void Initialize() override { m_trace.Add(m_name + ".Initialize"); }
    void Dispose() override { m_trace.Add(m_name + ".Dispose"); }

private:
    Trace& m_trace;
    std::string m_name;
};

class GreeterInstaller final : public IInstaller {
public:
    explicit GreeterInstaller(std::string text) : m_text(std::move(text)) {}
    void InstallBindings(DiContainer& container) override {
        container.Bind<IGreeter>().FromInstance(std::make_shared<Greeter>(m_text));
    }

private:
    std::string m_text;
};

TEST(DiContainerTest, ResolvesFromTheParentAndAChildBindingShadowsIt) {
    auto application = std::make_shared<DiContainer>();
    application->Bind<IGreeter>().FromInstance(std::make_shared<Greeter>("application"));
    application->Bind<int>().FromInstance(1);
    DiContainer scene(application);
    EXPECT_EQ(scene.Resolve<IGreeter>()->Greet(), "application");
    scene.Bind<IGreeter>().FromInstance(std::make_shared<Greeter>("scene"));
    EXPECT_EQ(scene.Resolve<IGreeter>()->Greet(), "scene");
    EXPECT_EQ(application->Resolve<IGreeter>()->Greet(), "application");
    EXPECT_EQ(*scene.Resolve<int>(), 1);
    // The shadowed binding is hidden from Resolve but still listed here: one from the scene plus
    // one from the application makes 2.
    EXPECT_EQ(scene.ResolveAll<IGreeter>().size(), 2u) << "this context's first, then the parent's";
    EXPECT_EQ(scene.ResolveAll<IGreeter>().front()->Greet(), "scene");
}

TEST(DiContainerTest, AMissingBindingNamesTheType) {
    DiContainer container;
    try {
        container.Resolve<IGreeter>();
        FAIL() << "no exception";
    } catch (const InvalidOperationError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Unable to resolve 'Engine::Testing::(anonymous namespace)::IGreeter': nothing is bound to it in this "
                  "context or its parents.");
    }
    // Bound under an id, this does not satisfy a request without one, so the next Resolve still
    // throws although IGreeter now has a binding.
    container.Bind<IGreeter>().WithId("formal").To<Greeter>();
    EXPECT_THROW(container.Resolve<IGreeter>(), InvalidOperationError) << "an id is part of the key";
    EXPECT_EQ(container.Resolve<IGreeter>("formal")->Greet(), "hello");
    // Greeter is only the type that gets made here. The contract is IGreeter, so asking for
    // Greeter finds nothing, and TryResolve reports that as null where Resolve would throw.
    EXPECT_EQ(container.TryResolve<Greeter>(), nullptr);
}

TEST(DiContainerTest, ScopesAndContracts) {
    DiContainer container;
    Counter::made = 0;
    container.Bind<Counter>().AsSingle();
    // Two contracts on one binding: a single instance must answer to both IGreeter and Greeter.
    container.Bind<IGreeter, Greeter>().To<Greeter>().AsSingle();
    container.Bind<Consumer>();

    EXPECT_EQ(Counter::made, 0) << "single is lazy";
    EXPECT_EQ(container.Resolve<Counter>(), container.Resolve<Counter>());
    EXPECT_EQ(Counter::made, 1);
    // The cast brings both sides to IGreeter pointers, so the comparison is about the object's
    // identity and not about its type.
    EXPECT_EQ(static_cast<IGreeter*>(container.Resolve<Greeter>().get()), container.Resolve<IGreeter>().get())
        << "one instance per binding, shared by its contracts";
    // Holding on to the first consumer keeps its address in use, so the second one cannot compare
    // equal by reusing freed memory.
    auto first = container.Resolve<Consumer>();
    EXPECT_NE(first, container.Resolve<Consumer>()) << "transient by default";
    EXPECT_EQ(first->greeter->Greet(), "hello");

    // IGreeter already has the single binding from above, so this second one makes the request
    // ambiguous. The container throws and does not pick the first or the latest.
    container.Bind<IGreeter>().To<Greeter>();
    EXPECT_THROW(container.Resolve<IGreeter>(), InvalidOperationError) << "two matches in one context";
}

TEST(DiContainerTest, MethodsNonLazyAndSubInstallers) {
    DiContainer container;
    int calls = 0;
    container.Bind<IGreeter>()
        .FromMethod([&](DiContainer&) {
            ++calls;
            return std::make_shared<Greeter>("made");
        })
        .AsSingle()
        .NonLazy();
    // Runs the factory now, taking calls from 0 to 1. The Resolve below returns the stored single
    // instance, so calls stays at 1.
    container.ResolveNonLazy();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(container.Resolve<IGreeter>()->Greet(), "made");
    EXPECT_EQ(calls, 1);

    DiContainer other;
    // The argument reaches the installer's constructor, and the installer then binds into `other`
    // itself.
    other.Install<GreeterInstaller>("from an argument");
    EXPECT_EQ(other.Resolve<IGreeter>()->Greet(), "from an argument");
}

// Asks for its own type while it is still being made. The container has to notice this and throw;
// otherwise the nested resolves would recurse without end.
struct Cycle {
    void Inject(DiContainer& container) { container.Resolve<Cycle>(); }
};

// Receivers of a binding restricted to `Chosen`.
class Chosen final {
public:
    std::shared_ptr<IGreeter> greeter;
    void Inject(DiContainer& container) { greeter = container.Resolve<IGreeter>(); }
};

// Made for Chosen; its own dependencies are resolved for itself, not for Chosen.
class Helper final {
public:
    std::shared_ptr<IGreeter> greeter;
    // TryResolve rather than Resolve, because a binding restricted to another receiver is refused
    // here and should leave a null greeter, not stop the helper from being made.
    void Inject(DiContainer& container) { greeter = container.TryResolve<IGreeter>(); }
};

class ChosenWithHelper final {
public:
    std::shared_ptr<Helper> helper;
    std::shared_ptr<IGreeter> greeter;
    // The order matters to the test: resolving the helper makes it the current receiver for a
    // while, and the greeter is asked for afterwards. That succeeds only if the container goes
    // back to this object as the receiver.
    void Inject(DiContainer& container) {
        helper = container.Resolve<Helper>();
        greeter = container.Resolve<IGreeter>();
    }
};

TEST(DiContainerTest, ARestrictedBindingReachesOnlyItsReceiver) {
    auto parent = std::make_shared<DiContainer>();
    // The restricted binding sits in the parent while its receivers are bound in the child, so the
    // receiver must be carried along when the lookup moves up to the parent.
    parent->Bind<IGreeter>().To<Greeter>().AsSingle().WhenInjectedInto<Chosen>();
    DiContainer container(parent);
    container.Bind<Chosen>().AsSingle();
    container.Bind<Consumer>();

    const auto chosen = container.Resolve<Chosen>();
    ASSERT_TRUE(chosen->greeter); // found in the parent context
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments. Equality holds because the binding is single.
    EXPECT_EQ((container.ResolveFor<Chosen, IGreeter>()), chosen->greeter);

    // One way of asking that must be refused. `receiver` is the text expected after "refused for "
    // in the error, either a quoted type name or "no receiver".
    struct Case {
        const char* name;
        std::function<void()> resolve;
        std::string receiver;
    };
    const std::vector<Case> refused = {
        {"another receiver", [&] { container.Resolve<Consumer>(); }, "'" + TypeNameOf<Consumer>() + "'"},
        {"no receiver", [&] { container.Resolve<IGreeter>(); }, "no receiver"},
        {"ResolveFor another", [&] { container.ResolveFor<Consumer, IGreeter>(); },
         "'" + TypeNameOf<Consumer>() + "'"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        try {
            c.resolve();
            ADD_FAILURE() << "resolved";
        } catch (const InvalidOperationError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("'" + TypeNameOf<IGreeter>() + "'"), std::string::npos) << message;
            EXPECT_NE(message.find("only into '" + TypeNameOf<Chosen>() + "'"), std::string::npos) << message;
            EXPECT_NE(message.find("refused for " + c.receiver), std::string::npos) << message;
        }
    }
    // Where Resolve throws for a refused request, these two treat the restricted binding as
    // absent: a null pointer and an empty list.
    EXPECT_EQ(container.TryResolve<IGreeter>(), nullptr);
    EXPECT_TRUE(container.ResolveAll<IGreeter>().empty());
}

TEST(DiContainerTest, ARestrictedBindingFollowsTheInnermostReceiverAndLeavesOthersOpen) {
    DiContainer container;
    container.Bind<IGreeter>().FromInstance(std::make_shared<Greeter>("chosen")).WhenInjectedInto<ChosenWithHelper>();
    container.Bind<Helper>();
    container.Bind<ChosenWithHelper>();
    const auto made = container.Resolve<ChosenWithHelper>();
    EXPECT_EQ(made->greeter->Greet(), "chosen");            // after the helper's scope closed
    EXPECT_EQ(made->helper->greeter, nullptr);             // the helper is a receiver of its own

    // An open binding of the same contract serves everyone else.
    container.Bind<IGreeter>().FromInstance(std::make_shared<Greeter>("open"));
    // With no receiver the restricted binding does not count as a match, so this finds one
    // candidate and is not ambiguous.
    EXPECT_EQ(container.Resolve<IGreeter>()->Greet(), "open");
    EXPECT_EQ(container.Resolve<Helper>()->greeter->Greet(), "open");
}

TEST(DiContainerTest, ACircularDependencyIsAnError) {
    DiContainer container;
    container.Bind<Cycle>().AsSingle();
    EXPECT_THROW(container.Resolve<Cycle>(), InvalidOperationError);
}

TEST(DiContainerTest, InitializeAndDisposeFollowTheExecutionOrder) {
    // Declared outside the block so that it is still alive when the container's destructor makes
    // the hooks write their Dispose lines.
    Trace trace;
    {
        DiContainer container;
        container.Bind<IInitializable, IDisposable>().FromInstance(std::make_shared<Hooks>(trace, "late"));
        container.Bind<IInitializable, IDisposable, Hooks>().FromMethod([&](DiContainer&) {
            return std::make_shared<Hooks>(trace, "early");
        }).AsSingle();
        // With order 0 the two hooks still run in the order they were bound: "late" was bound
        // first, so it initializes first and is disposed last, whatever its name suggests.
        container.BindExecutionOrder<Hooks>(0);
        container.Initialize();
        // A second call must add no lines; the expected list holds each Initialize once.
        container.Initialize();
        EXPECT_EQ(trace.Take(), (Lines{"late.Initialize", "early.Initialize"})) << "binding order, once";
    }
    EXPECT_EQ(trace.Take(), (Lines{"early.Dispose", "late.Dispose"})) << "reverse order when the context goes";
}

// ---- contexts of scenes ----

class NeedsGreeting final : public Behaviour {
public:
    // Static because the components are added without constructor arguments and so have no other
    // way to reach a test's trace. The fixture has to set it before any Awake runs, since Awake
    // uses it without a null check.
    static inline Trace* trace = nullptr;
    std::shared_ptr<IGreeter> greeter;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<NeedsGreeting>(*this); }

protected:
    void Inject(DiContainer& container) override { greeter = container.Resolve<IGreeter>(); }
    void Awake() override { trace->Add("Awake sees " + (greeter ? greeter->Greet() : std::string("nothing"))); }
};

class GreetingInstaller final : public MonoInstaller {
public:
    // Filled in after the component has been added and read when InstallBindings runs, so a scene
    // builder must set it before the installers are run.
    std::string text;
    void InstallBindings(DiContainer& container) override {
        container.Bind<IGreeter>().FromInstance(std::make_shared<Greeter>(text));
    }
};

struct SceneContextTest : TracedEngineTest {
    // googletest builds a new fixture for each test, so the static pointer is moved to the current
    // test's trace every time.
    SceneContextTest() { NeedsGreeting::trace = &trace; }

    void RegisterConsumer(const std::string& name, std::string parentContext = {}) {
        // The name and parent are captured by value because the builder is kept in the registry
        // and runs on a later load, when this function's parameters are gone.
        runtime.Scenes().Registry().Register(name, [name, parentContext](SceneBuildContext& context) {
            context.CreateGameObject(name).AddComponent<NeedsGreeting>();
            // With no name given the parent is left alone, and the scene's lookups go on to the
            // application context.
            if (!parentContext.empty()) context.SetParentContext(parentContext);
        });
    }
    void RegisterProvider(const std::string& name, const std::string& text) {
        runtime.Scenes().Registry().Register(name, [text](SceneBuildContext& context) {
            auto& installer = context.CreateGameObject("Installer").AddComponent<GreetingInstaller>();
            installer.text = text;
            context.AddInstaller(installer);
        });
    }
};

TEST_F(SceneContextTest, ComponentsAreInjectedBeforeAwakeWithTheApplicationAsParent) {
    runtime.ApplicationContext().Bind<IGreeter>().FromInstance(std::make_shared<Greeter>("application"));
    RegisterConsumer("Plain");
    RegisterProvider("Provider", "own scene");
    runtime.Scenes().Registry().Register("Shadowing", [](SceneBuildContext& context) {
        auto& installer = context.CreateGameObject("Installer").AddComponent<GreetingInstaller>();
        installer.text = "shadowing";
        context.AddInstaller(installer);
        context.CreateGameObject("User").AddComponent<NeedsGreeting>();
    });
    runtime.Scenes().LoadSceneAsync("Plain", LoadSceneMode::Additive);
    runtime.Scenes().LoadSceneAsync("Shadowing", LoadSceneMode::Additive);
    // One step completes both queued loads, in the order they were requested. "Plain" has no
    // binding of its own and reaches the application's, while "Shadowing" is served by its own
    // installer.
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"Awake sees application", "Awake sees shadowing"}));
}

TEST_F(SceneContextTest, ANamedSceneCanBeTheParentContextAndBindingsDieWithTheirScene) {
    RegisterProvider("Dispatcher", "dispatcher");
    RegisterConsumer("Child", "Dispatcher");
    runtime.Scenes().LoadSceneAsync("Dispatcher", LoadSceneMode::Additive);
    // The parent scene is loaded in a step of its own, so its container exists by the time "Child"
    // names it as the parent context.
    driver.Step();
    runtime.Scenes().LoadSceneAsync("Child", LoadSceneMode::Additive);
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"Awake sees dispatcher"}));

    Scene dispatcher = runtime.Scenes().GetSceneByName("Dispatcher");
    ASSERT_NE(dispatcher.Container(), nullptr);
    runtime.Scenes().UnloadSceneAsync(dispatcher);
    driver.Step();
    // The Scene handle outlives the scene it refers to, and after the unload it reports a null
    // container.
    EXPECT_EQ(dispatcher.Container(), nullptr);
    EXPECT_FALSE(runtime.ApplicationContext().HasBinding<IGreeter>());
}

TEST_F(SceneContextTest, AMissingBindingIsLoggedAndTheSceneStillLoads) {
    RegisterConsumer("Orphan");
    auto operation = runtime.Scenes().LoadSceneAsync("Orphan", LoadSceneMode::Additive);
    driver.Step();
    // The exception from Inject is caught and logged with the component and object name. The load
    // still completes, and Awake runs with a null greeter.
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(log->Contains("Unable to resolve"));
    EXPECT_TRUE(log->Contains("NeedsGreeting.Inject on 'Orphan'"));
    EXPECT_EQ(trace.Take(), (Lines{"Awake sees nothing"}));
}

TEST_F(SceneContextTest, InitializablesRunInTheStartPhaseBeforeStart) {
    runtime.Scenes().Registry().Register("Hooked", [this](SceneBuildContext& context) {
        auto& behaviour = context.CreateGameObject("B").AddComponent<TraceBehaviour>().Setup(trace, "b");
        behaviour.traceFrames = false;
        context.AddInstaller(std::make_shared<FunctionInstaller>([this](DiContainer& container) {
            container.Bind<IInitializable, IDisposable>().FromInstance(std::make_shared<Hooks>(trace, "service"));
        }));
    });
    runtime.Scenes().LoadSceneAsync("Hooked", LoadSceneMode::Additive);
    driver.Step();
    // All components are injected, awake and enabled before the container initializes its
    // services, and Start comes last, so a Start method can count on initialized services.
    EXPECT_EQ(trace.Take(), (Lines{"b.Inject", "b.Awake", "b.OnEnable", "service.Initialize", "b.Start"}));
    runtime.Scenes().UnloadSceneAsync("Hooked");
    driver.Step();
    // Services are disposed after the components are destroyed, so OnDisable and OnDestroy can
    // still use them.
    EXPECT_EQ(trace.Take(), (Lines{"b.OnDisable", "b.OnDestroy", "service.Dispose"}));
}

TEST_F(SceneContextTest, InstantiatedComponentsAreInjectedBeforeAwake) {
    Scene scene = runtime.Scenes().CreateScene("Loose");
    DiContainer& container = *scene.Container();
    container.Bind<IGreeter>().FromInstance(std::make_shared<Greeter>("injected"));
    GameObject& object = GameObject::Create("Target");
    container.InstantiateComponent<NeedsGreeting>(object);
    EXPECT_EQ(trace.Take(), (Lines{"Awake sees injected"}));
    // Awake runs inside AddComponent, so its line is already in the trace when the call returns.
    // InstantiateComponent has to inject before that point.
    object.AddComponent<NeedsGreeting>();
    EXPECT_EQ(trace.Take(), (Lines{"Awake sees nothing"})) << "AddComponent alone does not inject";

    GameObject& plain = GameObject::Create("Plain");
    auto& behaviour = plain.AddComponent<TraceBehaviour>().Setup(trace, "p");
    // The hook uses the `self` it is given rather than capturing `behaviour`, so when it runs for
    // a clone it writes as the clone and not as the original.
    behaviour.onInject = [](TraceBehaviour& self, DiContainer& c) { self.Write(c.Resolve<IGreeter>()->Greet()); };
    behaviour.traceFrames = false;
    // Drops what the original wrote when it was added, leaving just the clone's lines for the
    // comparison.
    trace.Take();
    GameObject& clone = container.InstantiatePrefab(plain);
    EXPECT_EQ(trace.Take(), (Lines{"p.Inject", "p.injected", "p.Awake", "p.OnEnable"}));
    EXPECT_EQ(clone.Name(), "Plain(Clone)");
}

TEST_F(SceneContextTest, ComponentsAreMadeFromAPrefab) {
    Scene scene = runtime.Scenes().CreateScene("Prefabs");
    DiContainer& container = *scene.Container();
    container.Bind<IGreeter>().FromInstance(std::make_shared<Greeter>("for the prefab"));
    GameObject& prefab = GameObject::Create("Greeting");
    prefab.SetActive(false);
    // The component sits on a child of the prefab, so the binding must search below the root of
    // the clone. The parent's name checked below shows that it did.
    GameObject::Create("Part", &prefab.GetTransform()).AddComponent<NeedsGreeting>();
    container.Bind<NeedsGreeting>().FromComponentInNewPrefab<NeedsGreeting>(Ref<GameObject>(prefab)).AsSingle();

    auto made = container.Resolve<NeedsGreeting>();
    EXPECT_EQ(made, container.Resolve<NeedsGreeting>());
    EXPECT_EQ(made->greeter->Greet(), "for the prefab");
    EXPECT_EQ(made->GetGameObject().Parent()->Name(), "Greeting(Clone)");
    // Two roots are the prefab itself and one clone. The second Resolve reused the single
    // instance; another clone would have made it 3.
    EXPECT_EQ(scene.RootCount(), 2);
}

TEST_F(SceneContextTest, ComponentsAreBoundByInstance) {
    Scene scene = runtime.Scenes().CreateScene("Commands");
    auto& command = GameObject::Create("Command").AddComponent<TraceBehaviour>();
    DiContainer& container = *scene.Container();
    container.Bind<Behaviour>().FromInstance(Ref<TraceBehaviour>(command));
    // Compares addresses: a component bound by instance is handed out itself, not as a clone.
    EXPECT_EQ(container.Resolve<Behaviour>().get(), &command);
    // An empty reference is refused while binding, so the mistake shows up at its source and not
    // at some later Resolve.
    EXPECT_THROW(container.Bind<Behaviour>().FromInstance(Ref<TraceBehaviour>()), MissingObjectError);
}

} // namespace
} // namespace Engine::Testing
