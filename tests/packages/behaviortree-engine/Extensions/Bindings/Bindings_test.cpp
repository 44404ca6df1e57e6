/*
 * Checks the bindings that expose scene objects, components, behaviours and exceptions to a tree
 * as nodes and properties. The tests build a binding over a fixed or a held argument, run or read
 * it, and compare the outcome with the engine object itself. Several change the target, its parent
 * or its lifetime after the binding is built, which shows that the work happens at the access. The
 * fixture supplies an active scene in which the objects are made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Extensions/Bindings/BehaviourExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/ComponentExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/ExceptionExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/ObjectExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/SceneObjectExtensions.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/App/EngineTest.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;

// Adds nothing to the base, so the tests see just the enabled flag and the link to the scene
// object.
struct Probe final : ::Engine::Behaviour {};

struct BindingsTest : ::Engine::Testing::EngineTest {
    ::Engine::Scene scene = runtime.Scenes().CreateScene("Bindings");
    // Objects created by name land in the active scene, which lets a later test expect `scene`
    // from an object it never placed there.
    BindingsTest() { runtime.Scenes().SetActiveScene(scene); }

    static Ref<GameObject> Make(const std::string& name) { return Ref<GameObject>(GameObject::Create(name)); }
    template <typename T>
    static std::shared_ptr<StateProperty<T>> Held(T value) {
        // The caller keeps the returned pointer when it wants to switch the value after a binding
        // has been built over it.
        return std::make_shared<StateProperty<T>>(std::move(value));
    }
};

TEST_F(BindingsTest, SetActiveInEveryFormSetsTheOwnFlag) {
    Ref<GameObject> object = Make("Popup");
    // Target and flag can each be fixed or held, which gives four combinations. All four nodes act
    // on the same object.
    const std::vector<std::pair<const char*, NodePtr>> forms{
        {"fixed, fixed", SceneObjectExtensions::SetActiveAsNode(object, false)},
        {"held, fixed", SceneObjectExtensions::SetActiveAsNode(Held(object), false)},
        {"fixed, held", SceneObjectExtensions::SetActiveAsNode(object, Held(false))},
        {"held, held", SceneObjectExtensions::SetActiveAsNode(Held(object), Held(false))},
    };
    for (const auto& [form, node] : forms) {
        SCOPED_TRACE(form);
        // Undoes the previous form's work; otherwise a node that did nothing would still find the
        // object inactive.
        object->SetActive(true);
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        EXPECT_FALSE(object->ActiveSelf());
        EXPECT_EQ(node->Execute(), NodeStatus::Success) << "again, to the same value";
        EXPECT_FALSE(object->ActiveSelf());
    }
}

TEST_F(BindingsTest, MissingTargetsRaiseTheMissingObjectErrorWhenRunAfterTheArguments) {
    int flagReads = 0;
    // Counts its reads, which makes visible how far a node got before it threw.
    auto flag = std::make_shared<FuncStateProperty<bool>>([&] {
        ++flagReads;
        return true;
    });
    const std::vector<std::pair<const char*, Arg<Ref<GameObject>>>> targets{
        {"fixed null", Ref<GameObject>()},
        {"held null", Held(Ref<GameObject>())},
        {"no property", Arg<Ref<GameObject>>::FromProperty(nullptr)},
    };
    for (const auto& [what, target] : targets) {
        SCOPED_TRACE(what);
        // The counter is shared by the three cases and has to start from zero in each.
        flagReads = 0;
        NodePtr node = SceneObjectExtensions::SetActiveAsNode(target, flag);
        EXPECT_THROW(node->Execute(), ::Engine::MissingObjectError);
        EXPECT_THROW(SceneObjectExtensions::TransformAsProperty(target)->Value(), ::Engine::MissingObjectError);
        // With a null handle, fixed or held, the target argument can be fetched, then the flag is
        // read once, and the error comes when the handle is used. With no property, fetching the
        // target already fails, so the flag is read 0 times. The transform property does not take
        // the flag and leaves the count alone.
        EXPECT_EQ(flagReads, std::string(what) == "no property" ? 0 : 1) << "the flag is read before the target is used";
    }
}

TEST_F(BindingsTest, DestroyedTargetsRaiseTheDestroyedObjectError) {
    Ref<GameObject> object = Make("Gone");
    Probe& probe = object->AddComponent<Probe>();
    Ref<Probe> component(probe);
    // These three bindings are built while the object is alive, so the errors below come from the
    // access and not from building.
    NodePtr node = SceneObjectExtensions::SetActiveAsNode(object, true);
    auto enabled = BehaviourExtensions::EnabledAsProperty(component);
    auto name = ObjectExtensions::NameAsProperty(object);
    ::Engine::Object::DestroyImmediate(object.Owner());

    EXPECT_THROW(node->Execute(), ::Engine::DestroyedObjectError);
    EXPECT_THROW(enabled->Value(), ::Engine::DestroyedObjectError);
    EXPECT_THROW(name->SetValue("x"), ::Engine::DestroyedObjectError);
    // Built after the destruction, unlike the others. The component went with its scene object, so
    // its handle reports a destroyed object and not a missing one.
    EXPECT_THROW(ComponentExtensions::SceneObjectAsProperty(component)->Value(), ::Engine::DestroyedObjectError);
}

TEST_F(BindingsTest, HeldTargetsAreFollowedAtEveryAccess) {
    Ref<GameObject> first = Make("First");
    Ref<GameObject> second = Make("Second");
    auto target = Held(first);
    // Both properties share one held target, so a single write to it redirects the two of them.
    auto transform = SceneObjectExtensions::TransformAsProperty(target);
    auto name = ObjectExtensions::NameAsProperty(target);
    EXPECT_EQ(transform->Value().Get(), &first->GetTransform());

    target->SetValue(second);
    EXPECT_EQ(transform->Value().Get(), &second->GetTransform());
    // The write has to resolve the target anew: "Renamed" goes to the second object while the
    // first keeps its name.
    name->SetValue("Renamed");
    EXPECT_EQ(second->Name(), "Renamed");
    EXPECT_EQ(first->Name(), "First");
    EXPECT_EQ(SceneObjectExtensions::SceneAsProperty(target)->Value(), scene);
}

TEST_F(BindingsTest, ComponentPropertiesTakeDerivedComponentsAsTheyAre) {
    Ref<GameObject> object = Make("View");
    // Holds a `Ref<Probe>` and not a handle to the base component; it is passed on without a
    // conversion by the caller.
    auto probe = Held(Ref<Probe>(object->AddComponent<Probe>()));
    EXPECT_EQ(ComponentExtensions::SceneObjectAsProperty(probe)->Value(), object);
    EXPECT_EQ(ComponentExtensions::TransformAsProperty(probe)->Value().Get(), &object->GetTransform());
}

TEST_F(BindingsTest, EnabledIsAViewOfTheEngineFlag) {
    Ref<GameObject> parent = Make("Parent");
    // The child gets a parent because the combined flag also depends on the ancestors, not just on
    // the behaviour's own setting.
    Ref<GameObject> child(GameObject::Create("Child", &parent->GetTransform()));
    Ref<Probe> probe(child->AddComponent<Probe>());
    auto enabled = BehaviourExtensions::EnabledAsProperty(probe);
    auto activeAndEnabled = BehaviourExtensions::IsActiveAndEnabledAsProperty(Held(probe));

    EXPECT_TRUE(activeAndEnabled->Value());
    enabled->SetValue(false);
    EXPECT_FALSE(probe->Enabled());
    EXPECT_FALSE(enabled->Value());
    EXPECT_FALSE(activeAndEnabled->Value());
    // Enabled again before the parent is switched off, so that the parent is the only cause of the
    // false reading below. The behaviour's own flag stays true.
    enabled->SetValue(true);
    parent->SetActive(false);
    EXPECT_TRUE(enabled->Value());
    EXPECT_FALSE(activeAndEnabled->Value()) << "the parent is inactive";
}

TEST_F(BindingsTest, MoveToSceneMovesTheRootObject) {
    Ref<GameObject> object = Make("Mover");
    ::Engine::Scene other = runtime.Scenes().CreateScene("Other");
    // The object starts in the active scene "Bindings", so ending up in "Other" proves a move.
    EXPECT_EQ(SceneObjectExtensions::MoveToSceneAsNode(Held(object), other)->Execute(), NodeStatus::Success);
    EXPECT_EQ(object->GetScene(), other);
}

TEST_F(BindingsTest, LogErrorWritesTheMessageASpaceAndTheText) {
    auto error = std::make_exception_ptr(std::runtime_error("No connection."));
    EXPECT_EQ(ExceptionExtensions::LogErrorAsNode(error, "Check internet connection before showing rewarded video")->Execute(),
              NodeStatus::Success);
    EXPECT_EQ(ExceptionExtensions::LogErrorAsNode(Held(error))->Execute(), NodeStatus::Success);
    const auto entries = log->Entries();
    // Ends the test on a wrong count, since the entries are indexed next.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, ::Engine::LogLevel::Error);
    EXPECT_EQ(entries[0].message, "No connection. Check internet connection before showing rewarded video");
    // The space is written even when no text is given, which leaves "No connection. " with a
    // trailing blank.
    EXPECT_EQ(entries[1].message, "No connection. ");

    EXPECT_THROW(ExceptionExtensions::LogErrorAsNode(Held(std::exception_ptr()))->Execute(), ::Engine::MissingObjectError);
    EXPECT_THROW(ExceptionExtensions::LogErrorAsNode(std::exception_ptr())->Execute(), ::Engine::MissingObjectError);
    // Still the two entries from above: the held and the fixed null exception both throw before
    // anything reaches the log.
    EXPECT_EQ(log->Entries().size(), 2u) << "nothing logged for a missing exception";
}

} // namespace
} // namespace BehaviorTree::Engine
