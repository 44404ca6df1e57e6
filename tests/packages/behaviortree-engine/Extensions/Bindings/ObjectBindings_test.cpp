/*
 * Checks component look-ups, the try-get node, tests for destroyed objects, destroying,
 * instantiating and finding by type. Properties are built first and the scene is changed
 * afterwards, so a correct value can come only from a look-up done at the read. The tests keep two
 * kinds of absence apart: an empty reference raises MissingObjectError and a reference to a
 * destroyed object DestroyedObjectError, while a component that is simply not there gives an empty
 * result or a Failure status.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Extensions/Bindings/ObjectBindings.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/behaviortree-engine/Extensions/Bindings/BindingHarness.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::Component;
using ::Engine::GameObject;
using ::Engine::Ref;
using Testing::AccessLog;
using Testing::Record;

// Clone copies through the real type, so a Probe copied by way of a Component pointer stays a
// Probe. The instantiate test copies one.
struct Probe final : ::Engine::Behaviour {
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Probe>(*this); }
};
// A type of its own keeps the search by type independent of the probes used elsewhere.
struct Other final : ::Engine::Behaviour {};

struct ObjectBindingsTest : ::Engine::Testing::EngineTest {
    ::Engine::Scene scene = runtime.Scenes().CreateScene("Objects");
    ObjectBindingsTest() { runtime.Scenes().SetActiveScene(scene); }

    // An empty parent reference becomes a null transform, which makes a root object. With a
    // parent, the new object hangs below the parent's transform.
    static Ref<GameObject> Make(const std::string& name, const Ref<GameObject>& parent = {}) {
        return Ref<GameObject>(GameObject::Create(name, parent ? &parent->GetTransform() : nullptr));
    }
};

// root -> child -> grandchild; the probe is added where a case says.
TEST_F(ObjectBindingsTest, LookUpsYieldEmptyUntilTheComponentIsThereAndSkipInactiveObjects) {
    Ref<GameObject> root = Make("Root");
    Ref<GameObject> child = Make("Child", root);
    Ref<GameObject> grandchild = Make("Grandchild", child);
    // Any component can be the starting point of a look-up. The transforms are used because the
    // objects have them without adding anything.
    Ref<Component> rootAnchor(root->GetTransform());
    Ref<Component> grandchildAnchor(grandchild->GetTransform());
    using Build = std::function<ReadOnlyPropertyPtr<Ref<Probe>>()>;
    struct Case {
        const char* name;
        Build build;
        Ref<GameObject> holder; // where the probe goes
        Ref<GameObject> hidden; // deactivated afterwards: the look-up yields empty again
    };
    // In the first case for children, the object that is hidden is the parent of the one with the
    // probe, so the probe is skipped although its own object was not switched off. The look-ups on
    // the object itself leave hidden empty and skip that step.
    const std::vector<Case> cases{
        {"component: own", [&] { return ComponentExtensions::GetComponentAsProperty<Probe>(rootAnchor); }, root, {}},
        {"component: in children", [&] { return ComponentExtensions::GetComponentInChildrenAsProperty<Probe>(rootAnchor); },
         grandchild, child},
        {"component: in parent", [&] { return ComponentExtensions::GetComponentInParentAsProperty<Probe>(grandchildAnchor); },
         root, root},
        {"scene object: own", [&] { return SceneObjectExtensions::GetComponentAsProperty<Probe>(root); }, root, {}},
        {"scene object: in children",
         [&] { return SceneObjectExtensions::GetComponentInChildrenAsProperty<Probe>(std::make_shared<StateProperty<Ref<GameObject>>>(root)); },
         grandchild, grandchild},
        {"scene object: in parent", [&] { return SceneObjectExtensions::GetComponentInParentAsProperty<Probe>(grandchild); },
         child, child},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The property is built before the probe exists and is used through the whole cycle of
        // adding, hiding, showing and destroying, so a result kept from an earlier read would be
        // noticed.
        auto property = c.build();
        EXPECT_FALSE(property->Value());
        Probe& probe = c.holder->AddComponent<Probe>();
        EXPECT_EQ(property->Value(), Ref<Probe>(probe));
        if (c.hidden) {
            c.hidden->SetActive(false);
            EXPECT_FALSE(property->Value()) << "inactive objects are skipped";
            c.hidden->SetActive(true);
        }
        ::Engine::Object::DestroyImmediate(&probe);
        // The probe is gone again at this point. The cases share one hierarchy, and a probe left
        // behind would make the next case fail its first check.
        EXPECT_FALSE(property->Value());
    }
}

TEST_F(ObjectBindingsTest, LookUpsFollowAHeldTargetAndRaiseForAMissingOne) {
    Ref<GameObject> one = Make("One");
    Ref<GameObject> two = Make("Two");
    Probe& second = two->AddComponent<Probe>();
    auto log = std::make_shared<AccessLog>();
    auto target = Record(log, "target", one);
    auto property = SceneObjectExtensions::GetComponentAsProperty<Probe>(target);
    EXPECT_TRUE(log->entries.empty());
    // The first object has no probe, which gives an empty reference and not an error; an error is
    // kept for a missing target.
    EXPECT_FALSE(property->Value());
    target->Set(two);
    EXPECT_EQ(property->Value(), Ref<Probe>(second));
    // One entry for each of the two reads and none from the build.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read target", "read target"}));

    Testing::ExpectMissingTargetFailsAtAccess<GameObject>([](const Arg<Ref<GameObject>>& missing) {
        EXPECT_THROW(SceneObjectExtensions::GetComponentInParentAsProperty<Probe>(missing)->Value(), ::Engine::MissingObjectError);
    });
    Testing::ExpectMissingTargetFailsAtAccess<Component>([](const Arg<Ref<Component>>& missing) {
        EXPECT_THROW(ComponentExtensions::GetComponentInChildrenAsProperty<Probe>(missing)->Value(), ::Engine::MissingObjectError);
    });
    ::Engine::Object::DestroyImmediate(two.Owner());
    // The property still holds a reference to the destroyed object, so the error differs from the
    // one for an empty target.
    EXPECT_THROW(property->Value(), ::Engine::DestroyedObjectError);
}

TEST_F(ObjectBindingsTest, ComponentsInChildrenAreCountedAtTheRead) {
    Ref<GameObject> root = Make("Root");
    Ref<GameObject> child = Make("Child", root);
    root->AddComponent<Probe>();
    auto collection = ComponentExtensions::GetComponentsInChildrenAsProperty<Probe>(Ref<Component>(root->GetTransform()));
    auto count = collection->Count();
    // The starting object counts as well: the single probe at this point sits on the root itself.
    EXPECT_EQ(count->Value(), 1);
    Probe& added = child->AddComponent<Probe>();
    EXPECT_EQ(count->Value(), 2);
    // The root's own probe comes first and the child's after it, so the new one is at the back.
    EXPECT_EQ(collection->Value().ToVector().back(), Ref<Probe>(added));
    child->SetActive(false);
    EXPECT_EQ(count->Value(), 1) << "inactive descendants are left out";
}

TEST_F(ObjectBindingsTest, TryGetIntoAPropertyKeepsTheOldValueOnFailure) {
    Ref<GameObject> object = Make("Object");
    Ref<GameObject> elsewhere = Make("Elsewhere");
    Probe& old = elsewhere->AddComponent<Probe>();

    auto given = std::make_shared<StateProperty<Ref<Probe>>>(Ref<Probe>(old));
    // Starts out null and is filled through Out when the second form builds its node.
    StatePropertyPtr<Ref<Probe>> produced;
    const std::vector<std::pair<const char*, std::function<NodePtr()>>> forms{
        {"caller's property", [&] { return SceneObjectExtensions::TryGetComponentAsNode<Probe>(object, given); }},
        {"produced property", [&] { return SceneObjectExtensions::TryGetComponentAsNode<Probe>(object, Out(produced)); }},
    };
    for (const auto& [form, build] : forms) {
        SCOPED_TRACE(form);
        NodePtr node = build();
        // Chosen after build() because produced is still null before that. The form is turned into
        // a string since comparing two const char pointers would compare addresses and not text.
        StatePropertyPtr<Ref<Probe>> property = std::string(form) == "caller's property" ? given : produced;
        ASSERT_TRUE(property);
        // Puts a probe from another object in as the old value, so that a failed try which cleared
        // the property would be seen.
        property->SetValue(Ref<Probe>(old));
        EXPECT_EQ(node->Execute(), NodeStatus::Failure);
        EXPECT_EQ(property->Value(), Ref<Probe>(old)) << "a failed try writes nothing";
        Probe& found = object->AddComponent<Probe>();
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        EXPECT_EQ(property->Value(), Ref<Probe>(found));
        ::Engine::Object::DestroyImmediate(&found);
    }
}

TEST_F(ObjectBindingsTest, TryGetIntoASlotKeepsTheResultInTheNodeOnly) {
    Ref<GameObject> object = Make("Object");
    Ref<GameObject> elsewhere = Make("Elsewhere");
    // The slot starts with a valid probe, so finding it empty after the build shows that the
    // factory wrote to it.
    Ref<Probe> slot(elsewhere->AddComponent<Probe>());
    NodePtr node = SceneObjectExtensions::TryGetComponentAsNode<Probe>(object, slot);
    EXPECT_TRUE(slot.IsEmpty()) << "the slot gets the node's still-empty result";
    // A cast to a reference throws if the node has another type, so the result is not read through
    // a wrong type.
    auto& action = dynamic_cast<TryGetComponentAction<Probe>&>(*node);
    Probe& found = object->AddComponent<Probe>();
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(action.Component(), Ref<Probe>(found));
    EXPECT_TRUE(slot.IsEmpty()) << "the slot is never written again";
    ::Engine::Object::DestroyImmediate(&found);
    // A failed run also clears the result kept in the node. This differs from the property forms,
    // where the old value survives a failure.
    EXPECT_EQ(node->Execute(), NodeStatus::Failure);
    EXPECT_FALSE(action.Component());

    // The missing object does not matter while building; the error comes from the run.
    NodePtr missing = SceneObjectExtensions::TryGetComponentAsNode<Probe>(Ref<GameObject>(), slot);
    EXPECT_THROW(missing->Execute(), ::Engine::MissingObjectError);
}

TEST_F(ObjectBindingsTest, DestroyedTestsUseObjectEqualityAndNeverRaiseForTheObject) {
    Ref<GameObject> object = Make("Object");
    Probe& probe = object->AddComponent<Probe>();
    // The property exists but holds an empty reference, which counts as destroyed in the checks
    // below.
    auto held = std::make_shared<StateProperty<Ref<Probe>>>();
    auto isDestroyed = ObjectExtensions::IsDestroyedAsNode(held);
    auto isNotDestroyed = ObjectExtensions::IsNotDestroyedAsNode(held);
    EXPECT_EQ(isDestroyed->Execute(), NodeStatus::Success) << "an empty property";
    EXPECT_EQ(isNotDestroyed->Execute(), NodeStatus::Failure);
    held->SetValue(Ref<Probe>(probe));
    EXPECT_EQ(isDestroyed->Execute(), NodeStatus::Failure);
    EXPECT_EQ(isNotDestroyed->Execute(), NodeStatus::Success);
    // Built from the object itself, not from a property. The node keeps a reference that notices
    // the destruction later on.
    auto fixed = ObjectExtensions::IsDestroyedAsNode(object);
    EXPECT_EQ(fixed->Execute(), NodeStatus::Failure);
    ::Engine::Object::DestroyImmediate(object.Owner());
    // Only the game object was destroyed directly. Its probe went with it, so the property that
    // still refers to the probe now reports it as destroyed.
    EXPECT_EQ(isDestroyed->Execute(), NodeStatus::Success) << "a destroyed component";
    EXPECT_EQ(isNotDestroyed->Execute(), NodeStatus::Failure);
    EXPECT_EQ(fixed->Execute(), NodeStatus::Success);
}

TEST_F(ObjectBindingsTest, DestroyHandsTheHeldObjectToTheEndOfFrameDestroy) {
    Ref<GameObject> one = Make("One");
    Ref<GameObject> two = Make("Two");
    auto target = std::make_shared<StateProperty<Ref<GameObject>>>(one);
    NodePtr node = ObjectExtensions::DestroyAsNode(target);
    // Success means that the destruction has been requested, not that it has happened.
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_TRUE(one) << "destroyed at the end of the frame";
    // The node reads its target at the run, so the same node now asks for the second object to be
    // destroyed as well.
    target->SetValue(two);
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    // Finishing the frame carries out both requests together.
    driver.Step();
    EXPECT_FALSE(one);
    EXPECT_FALSE(two);
    // The property still refers to the second object, now destroyed. Once it is emptied below, the
    // same node raises the error for a missing object.
    EXPECT_THROW(node->Execute(), ::Engine::DestroyedObjectError);
    target->SetValue(Ref<GameObject>());
    EXPECT_THROW(node->Execute(), ::Engine::MissingObjectError);
}

TEST_F(ObjectBindingsTest, EveryReadOfInstantiateMakesACopyMovedIntoTheScene) {
    ::Engine::Scene other = runtime.Scenes().CreateScene("Other");
    Ref<GameObject> original = Make("Chip");
    Probe& probe = original->AddComponent<Probe>();
    auto log = std::make_shared<AccessLog>();
    // The template is a component, not a game object. Copying it brings its game object along,
    // which is why the copies below have a scene of their own to ask for.
    auto templateProperty = Record(log, "template", Ref<Probe>(probe));
    auto sceneProperty = Record(log, "scene", other);

    auto plain = ObjectExtensions::InstantiateAsProperty<GameObject>(original);
    Ref<GameObject> a = plain->Value();
    Ref<GameObject> b = plain->Value();
    // Two reads give two different objects, so code that needs one copy must keep the value and
    // not read again.
    EXPECT_TRUE(a && b && !(a == b));
    EXPECT_EQ(a->Name(), "Chip(Clone)");
    // Without a scene argument the copy ends up in the active scene, which the fixture has set.
    EXPECT_EQ(a->GetScene(), scene);

    auto moved = ObjectExtensions::InstantiateAsProperty<Probe>(templateProperty, sceneProperty);
    EXPECT_TRUE(log->entries.empty());
    // The template lives in the fixture's scene, so finding the copies in the other one shows that
    // they were moved.
    Ref<Probe> c = moved->Value();
    Ref<Probe> d = moved->Value();
    EXPECT_TRUE(c && d && !(c == d) && !(c == Ref<Probe>(probe)));
    EXPECT_EQ(c->GetGameObject().GetScene(), other);
    EXPECT_EQ(d->GetGameObject().GetScene(), other);
    // For each copy the template is read before the scene.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read template", "read scene", "read template", "read scene"}));

    auto fixedScene = ObjectExtensions::InstantiateAsProperty<GameObject>(original, other);
    EXPECT_EQ(fixedScene->Value()->GetScene(), other);

    // The lambda captures by reference because the second form also needs the other scene.
    Testing::ExpectMissingTargetFailsAtAccess<Probe>([&](const Arg<Ref<Probe>>& missing) {
        EXPECT_THROW(ObjectExtensions::InstantiateAsProperty<Probe>(missing)->Value(), ::Engine::MissingObjectError);
        EXPECT_THROW(ObjectExtensions::InstantiateAsProperty<Probe>(missing, other)->Value(), ::Engine::MissingObjectError);
    });
}

TEST_F(ObjectBindingsTest, FindObjectOfTypeSearchesAtEveryRead) {
    // Built before any object of this type exists, so the first read has to give an empty
    // reference.
    auto found = EngineBT::ObjectBT::FindObjectOfTypeAsProperty<Other>();
    EXPECT_FALSE(found->Value());
    Ref<GameObject> hidden = Make("Hidden");
    hidden->AddComponent<Other>();
    hidden->SetActive(false);
    EXPECT_FALSE(found->Value()) << "inactive objects are not found";
    Ref<GameObject> shown = Make("Shown");
    Other& other = shown->AddComponent<Other>();
    // The hidden object is still there and still has its component; the search passes over it and
    // returns the one on the active object.
    EXPECT_EQ(found->Value(), Ref<Other>(other));
}

} // namespace
} // namespace BehaviorTree::Engine
