/*
 * Exercises the engine's object model through running frames: handles that notice destruction,
 * component lookup, lifecycle callbacks, immediate and deferred destruction, parenting and
 * cloning. The small behaviours at the top are probes for lookup and cloning, while the lifecycle
 * tests hook callbacks of TraceBehaviour that write into a shared trace. A typical test builds
 * objects, advances time with driver.Step and compares trace.Take() with the exact lines expected,
 * so both a wrong order and an extra call fail. Take also empties the trace, which is why some
 * tests call it and drop the result before the part that matters.
 */
#include <chrono>
#include <cmath>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/engine/Scenes/TraceBehaviour.h"

namespace Engine::Testing {
namespace {

// Has no tie to the engine's own base classes, so a lookup or a Ref through it must work for a
// type that knows nothing of components or destruction.
class IMarker {
public:
    virtual ~IMarker() = default;
    virtual int Mark() const = 0;
};

// The mark tells instances apart, so a lookup result can be checked as a list of numbers rather
// than addresses.
class Marked final : public Behaviour, public IMarker {
public:
    int mark = 0;
    int Mark() const override { return mark; }
};

// Holds references that an Instantiate must remap: one into its own hierarchy, one outside.
class Linker final : public Behaviour {
public:
    Ref<Transform> inside;
    Ref<GameObject> outside;
    // Copying the whole object copies its handles too, so a fresh clone still refers to the
    // template's objects until RemapReferences has run.
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Linker>(*this); }
    // Both fields go through the map without asking which is which: a target that was cloned along
    // is replaced by its clone, and any other target stays.
    void RemapReferences(const CloneMap& map) override {
        map.Remap(inside);
        map.Remap(outside);
    }
};

// Cloneable, with references of several kinds (objects, transforms, components, an interface).
class Links final : public Behaviour, public IMarker {
public:
    int mark = 0;
    // Typed as the common base so that one list can mix objects, transforms and components, and
    // also hold empty and destroyed handles.
    std::vector<Ref<Object>> objects;
    Ref<IMarker> marker;
    int Mark() const override { return mark; }
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Links>(*this); }
    void RemapReferences(const CloneMap& map) override {
        // The loop variable must be a reference, because Remap rewrites the handle in place and a
        // copy would leave the list pointing into the template.
        for (auto& object : objects) map.Remap(object);
        map.Remap(marker);
    }
};

// Does not override Clone, which makes Instantiate throw NotSupportedError for an object that
// carries it.
class Uncloneable final : public Behaviour {};

// A clone hook that a subclass inherits: the subclass's clone is a plain CopiedBase.
class CopiedBase : public Behaviour {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<CopiedBase>(*this); }
};
// Since Clone is inherited unchanged, copying one of these yields an object whose dynamic type is
// CopiedBase, which a Ref<NotCopiedOwnType> cannot hold.
class NotCopiedOwnType final : public CopiedBase {};

// References typed as the component, as its base and as itself through a base.
class TypedLinks final : public Behaviour {
public:
    Ref<NotCopiedOwnType> exact;
    Ref<CopiedBase> base;
    Ref<Behaviour> viaBase;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<TypedLinks>(*this); }
    void RemapReferences(const CloneMap& map) override {
        map.Remap(exact);
        map.Remap(base);
        // Map returns the handle to use instead of changing its argument, so the result has to be
        // assigned back; the two lines above cover the in-place form.
        viaBase = map.Map(viaBase);
    }
};

// Stands for a specialised transform, to check that adding one to an object takes the place of the
// transform it already has.
class BoxTransform final : public Transform {
public:
    float width = 0;
};

::testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    // Compares each axis with an absolute tolerance, since rotations and inverse transforms leave
    // small rounding errors. A NaN makes its comparison false and so counts as a mismatch.
    if (std::fabs(actual.x - expected.x) < 1e-4f && std::fabs(actual.y - expected.y) < 1e-4f &&
        std::fabs(actual.z - expected.z) < 1e-4f)
        return ::testing::AssertionSuccess();
    // Carries both vectors in the message, because EXPECT_TRUE on a plain bool would report no
    // values.
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// The scene is created from the inherited runtime, which exists before this member is initialised.
// Objects that the tests create without naming a scene land here, which the RootCount checks rely
// on, until a test makes another scene active.
struct GameObjectTest : TracedEngineTest {
    Scene scene = runtime.Scenes().CreateScene("Test");
};

TEST_F(GameObjectTest, RefsReadNullWhenEmptyOrDestroyedAndThrowOnUse) {
    Ref<GameObject> empty;
    EXPECT_TRUE(empty == nullptr);
    // Use of a handle that was never set and use of one whose target has gone raise different
    // errors, so a caller can tell a missing assignment from a stale reference.
    EXPECT_THROW(empty->Name(), MissingObjectError);

    GameObject& object = GameObject::Create("Target");
    Ref<GameObject> ref(object);
    // Converting to the base type keeps the identity of the target, so handles of different static
    // types compare equal when they refer to one object.
    Ref<Object> base = ref;
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref, base);

    Destroy(ref);
    EXPECT_TRUE(ref) << "a deferred destroy leaves the object alive until the frame ends";
    EXPECT_TRUE(object.IsDestroyPending());
    // From here on the checks go through ref and leave the plain reference alone, as the object's
    // lifetime ends with this frame.
    driver.Step();
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(ref.IsDestroyed());
    EXPECT_THROW(ref->Name(), DestroyedObjectError);
    // Equality treats a destroyed target like no target, so it cannot tell the two states apart;
    // IsDestroyed can.
    EXPECT_EQ(ref, Ref<GameObject>()) << "null handles are equal";
}

