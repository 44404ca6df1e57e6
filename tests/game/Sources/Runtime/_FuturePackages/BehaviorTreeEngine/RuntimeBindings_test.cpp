/*
 * Checks the nodes and properties that ComponentExtensions and SceneObjectExtensions build around
 * game objects. A typical test builds a node, runs it with Execute, compares the NodeStatus and
 * then looks at the object itself. Several targets are held in a StateProperty that changes
 * between runs, which shows that the target is looked up at the run and not when the node is
 * built. Running against an empty reference is expected to throw MissingObjectError, except in the
 * null test, where it counts as Success.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Render/LayerMask.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTreeEngine/ComponentExtensions.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTreeEngine/SceneObjectExtensions.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

using BehaviorTree::NodeStatus;
using BehaviorTree::StateProperty;
using ::Engine::GameObject;
using ::Engine::Ref;

struct RuntimeBindingsTest : ::Engine::Testing::EngineTest {
    ::Engine::Scene scene = runtime.Scenes().CreateScene("Runtime");
    // The scene is active before a test body starts, so before Make creates an object.
    RuntimeBindingsTest() { runtime.Scenes().SetActiveScene(scene); }

    // Without a parent the object is created with a null transform parent, as a root; otherwise it
    // hangs under the parent's transform.
    static Ref<GameObject> Make(const std::string& name, const Ref<GameObject>& parent = {}) {
        return Ref<GameObject>(GameObject::Create(name, parent ? &parent->GetTransform() : nullptr));
    }
};

TEST_F(RuntimeBindingsTest, AddComponentAddsAtEveryRunAndHandsTheLastOneBack) {
    Ref<GameObject> button = Make("Button");
    auto outComponent = std::make_shared<StateProperty<Ref<::Engine::Canvas>>>();
    auto node = ComponentExtensions::AddComponentAsNode<::Engine::Canvas>(button, outComponent);
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    // The second run on the same node is deliberate: a node that added its component only once
    // would leave one canvas, not two.
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    const auto canvases = button->GetComponents<::Engine::Canvas>();
    ASSERT_EQ(canvases.size(), 2u);
    // The out property is overwritten at each run, so it holds the second canvas.
    EXPECT_EQ(outComponent->Value(), canvases[1]);

    // The out property is optional; without it the component is still added, which makes three.
    auto unstored = ComponentExtensions::AddComponentAsNode<::Engine::Canvas>(button);
    EXPECT_EQ(unstored->Execute(), NodeStatus::Success);
    EXPECT_EQ(button->GetComponents<::Engine::Canvas>().size(), 3u);

    auto property = ComponentExtensions::AddComponentAsProperty<::Engine::Canvas>(button);
    // Reading this property has a side effect: each Value() call adds another canvas. Two reads
    // give two different components and bring the count from 3 to 5.
    Ref<::Engine::Canvas> a = property->Value();
    Ref<::Engine::Canvas> b = property->Value();
    EXPECT_FALSE(a == b);
    EXPECT_EQ(button->GetComponents<::Engine::Canvas>().size(), 5u);
    // Building and running share one expression, so the check accepts the exception from either
    // step.
    EXPECT_THROW(ComponentExtensions::AddComponentAsNode<::Engine::Canvas>(Ref<GameObject>())->Execute(),
                 ::Engine::MissingObjectError);
}

TEST_F(RuntimeBindingsTest, ComponentSwitchesAndTheNullTest) {
    Ref<GameObject> object = Make("Object");
    Ref<::Engine::Canvas> canvas(object->AddComponent<::Engine::Canvas>());
    // Both names refer to one component, so a change made through the property is visible through
    // canvas. The pair also covers the two ways to pass a target.
    auto held = std::make_shared<StateProperty<Ref<::Engine::Canvas>>>(canvas);
    EXPECT_EQ(ComponentExtensions::DisableComponent(held)->Execute(), NodeStatus::Success);
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_EQ(ComponentExtensions::EnableComponent(canvas)->Execute(), NodeStatus::Success);
    EXPECT_TRUE(canvas->Enabled());

    Ref<::Engine::Button> button(Make("Button")->AddComponent<::Engine::Button>());
    EXPECT_EQ(ComponentExtensions::SetInteractable(button, false)->Execute(), NodeStatus::Success);
    EXPECT_FALSE(button->Interactable());

    // One node is kept for three states: a live component, a destroyed one and an empty property.
    auto isNull = ComponentExtensions::IsComponentNull(held);
    EXPECT_EQ(isNull->Execute(), NodeStatus::Failure);
    ::Engine::Object::DestroyImmediate(object.Owner());
    // The property still holds its reference here; only the component behind it is gone.
    EXPECT_EQ(isNull->Execute(), NodeStatus::Success) << "a destroyed component is null";
    held->SetValue({});
    EXPECT_EQ(isNull->Execute(), NodeStatus::Success);
    // With the same empty property the null test answers, while the switch throws.
    EXPECT_THROW(ComponentExtensions::EnableComponent(held)->Execute(), ::Engine::MissingObjectError);
}

TEST_F(RuntimeBindingsTest, ActiveSelfAgainstActiveInHierarchyUnderAnInactiveParent) {
    Ref<GameObject> parent = Make("Screen");
    Ref<GameObject> child = Make("Panel", parent);
    // Only the parent is switched off. The child's own flag stays on, so ActiveSelf succeeds while
    // ActiveInHierarchy fails until the parent is active again.
    parent->SetActive(false);
    auto held = std::make_shared<StateProperty<Ref<GameObject>>>(child);
    EXPECT_EQ(SceneObjectExtensions::ActiveSelf(child)->Execute(), NodeStatus::Success);
    EXPECT_EQ(SceneObjectExtensions::ActiveSelf(held)->Execute(), NodeStatus::Success);
    EXPECT_EQ(SceneObjectExtensions::ActiveInHierarchy(child)->Execute(), NodeStatus::Failure);
    parent->SetActive(true);
    EXPECT_EQ(SceneObjectExtensions::ActiveInHierarchy(child)->Execute(), NodeStatus::Success);
    held->SetValue({});
    EXPECT_THROW(SceneObjectExtensions::ActiveSelf(held)->Execute(), ::Engine::MissingObjectError);
}

TEST_F(RuntimeBindingsTest, SetLayerReachesInactiveDescendantsAndAnUnknownNameChangesNothing) {
    // Looking the numbers up by name keeps the expectations independent of how the layers are
    // numbered.
    const int ui = ::Engine::LayerMask::NameToLayer("UI");
    const int water = ::Engine::LayerMask::NameToLayer("Water");
    Ref<GameObject> stack = Make("Stack");
    Ref<GameObject> chip = Make("Chip", stack);
    Ref<GameObject> shadow = Make("Shadow", chip);
    // An inactive grandchild tests two things at once: that the walk goes deeper than direct
    // children and that it does not skip inactive objects.
    shadow->SetActive(false);
    // Stands outside the stack, so it shows that the recursive call stays within its own subtree.
    Ref<GameObject> sibling = Make("Sibling");

    SceneObjectExtensions::SetLayer(stack, "UI", false);
    EXPECT_EQ(stack->Layer(), ui);
    EXPECT_EQ(chip->Layer(), 0) << "without children only the object";

    SceneObjectExtensions::SetLayer(stack, "Water", true);
    for (const auto& object : {stack, chip, shadow}) EXPECT_EQ(object->Layer(), water) << object->Name();
    EXPECT_EQ(sibling->Layer(), 0);

    // Empties the log so that the count below covers this call alone: stack, chip and shadow give
    // one error each, 3 in total.
    log->Clear();
    SceneObjectExtensions::SetLayer(stack, "No Such Layer", true);
    for (const auto& object : {stack, chip, shadow}) EXPECT_EQ(object->Layer(), water) << object->Name();
    EXPECT_EQ(log->Count(::Engine::LogLevel::Error), 3u) << "refused once per object";
}

TEST_F(RuntimeBindingsTest, LayerViewReadsAndWritesByName) {
    Ref<GameObject> one = Make("One");
    Ref<GameObject> two = Make("Two");
    auto target = std::make_shared<StateProperty<Ref<GameObject>>>(one);
    // The view is bound to the target property, not to the object in it, so replacing the value
    // below redirects both reads and writes to the second object.
    auto layer = SceneObjectExtensions::Layer(target);
    EXPECT_EQ(layer->Value(), "Default");
    layer->SetValue("UI");
    EXPECT_EQ(one->Layer(), ::Engine::LayerMask::NameToLayer("UI"));
    target->SetValue(two);
    EXPECT_EQ(layer->Value(), "Default");
    // An unknown name does not throw: the layer stays 0 and the refusal is seen only in the log.
    layer->SetValue("Unknown");
    EXPECT_EQ(two->Layer(), 0);
    EXPECT_TRUE(log->Contains("range [0...31]"));
    target->SetValue({});
    // With an empty target, reading and writing both throw.
    EXPECT_THROW(layer->Value(), ::Engine::MissingObjectError);
    EXPECT_THROW(layer->SetValue("UI"), ::Engine::MissingObjectError);
}

} // namespace
} // namespace Client::Runtime
