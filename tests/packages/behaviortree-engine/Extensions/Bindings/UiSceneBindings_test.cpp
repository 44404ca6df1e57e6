/*
 * Runs a small behaviour tree against a real UI hierarchy and checks what the headless renderer
 * receives. The tree copies a score, a progress value and an alpha into a label, a slider and a
 * canvas group; one engine step then turns them into draw commands, which are looked up by object
 * name. The tree is started, executed and ended by hand before each step, because the step draws
 * whatever the components hold at that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Render/HeadlessRenderer.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Extensions/Bindings/CanvasGroupExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/SliderExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/TextExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Assign/AssignOperators.h"
#include "tests/engine/Ui/UiTest.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::Ref;

// A popup with a score label and a progress slider, faded by a canvas group.
struct UiSceneBindingsTest : ::Engine::Testing::UiTest {
    // The members below are initialised in the order they are declared, and later ones use earlier
    // ones: the popup must come before its group and label, and the bar before its slider.
    std::shared_ptr<::Engine::HeadlessRenderer> renderer = std::make_shared<::Engine::HeadlessRenderer>();
    ::Engine::RectTransform& popup = Element("Popup", {0, 0}, {400, 300});
    Ref<::Engine::CanvasGroup> group{popup.GetGameObject().AddComponent<::Engine::CanvasGroup>()};
    Ref<::Engine::TextLabel> label{
        Element("Score", {0, 100}, {300, 60}, &popup).GetGameObject().AddComponent<::Engine::TextLabel>()};
    ::Engine::RectTransform& bar = Element("Progress", {0, -50}, {200, 20}, &popup);
    Ref<::Engine::Slider> slider{bar.GetGameObject().AddComponent<::Engine::Slider>()};

    UiSceneBindingsTest() {
        runtime.SetRenderer(renderer);
        ::Engine::RectTransform& fill = Element("Fill", {0, 0}, {0, 0}, &bar);
        fill.GetGameObject().AddComponent<::Engine::Image>();
        // The fill is created with zero size, so the width seen in a frame comes from the slider
        // driving it.
        slider->SetFillRect(Ref<::Engine::RectTransform>(fill));
        // A maximum of 10 makes the test's 2.5 a quarter of the range and puts its 20 beyond the
        // end.
        slider->SetMaxValue(10);
        slider->SetValue(0);
        label->SetText("0");
    }
};

TEST_F(UiSceneBindingsTest, ATreeSetsTextFillAndAlphaThatTheNextFrameDraws) {
    // Shared by the test and the tree, so a later change here reaches the same tree without
    // rebuilding it.
    auto score = std::make_shared<StateProperty<int>>(1250);
    auto progress = std::make_shared<StateProperty<float>>(2.5f);
    // The score as text (the engine's text helpers clash by name with the UI text class).
    auto scoreText =
        std::make_shared<FuncStateProperty<std::string>>([score] { return std::to_string(score->Value()); });
    // One execution carries out all three assignments, in this order.
    Sequence tree({
        StatePropertyOperators::Assign(Text::TextLabelExtensions::Text(label), scoreText),
        StatePropertyOperators::Assign(SliderExtensions::ValueAsProperty(slider), progress),
        StatePropertyOperators::Assign(CanvasGroupExtensions::AlphaAsProperty(group), 0.5f),
    });
    tree.OnStart();
    EXPECT_EQ(tree.Execute(), NodeStatus::Success);
    tree.OnEnd();
    driver.Step();

    const ::Engine::DrawList& frame = renderer->LastFrame();
    const ::Engine::DrawCommand* text = frame.Find("Score");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "1250");
    EXPECT_FLOAT_EQ(text->color.a, 0.5f) << "the group's alpha";
    const ::Engine::DrawCommand* fill = frame.Find("Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->Bounds().width, 50.0f) << "a quarter of the 200-pixel bar";
    // The group sits on the popup, two levels above the fill, so its alpha must pass down through
    // the bar.
    EXPECT_FLOAT_EQ(fill->color.a, 0.5f);

    score->SetValue(7);
    progress->SetValue(20.0f);
    tree.OnStart();
    tree.Execute();
    tree.OnEnd();
    driver.Step();
    // Looked up again after the step; the pointers found earlier belong to the previous frame.
    EXPECT_EQ(renderer->LastFrame().Find("Score")->text, "7");
    EXPECT_FLOAT_EQ(renderer->LastFrame().Find("Fill")->Bounds().width, 200.0f) << "clamped to the maximum";
}

} // namespace
} // namespace BehaviorTree::Engine