TEST_F(GameObjectTest, InterfaceRefsFollowTheirObject) {
    GameObject& object = GameObject::Create("Holder");
    object.AddComponent<Marked>().mark = 7;
    // The lookup matches by interface as well as by component class, and the handle it returns
    // must still follow the component's lifetime.
    Ref<IMarker> marker = object.GetComponent<IMarker>();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->Mark(), 7);
    EXPECT_EQ(marker, object.GetComponent<Marked>()) << "the same object through another type";
    // Casting back from the interface has to yield the very same component, although the interface
    // part may sit at another address inside it.
    EXPECT_EQ(RefCast<Marked>(marker).Get(), object.GetComponent<Marked>().Get());
    // Destroying the object takes its components along, so the interface handle goes null without
    // having been told directly.
    DestroyImmediate(Ref<GameObject>(object));
    EXPECT_TRUE(marker == nullptr);
    EXPECT_THROW(marker->Mark(), DestroyedObjectError);
}

// The tree is Root (0, component disabled) with the children Hidden (1, object inactive) and Shown
// (2), and Deep (3) under Hidden. Deep is inactive through its parent alone.
TEST_F(GameObjectTest, LookupsSkipInactiveObjectsUnlessAsked) {
    GameObject& root = GameObject::Create("Root");
    GameObject& hidden = GameObject::Create("Hidden", &root.GetTransform());
    GameObject& shown = GameObject::Create("Shown", &root.GetTransform());
    GameObject& deep = GameObject::Create("Deep", &hidden.GetTransform());
    hidden.AddComponent<Marked>().mark = 1;
    shown.AddComponent<Marked>().mark = 2;
    deep.AddComponent<Marked>().mark = 3;
    // Disabled component on an active object, the counterpart to an enabled component on an
    // inactive object: lookups skip the second kind but not the first.
    auto& disabled = root.AddComponent<Marked>();
    disabled.mark = 0;
    disabled.SetEnabled(false);
    hidden.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<Marked>()->mark, 0) << "disabled components are found; self first";
    EXPECT_EQ(shown.GetComponentInParent<Marked>()->mark, 2);
    // The walk starts at Deep itself. Deep (3) and Hidden (1) are both inactive in the hierarchy
    // and passed over, so the first match is Root's 0.
    EXPECT_EQ(deep.GetComponentInParent<Marked>()->mark, 0) << "inactive objects are skipped on the way up";
    EXPECT_EQ(deep.GetComponentInParent<Marked>(true)->mark, 3);

    auto marks = [](const std::vector<Ref<Marked>>& found) {
        std::vector<int> result;
        for (const auto& m : found) result.push_back(m->mark);
        return result;
    };
    EXPECT_EQ(marks(root.GetComponentsInChildren<Marked>()), (std::vector<int>{0, 2}));
    // Hidden's whole subtree comes before its sibling Shown, giving 0, 1, 3, 2; a breadth-first
    // walk would give 0, 1, 2, 3.
    EXPECT_EQ(marks(root.GetComponentsInChildren<Marked>(true)), (std::vector<int>{0, 1, 3, 2})) << "depth first";
    // Being the starting point gives no exemption: Hidden is inactive, so neither its own
    // component nor Deep's is found.
    EXPECT_FALSE(hidden.GetComponentInChildren<Marked>());
    // The transform is an ordinary entry among the components, and an object has one of them.
    EXPECT_EQ(root.GetComponents<Transform>().size(), 1u);
}

TEST_F(GameObjectTest, FindObjectOfTypeLooksAcrossLoadedScenes) {
    GameObject& inactive = GameObject::Create("Inactive");
    inactive.AddComponent<Marked>().mark = 1;
    inactive.SetActive(false);
    Scene other = runtime.Scenes().CreateScene("Other");
    // Must come before the next Create, which puts its object into the active scene; the two
    // candidates then live in different scenes.
    runtime.Scenes().SetActiveScene(other);
    GameObject::Create("Active").AddComponent<Marked>().mark = 2;

    EXPECT_EQ(runtime.Scenes().FindObjectOfType<Marked>()->mark, 2);
    // With inactive objects included, the earlier scene is reached first and its 1 wins over the
    // active object's 2.
    EXPECT_EQ(runtime.Scenes().FindObjectOfType<Marked>(true)->mark, 1) << "list order when inactive ones count";
    EXPECT_FALSE(runtime.Scenes().FindObjectOfType<TraceBehaviour>());
}

