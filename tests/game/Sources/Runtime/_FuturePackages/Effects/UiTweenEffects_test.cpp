/*
 * Checks the tween effects for UI components: image fill, anchored position, graphic colour and
 * slider value. The play tests follow one pattern: link a target, start the play, look at the
 * value before a frame has run, then after 33 steps and after 65, which are the middle and the end
 * of a one-second tween. The remaining tests cover clamping, the entry logged for a missing
 * target, and how properties are copied into and out of the slider effect.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Core/Errors.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/GraphicColorEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/ImageFilledEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/RectTransformMoveToAnchorPositionEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/SliderFillEffect.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/packages/effects/EffectTest.h"

namespace Effects::Testing {
namespace {

using ::Engine::Color;
using ::Engine::Ref;
using ::Engine::Vector2;
using ::Engine::Vector3;

// Distance between two points, so that one tolerance covers both axes of a position.
float Gap(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct UiTweenEffectsTest : EffectTest {
    ::Engine::GameObject& Ui(std::string name) { return ::Engine::GameObject::Create<::Engine::RectTransform>(std::move(name)); }
    ::Engine::GameObject& host = Object("Effects");
};

TEST_F(UiTweenEffectsTest, ImageFillSettersClampIntoZeroToOne) {
    auto& fill = host.AddComponent<ImageFilledEffect>();
    struct Case {
        float given, stored;
    };
    // Above the range, below it, inside it and on its upper edge: 1.7 becomes 1, -0.2 becomes 0,
    // while 0.3 and 1 stay as they are.
    for (const Case& c : {Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.3f, 0.3f}, Case{1.0f, 1.0f}}) {
        fill.SetFrom(c.given);
        fill.SetTo(c.given);
        EXPECT_EQ(fill.m_from, c.stored) << c.given;
        EXPECT_EQ(fill.m_to, c.stored) << c.given;
    }
}

TEST_F(UiTweenEffectsTest, ImageFillRunsFromFromToTo) {
    auto& image = Ui("Bar").AddComponent<::Engine::Image>();
    // Lies outside 0.2 to 0.6, so the 0.2 seen right after PlayAsync must be the start value,
    // written before a frame has run.
    image.SetFillAmount(0.9f);
    auto& fill = host.AddComponent<ImageFilledEffect>();
    fill.m_image = Ref<::Engine::Image>(image);
    fill.SetFrom(0.2f);
    fill.SetTo(0.6f);
    ::Engine::Task<> play = fill.PlayAsync();
    EXPECT_EQ(image.FillAmount(), 0.2f);
    // The first step only begins the tween, so 32 of 64 frames have passed: 0.2 + 0.5 * 0.4 = 0.4.
    Step(33);
    EXPECT_NEAR(image.FillAmount(), 0.4f, 1e-5f);
    Step(32);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(image.FillAmount(), 0.6f);
}

TEST_F(UiTweenEffectsTest, AnchoredPositionMovesBetweenTheXAndYOfFromAndTo) {
    auto& rect = dynamic_cast<::Engine::RectTransform&>(Ui("Panel").GetTransform());
    auto& move = host.AddComponent<Tween::RectTransformMoveToAnchorPositionEffect>();
    move.m_target = Ref<::Engine::RectTransform>(rect);
    // The z values 30 and 99 are stored with the rest but take no part in the move, as an anchored
    // position has just x and y.
    move.SetFrom(Vector3(10, 20, 30)).SetTo(Vector3(30, -20, 99));
    EXPECT_EQ(move.From, Vector3(10, 20, 30)) << "all three components are kept";
    ::Engine::Task<> play = move.PlayAsync();
    EXPECT_LT(Gap(rect.AnchoredPosition(), Vector2(10, 20)), 1e-4f);
    Step(33);
    // Midway: (10 + 30) / 2 = 20 and (20 - 20) / 2 = 0.
    EXPECT_LT(Gap(rect.AnchoredPosition(), Vector2(20, 0)), 1e-4f);
    Step(32);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_LT(Gap(rect.AnchoredPosition(), Vector2(30, -20)), 1e-4f);
}

TEST_F(UiTweenEffectsTest, RectTweenWithoutTargetLogsAtCreation) {
    // Adding the component is enough to log; no play is started. A test that sets the target
    // afterwards passes through the same entry, so an empty log cannot be expected there.
    host.AddComponent<Tween::RectTransformMoveToAnchorPositionEffect>();
    EXPECT_TRUE(log->Contains("Invalid target on Tween Effect"));
}

TEST_F(UiTweenEffectsTest, GraphicColourRunsFromFromToToOnAnyGraphic) {
    auto& label = Ui("Label").AddComponent<::Engine::TextLabel>();
    auto& tint = host.AddComponent<::Client::Runtime::GraphicColorEffect>();
    // The link has the base type Graphic, so a text label serves as well as an image.
    tint.Target() = Ref<::Engine::Graphic>(label);
    tint.m_from = Color(1, 0, 0, 1);
    tint.m_to = Color(0, 0, 1, 0);
    ::Engine::Task<> play = tint.PlayAsync();
    EXPECT_EQ(label.GetColor(), Color(1, 0, 0, 1));
    Step(33);
    // Alpha is blended like the colour channels: halfway from 1 to 0 gives 0.5.
    EXPECT_EQ(label.GetColor(), Color(0.5f, 0, 0.5f, 0.5f));
    Step(32);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(label.GetColor(), Color(0, 0, 1, 0));
}

TEST_F(UiTweenEffectsTest, SliderFillRunsFromTheShownValueToTheEndValue) {
    auto& slider = Ui("Progress").AddComponent<::Engine::Slider>();
    slider.SetValue(0.25f);
    auto& fill = host.AddComponent<::Client::Runtime::SliderFillEffect>();
    fill.m_target = Ref<::Engine::Slider>(slider);
    EXPECT_EQ(fill.EndValue(), 1.0f);
    ::Engine::Task<> play = fill.PlayAsync();
    EXPECT_EQ(slider.Value(), 0.25f) << "no start value is set";
    Step(33);
    // 0.25 + 0.5 * (1 - 0.25) = 0.625.
    EXPECT_NEAR(slider.Value(), 0.625f, 1e-5f);
    Step(32);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(slider.Value(), 1.0f);

    auto end = std::make_shared<::BehaviorTree::StateProperty<float>>(0.5f);
    // One node serves both runs. It reads the property when executed, so the later 0.75 arrives
    // without building a new node.
    auto setEnd = fill.SetEndValue(end);
    setEnd->Execute();
    EXPECT_EQ(fill.EndValue(), 0.5f);
    end->SetValue(0.75f);
    setEnd->Execute();
    EXPECT_EQ(fill.EndValue(), 0.75f);
    EXPECT_THROW(fill.SetEndValue(nullptr), ::Engine::ArgumentNullError);
}

TEST_F(UiTweenEffectsTest, SliderAsPropertyIsAFreshSnapshotAtEveryRead) {
    auto& first = Ui("First").AddComponent<::Engine::Slider>();
    auto& second = Ui("Second").AddComponent<::Engine::Slider>();
    auto& fill = host.AddComponent<::Client::Runtime::SliderFillEffect>();
    fill.m_target = Ref<::Engine::Slider>(first);
    auto snapshot = fill.SliderAsProperty();
    // Compares the two property pointers, not the sliders they hold, which are the same at this
    // point.
    EXPECT_NE(snapshot, fill.SliderAsProperty()) << "a new property at each read";
    fill.m_target = Ref<::Engine::Slider>(second);
    // The old snapshot keeps the first slider although the effect now points to the second, so a
    // caller that wants the current one must read the property again.
    EXPECT_EQ(snapshot->Value().Get(), &first) << "not a live link";
    EXPECT_EQ(fill.SliderAsProperty()->Value().Get(), &second);
    EXPECT_EQ(fill.Slider().Get(), &second);
}

} // namespace
} // namespace Effects::Testing
