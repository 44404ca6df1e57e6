/*
 * Checks nodes that raise UI events and one that sets audio mixer parameters, by running them and
 * looking at what the listeners, the mixer and the log received. An event reaches its node either
 * as a control plus a pointer to its event member or as a shared event of its own. Nodes are built
 * first and run later, and several tests change a listener list, an argument or a target's
 * lifetime in between to show what is resolved at the run. A target that was never there and one
 * that has been destroyed give different errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioMixer.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Slider.h"
#include "packages/behaviortree-engine/Extensions/Bindings/AudioMixerExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineEventExtensions.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/Ui/UiTest.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::Button;
using ::Engine::Ref;
using ::Engine::Slider;

// Add makes a new element for each control, so destroying one control's object leaves the others
// alone.
struct EventBindingsTest : ::Engine::Testing::UiTest {
    template <typename T> Ref<T> Add() {
        return Ref<T>(Element("Control", {}, {100, 20}).GetGameObject().template AddComponent<T>());
    }
};

TEST_F(EventBindingsTest, InvokeRunsEveryListenerBeforeTheNodeReturns) {
    Ref<Button> button = Add<Button>();
    // Built while the button has no listeners. Both are added afterwards and still heard, so the
    // node goes to the event at each run and keeps no list of its own.
    NodePtr click = EngineEventExtensions::InvokeAsNode(button, &Button::onClick);
    EXPECT_EQ(click->Execute(), NodeStatus::Success) << "no listeners: nothing to do";
    std::vector<std::string> heard;
    button->onClick.AddListener([&] { heard.push_back("first"); });
    button->onClick.AddListener([&] { heard.push_back("second"); });
    EXPECT_EQ(click->Execute(), NodeStatus::Success);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));

    // The second form needs no control: the node is given the event itself through a shared
    // pointer.
    auto standalone = std::make_shared<::Engine::UiEvent<>>();
    int raised = 0;
    standalone->AddListener([&] { ++raised; });
    EXPECT_EQ(EngineEventExtensions::InvokeAsNode(standalone)->Execute(), NodeStatus::Success);
    EXPECT_EQ(raised, 1);
}

TEST_F(EventBindingsTest, InvokeWithAnArgumentReadsItsPropertyAtEveryRun) {
    Ref<Slider> slider = Add<Slider>();
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float value) { heard.push_back(value); });
    auto value = std::make_shared<StateProperty<float>>(0.25f);
    NodePtr node = EngineEventExtensions::InvokeAsNode(slider, &Slider::onValueChanged, value);
    node->Execute();
    // The same node runs on both sides of this change and must pass 0.25 and then 0.75; a value
    // taken when the node was built would give 0.25 twice.
    value->SetValue(0.75f);
    node->Execute();
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f}));

    auto event = std::make_shared<::Engine::UiEvent<int>>();
    std::vector<int> ints;
    event->AddListener([&](int v) { ints.push_back(v); });
    EngineEventExtensions::InvokeAsNode(event, std::make_shared<StateProperty<int>>(3))->Execute();
    EXPECT_EQ(ints, std::vector<int>{3});
}

TEST_F(EventBindingsTest, InvokeFailsAtTheRunForAMissingOrDestroyedControl) {
    EXPECT_THROW(EngineEventExtensions::InvokeAsNode(Ref<Button>(), &Button::onClick)->Execute(),
                 ::Engine::MissingObjectError);
    EXPECT_THROW(EngineEventExtensions::InvokeAsNode(std::shared_ptr<::Engine::UiEvent<>>())->Execute(),
                 ::Engine::MissingObjectError);
    Ref<Slider> slider = Add<Slider>();
    // The slider is valid here and the argument's property is the null one, so a missing argument
    // counts as a missing object just like a missing target.
    EXPECT_THROW(
        EngineEventExtensions::InvokeAsNode(slider, &Slider::onValueChanged, ReadOnlyPropertyPtr<float>())->Execute(),
        ::Engine::MissingObjectError);
    Ref<Button> button = Add<Button>();
    // Built outside the EXPECT_THROW while the button is alive, which proves that building
    // succeeds and that the error comes from the run.
    NodePtr click = EngineEventExtensions::InvokeAsNode(button, &Button::onClick);
    ::Engine::Object::DestroyImmediate(&button->GetGameObject());
    EXPECT_THROW(click->Execute(), ::Engine::DestroyedObjectError);
}

TEST_F(EventBindingsTest, SetFloatSetsExposedParametersAndWarnsOfUnknownOnes) {
    auto mixer = std::make_shared<::Engine::AudioMixer>("GameMixer");
    mixer->ExposeParameter("MusicVolume", 0.0f);
    EXPECT_EQ(
        Velostra::BehaviorTree::Engine::AudioMixerExtensions::SetFloatAsNode(mixer, "MusicVolume", -80.0f)->Execute(),
        NodeStatus::Success);
    float music = 0;
    // GetFloat returns whether the parameter exists and delivers the value through its second
    // argument, so the value means something only after a true result.
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", music));
    EXPECT_EQ(music, -80.0f);
    EXPECT_TRUE(log->Entries().empty());

    NodePtr unknown =
        Velostra::BehaviorTree::Engine::AudioMixerExtensions::SetFloatAsNode(mixer, "EffectsVolume", 0.0f);
    // The log gathers entries over both runs and was empty before the first, so run 1 must leave 1
    // entry and run 2 must leave 2. A node that warned just once would fail at the second run.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(unknown->Execute(), NodeStatus::Success) << "the settings tree goes on";
        const auto entries = log->Entries();
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(run)) << "one warning per run";
        EXPECT_EQ(entries.back().level, ::Engine::LogLevel::Warning);
        // The warning has to name both the mixer and the parameter, so that a reader of the log
        // can tell which of them was wrong.
        EXPECT_NE(entries.back().message.find("GameMixer"), std::string::npos);
        EXPECT_NE(entries.back().message.find("EffectsVolume"), std::string::npos);
    }
    float effects = 0;
    // Setting an unknown parameter must not create it, nor disturb the -80 written to the known
    // one.
    EXPECT_FALSE(mixer->GetFloat("EffectsVolume", effects)) << "nothing changed";
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", music));
    EXPECT_EQ(music, -80.0f);

    EXPECT_THROW(
        Velostra::BehaviorTree::Engine::AudioMixerExtensions::SetFloatAsNode(nullptr, "MusicVolume", 0)->Execute(),
        ::Engine::MissingObjectError);
    NodePtr set = Velostra::BehaviorTree::Engine::AudioMixerExtensions::SetFloatAsNode(mixer, "MusicVolume", 0);
    ::Engine::Object::DestroyImmediate(mixer.get());
    // The shared pointer is still set and the C++ object still exists, but the engine counts it as
    // destroyed. That gives DestroyedObjectError, where a null mixer gives MissingObjectError.
    EXPECT_THROW(set->Execute(), ::Engine::DestroyedObjectError);
}

} // namespace
} // namespace BehaviorTree::Engine