TEST_F(GameObjectTest, AComponentAddedToAnInactiveObjectAwakesWhenItIsActivated) {
    GameObject& object = GameObject::Create("Sleeper");
    object.SetActive(false);
    // Awake is held back while the object is inactive, so Setup attaches the trace in time for
    // Awake and OnEnable to be recorded later.
    auto& behaviour = object.AddComponent<TraceBehaviour>().Setup(trace, "s");
    // Silences the lines for the per-frame callbacks while Awake, Start and the like are still
    // written, which keeps the expected lists short.
    behaviour.traceFrames = false;
    EXPECT_TRUE(trace.Take().empty());
    object.SetActive(true);
    EXPECT_EQ(trace.Take(), (Lines{"s.Awake", "s.OnEnable"}));
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"s.Start"}));

    auto& disabled = GameObject::Create("Off").AddComponent<TraceBehaviour>();
    // Switched off before Setup, so the OnDisable that this causes leaves no line either.
    disabled.SetEnabled(false);
    disabled.Setup(trace, "d");
    EXPECT_TRUE(trace.Take().empty()) << "Awake ran inside AddComponent, before Setup";
    driver.Step();
    EXPECT_TRUE(trace.Take().empty()) << "no Start while disabled";
    disabled.SetEnabled(true);
    driver.Step();
    // The Awake that ran earlier is not repeated. Enabling brings OnEnable at once, and the next
    // frame brings Start ahead of the first Update; no FixedUpdate is expected in the frame that
    // starts it.
    EXPECT_EQ(trace.Take(), (Lines{"d.OnEnable", "d.Start", "d.Update", "d.LateUpdate"}));
}

TEST_F(GameObjectTest, ExceptionsInCallbacksAreLoggedAndTheRestGoesOn) {
    GameObject& object = GameObject::Create("Faulty");
    auto& first = object.AddComponent<TraceBehaviour>().Setup(trace, "first");
    first.traceFrames = false;
    // The hook throws out of an engine callback. What matters is that the frame carries on to the
    // second behaviour and that driver.Step does not throw.
    first.onUpdate = [](TraceBehaviour&) { throw InvalidOperationError("update failed"); };
    auto& second = object.AddComponent<TraceBehaviour>().Setup(trace, "second");
    second.traceFrames = false;
    second.onUpdate = [](TraceBehaviour& self) { self.Write("updated"); };
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"first.Start", "second.Start", "second.updated"}));
    EXPECT_EQ(log->ExceptionCount(), 1u);
    // The log entry names both the callback and the object, so a fault can be traced to its
    // source.
    EXPECT_TRUE(log->Contains("Update on 'Faulty'"));
}

TEST_F(GameObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject& victim = GameObject::Create("Victim");
    auto& behaviour = victim.AddComponent<TraceBehaviour>().Setup(trace, "v");
    behaviour.traceFrames = false;
    Ref<GameObject> victimRef(victim);
    // Created after the victim, so the victim's turn in Update has passed when the killer acts;
    // only the time of the removal is in question.
    auto& killer = GameObject::Create("Killer").AddComponent<TraceBehaviour>().Setup(trace, "k");
    killer.traceFrames = false;
    killer.onUpdate = [&](TraceBehaviour& self) {
        self.Write("destroys");
        Destroy(victimRef);
    };
    // The renderer adds a "render" line, which gives the trace a mark to show that destruction
    // comes after the frame has been drawn.
    runtime.SetRenderer(std::make_shared<TraceRenderer>(trace));
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"v.Start", "k.Start", "k.destroys", "render", "v.OnDisable", "v.OnDestroy"}));
    EXPECT_FALSE(victimRef);
    // The victim has left the scene's root list too, so the killer is the one root remaining.
    EXPECT_EQ(scene.RootCount(), 1);
}

TEST_F(GameObjectTest, ABehaviourDestroyedDuringUpdateIsNotUpdatedAfterwards) {
    auto& first = GameObject::Create("First").AddComponent<TraceBehaviour>().Setup(trace, "first");
    auto& second = GameObject::Create("Second").AddComponent<TraceBehaviour>().Setup(trace, "second");
    Ref<GameObject> secondObject(second.GetGameObject());
    // First comes ahead of second in the update order, so second is destroyed before its turn in
    // the very pass that is running. The pass must cope with its list changing under it.
    first.onUpdate = [&](TraceBehaviour&) { DestroyImmediate(secondObject); };
    driver.Step();
    // Frame lines stay on for both behaviours here; the absence of second.Update and
    // second.LateUpdate is therefore evidence and not a result of silencing.
    EXPECT_EQ(trace.Take(), (Lines{"first.Start", "second.Start", "first.Update", "second.OnDisable", "second.OnDestroy",
                                   "first.LateUpdate"}));
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"first.FixedUpdate", "first.Update", "first.LateUpdate"}));
}

// Destroys its own object with DestroyImmediate inside one callback, then goes on using its
// own fields: the engine keeps it in memory until that callback has returned.
class SelfDestroying final : public Behaviour {
public:
    // The string picks the one callback that triggers the destruction; it has to match a name
    // passed to Hit exactly, or nothing happens.
    SelfDestroying(Trace& trace, std::string when) : m_trace(&trace), m_when(std::move(when)) {}

protected:
    void Awake() override { Hit("Awake"); }
    void OnEnable() override { Hit("OnEnable"); }
    void Start() override { Hit("Start"); }
    void Update() override { Hit("Update"); }
    void LateUpdate() override { Hit("LateUpdate"); }
    void FixedUpdate() override { Hit("FixedUpdate"); }
    void OnDisable() override { Hit("OnDisable"); }
    void OnApplicationFocus(bool) override { Hit("OnApplicationFocus"); }

private:
    // Called from each overridden callback and does nothing unless its name is the chosen one.
    // After DestroyImmediate it goes on writing to members, so an engine that freed the behaviour
    // too early would be caught by a crash, a memory checker or a wrong trace.
    void Hit(const char* callback) {
        if (m_when != callback) return;
        // Cleared before the destroy, because destroying can run further callbacks on this same
        // object from inside this call, and a second match would destroy and record again.
        m_when.clear(); // once
        // Built from the argument, since m_when is already empty by now.
        std::string done = std::string(callback) + " returned";
        Object::DestroyImmediate(&GetGameObject());
        m_trace->Add(done);
        // Touches a member that owns heap memory, which makes use of a freed object more likely to
        // show than reading a plain field would.
        m_calls.push_back(std::move(done));
    }

