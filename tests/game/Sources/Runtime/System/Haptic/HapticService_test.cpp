/*
 * Checks the haptic service, the command that plays configured rows, the effect components and the
 * settings switch by comparing the calls that reach a recording plug-in. Each test creates the
 * service through the fixture's Service(), clears the recorded calls and then triggers a play.
 * Rows come from the fixture's table, and the stored HapticEnabled value decides whether they
 * vibrate. Because a running vibration is stopped before the next one, tests advance the clock or
 * clear the calls where a leftover Stop would blur the result.
 */
#include <gtest/gtest.h>

#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"
#include "game/Sources/Runtime/System/Haptic/OneShotHapticEffect.h"
#include "game/Sources/Runtime/System/Haptic/ToggleHapticBehaviorTree.h"
#include "tests/game/Sources/Runtime/System/Haptic/HapticTest.h"

namespace Client::Runtime::Haptic::Testing {
namespace {

using Type = HapticConfig::EntryType;
using Clip = DefaultHapticClipsLibrary::Clip;
using Calls = std::vector<std::string>;

TEST_F(HapticTest, TheServiceStartsThePluginAtFullStrengthAndFollowsTheRemoteStrength) {
    SolVendar::SDK::RemoteConfig().SetLocalOverrides(R"({"iOSHapticStrength": 0.4})");
    Service();
    // The override of 0.4 is already set, yet the service starts at 1; the remote value is applied
    // only once the init call completes.
    EXPECT_EQ(plugin->Calls(), (Calls{"Initialize", "SetOutputLevel 1"}));
    server->CompleteInitCall();
    EXPECT_EQ(plugin->OutputLevel(), 0.4f) << "after the init call";

    SolVendar::SDK::RemoteConfig().SetLocalOverrides(R"({"iOSHapticStrength": 0.7})");
    server->CompleteInitCall();
    EXPECT_EQ(plugin->OutputLevel(), 0.7f) << "after every init call";
}

TEST_F(HapticTest, WithoutAnInjectedServerTheServiceListensToThePlatformsOne) {
    auto platformServer = std::make_shared<TestGameServer>(runtime.Settings());
    SolVendar::SDKCore::SetGameServer(platformServer);
    // With the fixture's server gone, Service() leaves m_gameServer empty and the service has to
    // fall back to the one set on SDKCore.
    server.reset();
    SolVendar::SDK::RemoteConfig().SetLocalOverrides(R"({"iOSHapticStrength": 0.6})");
    Service();
    platformServer->CompleteInitCall();
    EXPECT_EQ(plugin->OutputLevel(), 0.6f);
    // The platform's server is global, so it is cleared to keep this one out of later tests.
    SolVendar::SDKCore::SetGameServer(nullptr);
}

TEST_F(HapticTest, AServiceCreatedAfterTheInitCallTakesTheStrengthAtOnce) {
    server->CompleteInitCall();
    struct Case {
        const char* overrides;
        float level;
        bool logged;
    };
    // A missing key or one for the other platform gives 1 silently; values outside the range, here
    // 5 and -0.5, also give 1 but are logged.
    for (const Case& c : {Case{R"({"iOSHapticStrength": 0.4})", 0.4f, false}, Case{R"({})", 1.0f, false},
                          Case{R"({"AndroidHapticStrength": 0.2})", 1.0f, false},
                          Case{R"({"iOSHapticStrength": 5})", 1.0f, true}, Case{R"({"iOSHapticStrength": -0.5})", 1.0f, true}}) {
        SCOPED_TRACE(c.overrides);
        SolVendar::SDK::RemoteConfig().SetLocalOverrides(c.overrides);
        log->Clear();
        auto fresh = std::make_shared<LinuxHapticsPlugin>();
        // Each pass creates a service with its own plug-in, so the level read below belongs to
        // this case and not to an earlier one.
        Service(fresh);
        EXPECT_EQ(fresh->OutputLevel(), c.level);
        EXPECT_EQ(log->Contains("Remote haptic strength"), c.logged);
    }
}

TEST_F(HapticTest, RowsPlayTheirClipPresetOrConstant) {
    Service();
    plugin->ClearCalls();
    // The table has two PlaceStack rows; the first one, Pop1 with preset 5, is played, and the
    // Wood1 row is ignored.
    command->Execute(Row(Type::PlaceStack));
    EXPECT_EQ(plugin->Calls(), (Calls{"SetLooping false", "SetFallbackPreset 5", "PlayClip Pop1"}))
        << "the clip, with the row's preset as the plug-in's fallback";

    plugin->ClearCalls();
    command->Execute(Row(Type::CollectCoins));
    EXPECT_EQ(plugin->Calls(), (Calls{"Stop", "PlayPreset 3"})) << "a running vibration stops first";

    // Lets the preset run out; otherwise a Stop would come before the constant in the expected
    // calls.
    clock->Advance(std::chrono::seconds(1));
    plugin->ClearCalls();
    command->Execute(Row(Type::EndOfMerge));
    EXPECT_EQ(plugin->Calls(), (Calls{"PlayConstant 0.5 0 0.2"}));

    plugin->ClearCalls();
    // The table has no WinRace row, so Row() gives an empty optional, the same input as the
    // nullopt in the next call.
    command->Execute(Row(Type::WinRace));
    command->Execute(std::nullopt);
    EXPECT_TRUE(plugin->Calls().empty()) << "no row, nothing";
}

TEST_F(HapticTest, WithHapticsOffNothingVibratesYetARunningVibrationStops) {
    HapticService& service = Service();
    command->Execute(Row(Type::PlaceStack));
    ASSERT_TRUE(plugin->IsPlaying());
    SetHapticEnabled(0);
    plugin->ClearCalls();
    // Three plays are refused but only one Stop is recorded: the first ends the running clip and
    // the other two find nothing to stop.
    for (Type type : {Type::PlaceStack, Type::CollectCoins, Type::EndOfMerge}) command->Execute(Row(type));
    EXPECT_EQ(plugin->Calls(), (Calls{"Stop"})) << "only the stop of the running one";

    service.PlayClip(Clip::Pop1, 5);
    service.PlayPreset(1);
    service.PlayConstant(1.0f, 0.0f, 1.0f);
    auto& effect = runtime.ApplicationContext().InstantiateComponent<OneShotHapticEffect>(::Engine::GameObject::Create("Effect"));
    effect.m_fallbackHapticPreset = 2;
    EXPECT_TRUE(effect.PlayAsync().IsCompletedSuccessfully());
    EXPECT_FALSE(effect.IsPlaying());
    // The calls were not cleared since the loop, so the single Stop is still that earlier one and
    // the direct plays and the effect added nothing.
    EXPECT_EQ(plugin->Calls(), (Calls{"Stop"}));

    // Any stored value other than 1 counts as off, while a missing key counts as on.
    for (int stored : {2, -1}) {
        SetHapticEnabled(stored);
        EXPECT_FALSE(HapticService::HapticEnabled()) << "only a stored 1 is on: " << stored;
    }
    runtime.Settings().DeleteKey("HapticEnabled");
    EXPECT_TRUE(HapticService::HapticEnabled()) << "a new installation has haptics on";
}

TEST_F(HapticTest, AFailingPluginIsLoggedAndTheFlowGoesOn) {
    Service(std::make_shared<ThrowingPlugin>());
    ::BehaviorTree::NodePtr node = PlayOneShotHaptic::PlayAsNode(command, provider, Type::PlaceStack);
    // The node succeeds although the plug-in threw, so a tree that contains it carries on.
    EXPECT_EQ(RunOnce(node), ::BehaviorTree::NodeStatus::Success);
    EXPECT_TRUE(log->Contains("Playing haptic failed: no vibrator"));
    EXPECT_GE(log->ExceptionCount(), 1u) << "with the stack";

    auto& effect = runtime.ApplicationContext().InstantiateComponent<OneShotHapticEffect>(::Engine::GameObject::Create("Effect"));
    effect.m_fallbackHapticPreset = 4;
    log->Clear();
    EXPECT_NO_THROW(effect.Play());
    EXPECT_TRUE(log->Contains("Playing haptic failed: no vibrator")) << "effects keep failures from the flows too";

    ::Engine::Object::DestroyImmediate(HapticService::Instance().Get());
    log->Clear();
    // The service was just destroyed, so the command has none to play on; it logs that failure
    // instead of throwing it.
    EXPECT_NO_THROW(command->Execute(Row(Type::PlaceStack)));
    EXPECT_TRUE(log->Contains("Playing haptic failed: ")) << "no service is a failure too";
}

// Adds a helper that creates an effect on an inactive object and activates it once its fields are
// set, because the row for m_hapticType is copied on creation.
struct HapticEffectTest : HapticTest {
    OneShotHapticEffect& Effect(Type type, float amplitude = 1.0f, float duration = 0.0f) {
        ::Engine::GameObject& object = ::Engine::GameObject::Create("Effect");
        object.SetActive(false);
        auto& effect = runtime.ApplicationContext().InstantiateComponent<OneShotHapticEffect>(object);
        effect.m_hapticType = type;
        effect.m_amplitude = amplitude;
        effect.m_duration = duration;
        object.SetActive(true);
        return effect;
    }
};

TEST_F(HapticEffectTest, AnEffectWithoutItsRowPlaysAConstantOnlyWithAmplitudeAndDuration) {
    Service();
    struct Case {
        float amplitude, duration;
        Calls calls;
    };
    // Amplitude and duration must both be above zero: 0.8 for 0.3 s plays, while a zero in either
    // place leaves the plug-in untouched.
    for (const Case& c : {Case{0.8f, 0.3f, {"PlayConstant 0.8 0 0.3"}}, Case{0.0f, 0.3f, {}}, Case{0.8f, 0.0f, {}}}) {
        SCOPED_TRACE(c.amplitude);
        // CompleteLevel has no row in the table, so the clip stays None and the preset -1, which
        // leaves only the constant to play.
        OneShotHapticEffect& effect = Effect(Type::CompleteLevel, c.amplitude, c.duration);
        EXPECT_EQ(effect.m_clip, Clip::None);
        EXPECT_EQ(effect.m_fallbackHapticPreset, -1);
        plugin->ClearCalls();
        effect.Play();
        EXPECT_EQ(plugin->Calls(), c.calls);
        // One second outlasts the 0.3 s constant, so the next case does not begin by stopping it.
        clock->Advance(std::chrono::seconds(1));
    }

    OneShotHapticEffect& row = Effect(Type::PlaceStack, 0.0f, 0.0f);
    EXPECT_EQ(row.m_clip, Clip::Pop1) << "the row is copied at creation";
    EXPECT_EQ(row.m_fallbackHapticPreset, 5);
}

TEST_F(HapticEffectTest, PlayAsyncWaitsTheClipAndCompleteEndsIt) {
    Service();
    OneShotHapticEffect& effect = Effect(Type::PlaceStack);
    // The built-in list is indexed by the clip's enum value less one.
    const float length = DefaultHapticClipsLibrary::BuiltInClips()[static_cast<int>(Clip::Pop1) - 1].hapticClip->duration;
    ::Engine::Task<> play = effect.PlayAsync();
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_EQ(plugin->Calls().back(), "PlayClip Pop1");
    // Steps count as 1/64 s. For a clip of 0.5 s this makes 32 - 1 = 31 steps, just short of the
    // end, and the 3 steps below pass it.
    Step(static_cast<int>(length * 64.0f) - 1);
    EXPECT_FALSE(play.IsCompleted());
    Step(3);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(effect.IsPlaying());

    ::Engine::Task<> second = effect.PlayAsync();
    // Ending early cancels the awaited task rather than completing it, and also stops the plug-in.
    effect.Complete();
    EXPECT_TRUE(second.IsCanceled());
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(plugin->Calls().back(), "Stop");

    // Without waiting, the returned task is complete at once, but IsPlaying stays true until the
    // clip's length has passed.
    effect.m_waitForCompletion = false;
    EXPECT_TRUE(effect.PlayAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(effect.IsPlaying()) << "the wait still runs";
    Step(static_cast<int>(length * 64.0f) + 2);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(HapticEffectTest, AButtonEffectVibratesOnEveryClick) {
    Service();
    ::Engine::GameObject& object = ::Engine::GameObject::Create("Button");
    // The effect's type is set while the object is inactive, so the row it picks up on activation
    // is the one for CollectCoins.
    object.SetActive(false);
    auto& button = object.AddComponent<::Engine::Button>();
    auto& effect = runtime.ApplicationContext().InstantiateComponent<ButtonClickHapticEffect>(object);
    effect.m_hapticType = Type::CollectCoins;
    object.SetActive(true);
    plugin->ClearCalls();
    button.onClick.Invoke();
    EXPECT_EQ(plugin->Calls(), (Calls{"PlayPreset 3"}));
    ::Engine::Object::DestroyImmediate(&effect);
    button.onClick.Invoke();
    // The calls were not cleared after the first click, so a count of 1 means the destroyed effect
    // no longer hears the button.
    EXPECT_EQ(plugin->Calls().size(), 1u);
}

TEST_F(HapticTest, TheSwitchPressedTwiceStoresOffThenOnAndVibratesOnlyAfterTheSecond) {
    Service();
    plugin->ClearCalls();
    auto& toggle = runtime.ApplicationContext().InstantiateComponent<ToggleHapticBehaviorTree>(::Engine::GameObject::Create("Toggle"));
    EXPECT_EQ(RunOnce(toggle.Execute()), ::BehaviorTree::NodeStatus::Success);
    // Reads the value back through reopened settings, so it must have been stored; the default -1
    // tells a missing key from a stored 0.
    EXPECT_EQ(Reopened()->GetInt("HapticEnabled", -1), 0);
    EXPECT_TRUE(plugin->Calls().empty()) << "off now: no vibration";

    EXPECT_EQ(RunOnce(toggle.Execute()), ::BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(Reopened()->GetInt("HapticEnabled", -1), 1);
    // Preset 0 comes from the HapticSettingEnable row; it can play because the new setting is
    // already in force when the tree plays it.
    EXPECT_EQ(plugin->Calls(), (Calls{"PlayPreset 0"}));

    ASSERT_EQ(analytics->sent.size(), 2u);
    const Analytics::ScreenInteractionEventData first{"haptics", "Settings", std::nullopt, {{"from", "on"}, {"to", "off"}}};
    const Analytics::ScreenInteractionEventData second{"haptics", "Settings", std::nullopt, {{"from", "off"}, {"to", "on"}}};
    EXPECT_EQ(analytics->sent[0], first);
    EXPECT_EQ(analytics->sent[1], second);
}

} // namespace
} // namespace Client::Runtime::Haptic::Testing
