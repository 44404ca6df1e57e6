/*
 * Checks the bindings of selectables, sliders and toggles as read-write views of the engine
 * controls. The first test hands each member to the shared view rules, with a factory for fresh
 * controls, direct accessors and two sample values. The other two look at what a write sets off in
 * the control itself: clamping, rounding and normalising in a slider, and calls to the change
 * listeners. The fixture makes a new control for each request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Ui/Button.h"
#include "packages/behaviortree-engine/Extensions/Bindings/SelectableExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/SliderExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/ToggleExtensions.h"
#include "tests/engine/Ui/UiTest.h"
#include "tests/packages/behaviortree-engine/Extensions/Bindings/BindingHarness.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::Ref;
using ::Engine::Selectable;
using ::Engine::Slider;
using ::Engine::Toggle;
using Testing::ExpectViewRules;

struct ControlBindingsTest : ::Engine::Testing::UiTest {
    // Puts the control on a new element each time, which the view rules rely on when they compare
    // two targets or destroy one.
    template <typename T> Ref<T> Add() {
        return Ref<T>(Element("Control", {}, {100, 20}).GetGameObject().template AddComponent<T>());
    }
    // Sets the maximum first: for a range of 10 to 20 it is already 20 when the minimum moves up
    // to 10.
    Ref<Slider> SliderOver(float min, float max) {
        Ref<Slider> slider = Add<Slider>();
        slider->SetMaxValue(max);
        slider->SetMinValue(min);
        return slider;
    }
};

TEST_F(ControlBindingsTest, ViewsFollowTheBindingRules) {
    // A button stands in for the selectable, and its handle is converted to the base type that the
    // rules are written for.
    auto button = [this] { return Ref<Selectable>(Add<::Engine::Button>()); };
    auto slider = [this] { return SliderOver(0, 10); };
    {
        SCOPED_TRACE("Selectable.Interactable");
        ExpectViewRules<bool, Selectable>({&SelectableExtensions::InteractableAsProperty, button,
                                           [](Selectable& s) { return s.Interactable(); },
                                           [](Selectable& s, bool v) { s.SetInteractable(v); }, false, true});
    }
    {
        SCOPED_TRACE("Selectable.Transition");
        ExpectViewRules<Selectable::Transition, Selectable>(
            {&SelectableExtensions::TransitionAsProperty, button, [](Selectable& s) { return s.GetTransition(); },
             [](Selectable& s, Selectable::Transition v) { s.SetTransition(v); }, Selectable::Transition::SpriteSwap,
             Selectable::Transition::None});
    }
    using F = Testing::ViewRules<float, Slider>;
    // The rules expect to read back exactly what was written, so the samples must suit the range 0
    // to 10. Values 2.5 and 7.5 lie inside it, the minimums 2 and -3 stay below 10, and the
    // maximums 20 and 5 stay above 0. The normalised samples lie between 0 and 1.
    for (const auto& [member, rules] : std::vector<std::pair<const char*, F>>{
             {"Value",
              {&SliderExtensions::ValueAsProperty, slider, [](Slider&s) { return s.Value(); },
               [](Slider&s, float v) { s.SetValue(v); }, 2.5f, 7.5f}},
             {"MinValue",
              {&SliderExtensions::MinValueAsProperty, slider, [](Slider&s) { return s.MinValue(); },
               [](Slider&s, float v) { s.SetMinValue(v); }, 2.0f, -3.0f}},
             {"MaxValue",
              {&SliderExtensions::MaxValueAsProperty, slider, [](Slider&s) { return s.MaxValue(); },
               [](Slider&s, float v) { s.SetMaxValue(v); }, 20.0f, 5.0f}},
             {"NormalizedValue",
              {&SliderExtensions::NormalizedValueAsProperty, slider, [](Slider&s) { return s.NormalizedValue(); },
               [](Slider&s, float v) { s.SetNormalizedValue(v); }, 0.25f, 0.5f}},
         }) {
        // Names the member in a failure message, since the four share one call.
        SCOPED_TRACE(member);
        ExpectViewRules(rules);
    }
    {
        SCOPED_TRACE("Slider.WholeNumbers");
        ExpectViewRules<bool, Slider>({&SliderExtensions::WholeNumbersAsProperty, slider,
                                       [](Slider& s) { return s.WholeNumbers(); },
                                       [](Slider& s, bool v) { s.SetWholeNumbers(v); }, true, false});
    }
    {
        SCOPED_TRACE("Slider.Direction");
        ExpectViewRules<Slider::Direction, Slider>({&SliderExtensions::DirectionAsProperty, slider,
                                                    [](Slider& s) { return s.GetDirection(); },
                                                    [](Slider& s, Slider::Direction v) { s.SetDirection(v); },
                                                    Slider::Direction::TopToBottom, Slider::Direction::RightToLeft});
    }
    SCOPED_TRACE("Toggle.IsOn");
    ExpectViewRules<bool, Toggle>({&ToggleExtensions::IsOnAsProperty, [this] { return Add<Toggle>(); },
                                   [](Toggle& t) { return t.IsOn(); }, [](Toggle& t, bool v) { t.SetIsOn(v); }, false,
                                   true});
}

TEST_F(ControlBindingsTest, SliderWritesFollowTheSlidersOwnRules) {
    // `written` goes in through the plain or the normalised view, as `normalised` selects; `value`
    // is what the plain view must show afterwards.
    struct Case {
        const char* what;
        float min, max;
        bool whole;
        bool normalised;
        float written;
        float value;
    };
    // With whole numbers on, 3.6 becomes 4. Over 10 to 20, a normalised 0.5 gives 10 + 0.5 * 10 =
    // 15, while 1.5 is first cut to 1 and so gives 20, not 25.
    const std::vector<Case> cases{
        {"above the maximum", 0, 10, false, false, 12.0f, 10.0f},
        {"below the minimum", 0, 10, false, false, -1.0f, 0.0f},
        {"whole numbers round", 0, 10, true, false, 3.6f, 4.0f},
        {"normalised 0.5 over 10..20", 10, 20, false, true, 0.5f, 15.0f},
        {"normalised above 1 clamps first", 10, 20, false, true, 1.5f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<Slider> slider = SliderOver(c.min, c.max);
        slider->SetWholeNumbers(c.whole);
        auto view = c.normalised ? SliderExtensions::NormalizedValueAsProperty(slider)
                                 : SliderExtensions::ValueAsProperty(slider);
        view->SetValue(c.written);
        // Reads through a newly built plain view, so a normalised write is judged by the slider's
        // real value.
        EXPECT_FLOAT_EQ(SliderExtensions::ValueAsProperty(slider)->Value(), c.value);
    }
}

TEST_F(ControlBindingsTest, WritesNotifyTheListenersOnlyOnAChange) {
    Ref<Toggle> toggle = Add<Toggle>();
    // Fixes the starting state as off, so that the first write of true is sure to be a change.
    toggle->SetIsOnWithoutNotify(false);
    std::vector<bool> toggled;
    toggle->onValueChanged.AddListener([&](bool on) { toggled.push_back(on); });
    auto isOn = ToggleExtensions::IsOnAsProperty(toggle);
    isOn->SetValue(true);
    EXPECT_EQ(toggled, std::vector<bool>{true}) << "a tree's write notifies like the player's";
    // Writes the state the toggle already has; the list must still hold the single entry from
    // before.
    isOn->SetValue(true);
    EXPECT_EQ(toggled, std::vector<bool>{true}) << "the state it has notifies nobody";

    Ref<Slider> slider = SliderOver(0, 10);
    std::vector<float> moved;
    slider->onValueChanged.AddListener([&](float value) { moved.push_back(value); });
    auto value = SliderExtensions::ValueAsProperty(slider);
    value->SetValue(4.0f);
    value->SetValue(4.0f);
    value->SetValue(11.0f);
    value->SetValue(12.0f);
    // The first 4 is a change and the second is not. Then 11 is clamped to 10 and reported as 10,
    // and 12 is clamped to 10 as well, which changes nothing. Four writes give two calls, and
    // listeners get the clamped value, not the written one.
    EXPECT_EQ(moved, (std::vector<float>{4.0f, 10.0f}));
}

} // namespace
} // namespace BehaviorTree::Engine