    Trace* m_trace;
    std::string m_when;
    std::vector<std::string> m_calls;
};

// Takes the callback name as its parameter, so each callback runs as a separate test with a fresh
// runtime and trace.
class SelfDestroyTest : public GameObjectTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SelfDestroyTest, ABehaviourThatDestroysItsOwnObjectFinishesTheCallbackSafely) {
    const std::string when = GetParam();
    GameObject& object = GameObject::Create("Self");
    Ref<GameObject> ref(object);
    // The returned reference is deliberately ignored: for "Awake" and "OnEnable" the object is
    // destroyed inside this call. Later access goes through ref.
    object.AddComponent<SelfDestroying>(trace, when); // may be gone when this returns
    // Stepping frames does not disable anything, so this case needs its own trigger; the same
    // holds for the focus change below.
    if (when == "OnDisable" && ref) ref->GetComponent<SelfDestroying>()->SetEnabled(false);
    if (when == "OnApplicationFocus") runtime.App().NotifyFocus(true);
    // Two frames, because a new behaviour receives no FixedUpdate in the frame that starts it; the
    // "FixedUpdate" case is reached in the second one.
    driver.Step(2, std::chrono::milliseconds(25));
    // One line whichever callback was chosen, which also proves that the callback ran to its end
    // exactly once.
    EXPECT_EQ(trace.Take(), (Lines{when + " returned"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(log->ExceptionCount(), 0u);
}

// Each string is both the name Hit compares and the start of the expected trace line. A new entry
// needs an override that passes the same string, and a trigger in the test if plain frames do not
// call it.
INSTANTIATE_TEST_SUITE_P(Callbacks, SelfDestroyTest,
                         ::testing::Values("Awake", "OnEnable", "Start", "Update", "LateUpdate", "FixedUpdate",
                                           "OnDisable", "OnApplicationFocus"));

// A behaviour enabled, or added, during Update gets its Start before that frame's
// LateUpdate, and no Update until the next frame.
TEST_F(GameObjectTest, ABehaviourEnabledOrAddedDuringUpdateStartsBeforeThatFramesLateUpdate) {
    auto& first = GameObject::Create("First").AddComponent<TraceBehaviour>().Setup(trace, "first");
    auto& second = GameObject::Create("Second").AddComponent<TraceBehaviour>().Setup(trace, "second");
    // Disabled before the first frame, so its Start is still owed when first enables it later.
    second.SetEnabled(false);
    driver.Step();
    trace.Take();
    bool once = true;
    first.onUpdate = [&](TraceBehaviour& self) {
        // std::exchange returns the old value and stores false: the first call sees true and goes
        // on, later calls see false and return. Without it a further behaviour would be added each
        // frame.
        if (!std::exchange(once, false)) return;
        second.SetEnabled(true);
        // Awake and OnEnable have run by the time Setup attaches the trace, so "third" first
        // appears with its Start.
        self.GetGameObject().AddComponent<TraceBehaviour>().Setup(trace, "third");
    };
    driver.Step();
    // Second follows first in the update order and is enabled before its turn would come, yet no
    // second.Update appears: joining in mid-pass does not count for that pass.
    EXPECT_EQ(trace.Take(), (Lines{"first.FixedUpdate", "first.Update", "second.OnEnable", "second.Start",
                                   "third.Start", "first.LateUpdate", "second.LateUpdate", "third.LateUpdate"}));
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"first.FixedUpdate", "second.FixedUpdate", "third.FixedUpdate", "first.Update",
                                   "second.Update", "third.Update", "first.LateUpdate", "second.LateUpdate",
                                   "third.LateUpdate"}));
}

// The start queue: a behaviour switched off and on again before its first frame starts once;
// one switched off, or destroyed (while off, or by another's Start), before the frame never does.
TEST_F(GameObjectTest, OnlyBehavioursStillEnabledAtTheFrameStartOnce) {
    // The return type is spelled out because a lambda would otherwise deduce a value and try to
    // copy the behaviour. The id serves as object name and trace name alike.
    auto add = [&](const char* id) -> TraceBehaviour& {
        auto& behaviour = GameObject::Create(id).AddComponent<TraceBehaviour>().Setup(trace, id);
        behaviour.traceFrames = false;
        return behaviour;
    };
    TraceBehaviour& toggled = add("toggled");
    TraceBehaviour& off = add("off");
    TraceBehaviour& offThenGone = add("offThenGone");
    TraceBehaviour& killer = add("killer");
    TraceBehaviour& victim = add("victim");
    Ref<GameObject> victimObject(victim.GetGameObject());
    // Killer was added before victim, so its Start runs while victim is still waiting in the same
    // queue.
    killer.onStart = [&](TraceBehaviour&) { DestroyImmediate(victimObject); };
    toggled.SetEnabled(false);
    toggled.SetEnabled(true);
    off.SetEnabled(false);
    offThenGone.SetEnabled(false);
    DestroyImmediate(Ref<GameObject>(offThenGone.GetGameObject()));
    // Drops the OnDisable, OnEnable and OnDestroy lines of the set-up, leaving what the frame
    // itself does.
    trace.Take();

    driver.Step();
    // Victim was awake and enabled, so it gets OnDisable and OnDestroy although it had no Start.
    EXPECT_EQ(trace.Take(), (Lines{"toggled.Start", "killer.Start", "victim.OnDisable", "victim.OnDestroy"}));
    driver.Step();
    EXPECT_TRUE(trace.Take().empty());
    // Leaving the queue does not use up the Start: enabling the behaviour later still brings it,
    // once.
    off.SetEnabled(true);
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"off.OnEnable", "off.Start"}));
}

// One activation pass awakes a subtree; a behaviour whose Awake destroys a later one's object
// leaves that one unawakened, and the pass goes on safely.
TEST_F(GameObjectTest, AnActivationPassSkipsWhatAnEarlierAwakeDestroyed) {
    GameObject& root = GameObject::Create("Root");
    // Must precede adding the children's behaviours. Under an inactive root their Awake is put
    // off, so that one SetActive call awakes them together.
    root.SetActive(false);
    auto& first = GameObject::Create("First", &root.GetTransform()).AddComponent<TraceBehaviour>().Setup(trace, "first");
    GameObject& secondObject = GameObject::Create("Second", &root.GetTransform());
    secondObject.AddComponent<TraceBehaviour>().Setup(trace, "second");
    auto& third = GameObject::Create("Third", &root.GetTransform()).AddComponent<TraceBehaviour>().Setup(trace, "third");
    first.traceFrames = third.traceFrames = false;
    Ref<GameObject> second(secondObject);
    // First is the earliest child, so its Awake removes second while the pass still has second
    // ahead of it.
    first.onAwake = [&](TraceBehaviour&) { DestroyImmediate(second); };

    root.SetActive(true);
    // No line of second appears at all: a behaviour that was not awakened gets no OnDisable or
    // OnDestroy when it is destroyed.
    EXPECT_EQ(trace.Take(), (Lines{"first.Awake", "first.OnEnable", "third.Awake", "third.OnEnable"}));
    EXPECT_FALSE(second);
    EXPECT_EQ(root.ChildCount(), 2);
}

// Waits for `done`, then writes whether the two behaviours still read as alive.
Task<> AwaitThenLook(Task<bool> done, Ref<TraceBehaviour> a, Ref<TraceBehaviour> b, Trace& trace) {
    co_await done;
    // Joined with "or", so one behaviour still reading as alive is enough to produce the failing
    // text.
    trace.Add(a || b ? "resumed with a live behaviour" : "resumed with both destroyed");
}

// Code awaiting what an OnDestroy finishes goes on once the whole subtree reads as destroyed:
// after the last OnDestroy, still inside the destroy, whether at once or at the frame's end.
TEST_F(GameObjectTest, CodeResumedByAnOnDestroyGoesOnAfterTheWholeDestroy) {
    struct Case {
        const char* name;
        bool deferred;
    };
    // Runs the same scenario through both ways of destroying; SCOPED_TRACE names the one that
    // failed.
    for (const Case& c : {Case{"DestroyImmediate", false}, Case{"Destroy, at the frame's end", true}}) {
        SCOPED_TRACE(c.name);
        GameObject& root = GameObject::Create("A");
        auto& a = root.AddComponent<TraceBehaviour>().Setup(trace, "a");
        auto& b = GameObject::Create("B", &root.GetTransform()).AddComponent<TraceBehaviour>().Setup(trace, "b");
        a.traceFrames = b.traceFrames = false;
        TaskCompletionSource<bool> done;
        // Completes the task inside the parent's OnDestroy, before b has had its own. Resuming the
        // waiter on the spot would place its line ahead of b.OnDestroy.
        a.onDestroy = [&done](TraceBehaviour&) { done.TrySetResult(true); };
        Task<> waiting = AwaitThenLook(done.Task(), Ref<TraceBehaviour>(a), Ref<TraceBehaviour>(b), trace);
        // Gets the Starts over with, so that the trace taken below holds the destruction alone.
        driver.Step();
        trace.Take();

        if (c.deferred) {
            Destroy(Ref<GameObject>(root));
            driver.Step();
        } else {
            DestroyImmediate(Ref<GameObject>(root));
        }
        // The subtree goes in two passes: OnDisable for a and b first, then OnDestroy for both, so
        // no OnDestroy runs while part of the subtree is still enabled.
        EXPECT_EQ(trace.Take(), (Lines{"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy", "resumed with both destroyed"}));
        EXPECT_TRUE(waiting.IsCompleted());
    }
}

TEST_F(GameObjectTest, DestroyingAComponentLeavesItsObject) {
    GameObject& object = GameObject::Create("Owner");
    auto& behaviour = object.AddComponent<TraceBehaviour>().Setup(trace, "c");
    Ref<TraceBehaviour> ref(behaviour);
    DestroyImmediate(ref);
    EXPECT_EQ(trace.Take(), (Lines{"c.OnDisable", "c.OnDestroy"}));
    EXPECT_FALSE(object.GetComponent<TraceBehaviour>());
    EXPECT_TRUE(Ref<GameObject>(object));

    // An object cannot be without its transform: the request is refused with a log message instead
    // of an exception, and the transform stays alive.
    DestroyImmediate(Ref<Transform>(object.GetTransform()));
    EXPECT_TRUE(log->Contains("Can't destroy the Transform"));
    EXPECT_TRUE(Ref<Transform>(object.GetTransform()));
}

TEST_F(GameObjectTest, WorldPoseComposesThroughParents) {
    GameObject& parent = GameObject::Create("Parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0});

    // Scale, then rotate, then translate: (1, 0, 0) doubled is (2, 0, 0), turned 90 degrees about
    // z is (0, 2, 0), and moved by (10, 0, 0) is (10, 2, 0).
    EXPECT_TRUE(Near(child.GetTransform().Position(), {10, 2, 0}));
    EXPECT_TRUE(Near(child.GetTransform().LossyScale(), {2, 2, 2}));
    child.GetTransform().SetPosition({10, 4, 0});
    // The steps undone in reverse: (10, 4, 0) less (10, 0, 0) is (0, 4, 0), turned back it is (4,
    // 0, 0), and halved it is (2, 0, 0).
    EXPECT_TRUE(Near(child.GetTransform().LocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(Near(parent.GetTransform().InverseTransformPoint({10, 4, 0}), {2, 0, 0}));
}

TEST_F(GameObjectTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    GameObject& parent = GameObject::Create("Parent");
    parent.GetTransform().SetLocalPosition({5, 5, 0});
    GameObject& keepWorld = GameObject::Create("KeepWorld");
    keepWorld.GetTransform().SetLocalPosition({1, 1, 0});
    GameObject& keepLocal = GameObject::Create("KeepLocal");
    keepLocal.GetTransform().SetLocalPosition({1, 1, 0});

    keepWorld.GetTransform().SetParent(&parent.GetTransform());
    // Passing false keeps the local numbers, so the object moves in the world; the call above
    // keeps the world pose by default.
    keepLocal.GetTransform().SetParent(&parent.GetTransform(), false);
    EXPECT_TRUE(Near(keepWorld.GetTransform().Position(), {1, 1, 0}));
    // The local position absorbs the parent's offset, 1 - 5 = -4 on x and y; the object that kept
    // its local values ends at 5 + 1 = 6 instead.
    EXPECT_TRUE(Near(keepWorld.GetTransform().LocalPosition(), {-4, -4, 0}));
    EXPECT_TRUE(Near(keepLocal.GetTransform().Position(), {6, 6, 0}));
    EXPECT_EQ(parent.GetTransform().ChildCount(), 2);
    EXPECT_EQ(scene.RootCount(), 1);

    keepLocal.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(&parent.GetTransform().GetChild(0), &keepLocal.GetTransform());
    EXPECT_EQ(keepWorld.GetTransform().GetSiblingIndex(), 1);
    // Valid indices are 0 and 1 here, so an index equal to the child count already throws.
    EXPECT_THROW(parent.GetTransform().GetChild(2), ArgumentOutOfRangeError);

    // KeepWorld is a child of parent, so this would close a cycle. The request is logged and
    // ignored, and parent remains a root.
    parent.GetTransform().SetParent(&keepWorld.GetTransform());
    EXPECT_TRUE(log->Contains("inside its own hierarchy"));
    EXPECT_EQ(parent.GetTransform().Parent(), nullptr);
}

TEST_F(GameObjectTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject& inactive = GameObject::Create("Inactive");
    inactive.SetActive(false);
    GameObject& mover = GameObject::Create("Mover");
    auto& behaviour = mover.AddComponent<TraceBehaviour>().Setup(trace, "m");
    behaviour.traceFrames = false;
    trace.Take();
    mover.GetTransform().SetParent(&inactive.GetTransform());
    // Moving under an inactive parent is enough to disable the behaviour, without any SetActive on
    // the object itself.
    EXPECT_EQ(trace.Take(), (Lines{"m.OnDisable"}));
    // The object's own flag is untouched, and its state in the hierarchy also depends on its
    // ancestors.
    EXPECT_TRUE(mover.ActiveSelf());
    EXPECT_FALSE(mover.ActiveInHierarchy());
}

TEST_F(GameObjectTest, AddingATransformSubclassReplacesThePlainTransform) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& object = GameObject::Create("Panel", &parent.GetTransform());
    object.GetTransform().SetLocalPosition({3, 4, 0});
    Ref<Transform> old(object.GetTransform());
    // The replacement takes over the local pose and the place under the parent, while handles to
    // the former transform read as destroyed and do not move to the new one.
    BoxTransform& box = object.AddComponent<BoxTransform>();
    EXPECT_EQ(&object.GetTransform(), &box);
    EXPECT_TRUE(Near(box.LocalPosition(), {3, 4, 0}));
    EXPECT_EQ(box.Parent(), &parent.GetTransform());
    EXPECT_FALSE(old) << "the plain transform is gone";
    // Adding the same transform type again returns the existing one, so the component count stays
    // at 1.
    EXPECT_EQ(&object.AddComponent<BoxTransform>(), &box);
    EXPECT_EQ(object.ComponentCount(), 1);

    GameObject& created = GameObject::Create<BoxTransform>("Created");
    EXPECT_TRUE(created.GetComponent<BoxTransform>());
}

TEST_F(GameObjectTest, InstantiateClonesTheHierarchyAndRemapsReferences) {
    GameObject& outside = GameObject::Create("Outside");
    GameObject& original = GameObject::Create("Card");
    original.GetTransform().SetLocalPosition({1, 2, 3});
    GameObject& icon = GameObject::Create("Icon", &original.GetTransform());
    auto& linker = original.AddComponent<Linker>();
    linker.inside = Ref<Transform>(icon.GetTransform());
    linker.outside = Ref<GameObject>(outside);
    auto& traced = icon.AddComponent<TraceBehaviour>().Setup(trace, "icon");
    traced.traceFrames = false;
    trace.Take();

    // Given a component, Instantiate copies the whole object with its children and returns the
    // matching component on the copy.
    Linker& clonedLinker = GameObject::Instantiate(linker);
    GameObject& copy = clonedLinker.GetGameObject();
    // The suffix goes to the root of the copy; children keep their names.
    EXPECT_EQ(copy.Name(), "Card(Clone)");
    ASSERT_EQ(copy.ChildCount(), 1);
    EXPECT_EQ(copy.GetChild(0).Name(), "Icon");
    EXPECT_TRUE(Near(copy.GetTransform().Position(), {1, 2, 3}));
    EXPECT_EQ(clonedLinker.inside.Get(), &copy.GetChild(0).GetTransform()) << "a reference into the template follows the clone";
    EXPECT_EQ(clonedLinker.outside.Get(), &outside) << "a reference outside stays";
    // The clone inherits the trace settings of its template, so its Awake and OnEnable are written
    // under the same id, and both have run before Instantiate returns.
    EXPECT_EQ(trace.Take(), (Lines{"icon.Awake", "icon.OnEnable"}));
    EXPECT_EQ(linker.inside.Get(), &icon.GetTransform()) << "the template is unchanged";

    GameObject& template2 = GameObject::Create("NoClone");
    template2.AddComponent<Uncloneable>();
    // Counted after the template was created, so any increase could come only from the failed
    // clone.
    int roots = scene.RootCount();
    EXPECT_THROW(GameObject::Instantiate(template2), NotSupportedError);
    EXPECT_EQ(scene.RootCount(), roots) << "a failed clone places nothing";
}

TEST_F(GameObjectTest, InstantiateRemapsEveryReferenceIntoTheCopyAndKeepsTheOthers) {
    GameObject& outside = GameObject::Create("Outside");
    auto& outsideLinks = outside.AddComponent<Links>();
    GameObject& gone = GameObject::Create("Gone");
    // Taken while the object is alive, so that it becomes a destroyed reference rather than an
    // empty one.
    Ref<Object> goneRef(gone);
    Object::DestroyImmediate(&gone);
    GameObject& root = GameObject::Create("Root");
    GameObject& a = GameObject::Create("A", &root.GetTransform());
    GameObject& a1 = GameObject::Create("A1", &a.GetTransform());
    GameObject& b = GameObject::Create("B", &root.GetTransform());
    auto& rootLinks = root.AddComponent<Links>();
    auto& deep = a1.AddComponent<Links>();
    deep.mark = 7;
    auto& sibling = b.AddComponent<Links>();
    // Covers the kinds by position: 0 to 5 lie inside the copied tree, 6 and 7 outside it, 8 is
    // empty and 9 refers to a destroyed object. The expected list below follows the same order.
    rootLinks.objects = {root, root.GetTransform(), a1, a1.GetTransform(), deep, b, outside, outside.GetTransform(), {}, goneRef};
    rootLinks.marker = Ref<IMarker>(&deep);
    sibling.objects = {a1, root};
    sibling.marker = Ref<IMarker>(&outsideLinks);
    deep.objects = {deep, a};

    Links& copied = GameObject::Instantiate(rootLinks);
    GameObject& copy = copied.GetGameObject();
    ASSERT_EQ(copy.ChildCount(), 2);
    // The copy keeps the order of children: child 0 is the copy of A, whose child 0 is the copy of
    // A1.
    GameObject& copyA1 = copy.GetChild(0).GetChild(0);
    Links& copyDeep = *copyA1.GetComponent<Links>();
    Links& copySibling = *copy.GetChild(1).GetComponent<Links>();
    const std::vector<const Object*> expected = {&copy, &copy.GetTransform(), &copyA1, &copyA1.GetTransform(), &copyDeep,
                                                 &copy.GetChild(1), &outside, &outside.GetTransform(), nullptr, nullptr};
    ASSERT_EQ(copied.objects.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(copied.objects[i].Get(), expected[i]) << "reference " << i;
    // Get returns null for both of the last two entries, so the kind of null has to be checked
    // separately.
    EXPECT_TRUE(copied.objects[8].IsEmpty()) << "an empty reference stays empty";
    EXPECT_TRUE(copied.objects[9].IsDestroyed()) << "a reference to a destroyed object stays as it was";
    // The cast matters because IMarker is a second base class: its part may have a different
    // address from the component, and the remapped handle must hold the adjusted one.
    EXPECT_EQ(copied.marker.Get(), static_cast<IMarker*>(&copyDeep)) << "an interface reference follows its component";
    EXPECT_EQ(copied.marker->Mark(), 7);
    EXPECT_EQ(copySibling.objects[0].Get(), &copyA1) << "between siblings of the copy";
    EXPECT_EQ(copySibling.objects[1].Get(), &copy);
    EXPECT_EQ(copySibling.marker.Get(), static_cast<IMarker*>(&outsideLinks));
    EXPECT_EQ(copyDeep.objects[0].Get(), &copyDeep) << "a self-reference";
    EXPECT_EQ(rootLinks.objects[0].Get(), &root) << "the template is unchanged";

    // A part of the template copied alone: what lies above it is outside the copy.
    Links& part = GameObject::Instantiate(deep);
    EXPECT_NE(&part, &deep);
    EXPECT_EQ(part.objects[0].Get(), &part);
    // Copying from deep takes A1 alone, so its parent A is not in the map and the reference stays
    // with the template's A.
    EXPECT_EQ(part.objects[1].Get(), &a);
    // A copy of the copy maps into the newest copy.
    Links& second = GameObject::Instantiate(copied);
    // The references in the first copy point into that copy, which now acts as the template; they
    // must move on to the second copy and not back to the original.
    EXPECT_EQ(second.objects[0].Get(), &second.GetGameObject());
    EXPECT_EQ(second.objects[4].Get(), second.GetGameObject().GetChild(0).GetChild(0).GetComponent<Links>().Get());
    EXPECT_EQ(second.objects[6].Get(), &outside);
}

// The remap keeps a reference that the clone cannot serve: a clone of another type than its
// template (a clone hook inherited by a subclass) is not taken for the subclass.
TEST_F(GameObjectTest, InstantiateRemapsTypedReferencesOnlyToClonesOfThatType) {
    GameObject& root = GameObject::Create("Root");
    auto& links = root.AddComponent<TypedLinks>();
    GameObject& child = GameObject::Create("Child", &root.GetTransform());
    // Added before the plain CopiedBase, which fixes the component positions used below: 0 is the
    // transform, 1 this one's clone, 2 the other's.
    auto& sliced = child.AddComponent<NotCopiedOwnType>();
    auto& marked = child.AddComponent<CopiedBase>();
    links.exact = sliced;
    links.base = Ref<CopiedBase>(&sliced);
    links.viaBase = Ref<Behaviour>(&marked);

    TypedLinks& copied = GameObject::Instantiate(links);
    GameObject& copyChild = copied.GetGameObject().GetChild(0);
    ASSERT_EQ(copyChild.ComponentCount(), 3);
    Component& slicedCopy = copyChild.GetComponentAt(1);
    // On a reference to a polymorphic class typeid gives the dynamic type, which shows that the
    // inherited hook produced the base class.
    EXPECT_EQ(typeid(slicedCopy), typeid(CopiedBase));
    // Storing the CopiedBase clone in this handle would give it a target of the wrong type, so it
    // keeps the template's component although a clone exists.
    EXPECT_EQ(copied.exact.Get(), &sliced) << "no clone of that type: the reference stays";
    EXPECT_EQ(copied.base.Get(), &slicedCopy) << "the clone serves as the base";
    EXPECT_EQ(copied.viaBase.Get(), &copyChild.GetComponentAt(2));
}

// Moving a child to another parent leaves its former siblings in their order, wherever it sat.
TEST_F(GameObjectTest, MovingAChildKeepsTheOrderOfItsFormerSiblings) {
    // Takes a child from the front, the middle and the end. Removing "b" from "abcd" must leave
    // "acd"; filling the gap with the last child would leave "adc".
    const struct {
        int moved;
        const char* left;
    } cases[] = {{0, "bcd"}, {1, "acd"}, {3, "abc"}};
    for (const auto& c : cases) {
        GameObject& from = GameObject::Create("From");
        GameObject& to = GameObject::Create("To");
        for (const char* name : {"a", "b", "c", "d"}) GameObject::Create(name, &from.GetTransform());
        GameObject& moved = from.GetChild(c.moved);
        moved.GetTransform().SetParent(&to.GetTransform());
        std::string left;
        for (int i = 0; i < from.ChildCount(); ++i) left += from.GetChild(i).Name();
        EXPECT_EQ(left, c.left) << "moved " << c.moved;
        EXPECT_EQ(moved.Parent(), &to);
        EXPECT_EQ(to.ChildCount(), 1);
    }
    GameObject& root = GameObject::Create("Root");
    // The three rounds above leave a From and a To each, so with Root this is 7. Parent makes it
    // 8, and moving Root under it brings it back to 7.
    const int roots = scene.RootCount();
    GameObject& parent = GameObject::Create("Parent");
    root.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_EQ(scene.RootCount(), roots) << "a root moved under another object leaves the roots";
}

} // namespace
} // namespace Engine::Testing
