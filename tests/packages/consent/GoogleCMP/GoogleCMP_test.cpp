#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/NativeMessages.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "packages/consent/GoogleCMP/ConsentFormBridgeStandIn.h"
#include "packages/consent/GoogleCMP/GoogleCMP.h"

namespace SolVendar::GoogleCMP {
namespace {

using namespace std::chrono_literals;
using Update = ConsentFormBridgeStandIn::Update;
using Answer = ConsentFormBridgeStandIn::Answer;

// A runtime on the fake clock over in-memory settings, the bridge's stand-in (consent
// required) and the log capture.
struct GoogleCMPTest : ::testing::Test {
    Engine::ScopedLogCapture log;
    // Members are built from top to bottom and destroyed in reverse, so the order counts: the
    // clock comes before scopedClock and driver, settings before runtime, and runtime before
    // driver and scene.
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>(Engine::DateTime(2024, 3, 5, 22, 0, 0, Engine::DateTimeKind::Utc));
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedMainThreadDispatcher dispatcher;
    std::shared_ptr<Engine::MemorySettingsStore> settings = std::make_shared<Engine::MemorySettingsStore>();
    Engine::Runtime runtime{Engine::RuntimeOptions{true, {}, {}, settings}};
    Engine::FrameDriver driver{runtime, *clock};
    Engine::Scene scene = runtime.Scenes().CreateScene("Consent");
    std::shared_ptr<ConsentFormBridgeStandIn> bridge = std::make_shared<ConsentFormBridgeStandIn>(true);

    GoogleCMPTest() {
        // Clears static state left by earlier tests before this test's bridge goes in.
        GoogleCMP::ResetForTests();
        GoogleCMP::SetBridge(bridge);
    }
    ~GoogleCMPTest() override { GoogleCMP::ResetForTests(); }

    // Counts the bridge calls by method name; a test uses it to tell whether, and how often, the
    // form was requested.
    int Count(const std::string& method) const { return static_cast<int>(std::count(bridge->Calls.begin(), bridge->Calls.end(), method)); }
    // The level must match exactly, while text may be any part of the message.
    bool Logged(Engine::LogLevel level, const std::string& text) {
        for (const auto& entry : log->Entries())
            if (entry.level == level && entry.message.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(GoogleCMPTest, AnUpdateFinishedBeforeTheFirstCallIsNotWaitedFor) {
    bridge->Purposes = {1, 4};
    bridge->FormAnswer = Answer::Purposes;
    EXPECT_TRUE(GoogleCMP::ConsentRequired());
    Engine::Task<> shown = GoogleCMP::ShowPopup();
    EXPECT_EQ(Count("showCMPPopup"), 1); // asked at once, no frame needed
    EXPECT_FALSE(shown.IsCompleted());
    // The form is requested without a frame, but its answer needs frames to arrive, which is why
    // the task was still pending above.
    driver.Step(2);
    ASSERT_TRUE(shown.IsCompleted());
    shown.Result();
    EXPECT_EQ(GoogleCMP::TCString, ConsentFormBridgeStandIn::ConsentString({1, 4}));
    EXPECT_EQ(GoogleCMP::TCStringPurposesConsentsCount(), 2);
    EXPECT_TRUE(GoogleCMP::TCStringHasConsent());
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "[SVDSDK][GoogleCMP] OnFormPresentationFinished: \"" + *GoogleCMP::TCString + "\""));
    EXPECT_FALSE(GoogleCMP::ConsentRequired()); // answered: the stand-in keeps it
}

TEST_F(GoogleCMPTest, AnUnfinishedUpdateIsWaitedForUntilItsMessage) {
    bridge->InfoUpdate = Update::Delayed;
    bridge->UpdateDelay = 3s;
    GoogleCMP::ConsentRequired();
    Engine::Task<> shown = GoogleCMP::ShowPopup();
    // The update is due at 3 s. After 2900 ms the form must not have been requested; the next 300
    // ms pass the due time, and then it must be.
    driver.StepFor(2900ms, 100ms);
    EXPECT_EQ(Count("showCMPPopup"), 0);
    driver.StepFor(300ms, 100ms);
    EXPECT_EQ(Count("showCMPPopup"), 1);
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "[SVDSDK][GoogleCMP] OnRequestConsentInfoUpdateFinished: "));
    driver.Step(2);
    ASSERT_TRUE(shown.IsCompleted());
    shown.Result();
    EXPECT_EQ(GoogleCMP::TCStringPurposesConsentsCount(), 24);
}

TEST_F(GoogleCMPTest, ASecondFormGoesOnAtOnceWithTheFirstString) {
    GoogleCMP::ConsentRequired();
    Engine::Task<> first = GoogleCMP::ShowPopup();
    driver.Step(2);
    first.Result();
    const std::string firstString = *GoogleCMP::TCString;
    // The second answer would grant nothing, so an unchanged string shows that it was not taken
    // over.
    bridge->FormAnswer = Answer::None;
    Engine::Task<> second = GoogleCMP::ShowPopup();
    EXPECT_EQ(Count("showCMPPopup"), 2);
    // The source for the form's answer was completed by the first form, so the second wait ends
    // before any frame has run.
    ASSERT_TRUE(second.IsCompleted());
    second.Result();
    EXPECT_EQ(GoogleCMP::TCString, firstString);
    driver.Step(2); // the second answer arrives and changes nothing
    EXPECT_EQ(GoogleCMP::TCString, firstString);
}

TEST_F(GoogleCMPTest, ADestroyedCallbackObjectIsRemadeWithFreshSources) {
    GoogleCMP::ConsentRequired();
    Engine::Task<> first = GoogleCMP::ShowPopup();
    driver.Step(2);
    first.Result();
    const Engine::Ref<GoogleCMPCallback> old = GoogleCMP::Callback();
    Engine::Object::Destroy(&old->GetGameObject());
    driver.Step();
    // The Ref still exists but compares equal to null once its object has been destroyed, which
    // the frame above brings about.
    ASSERT_TRUE(old == nullptr);

    bridge->FormAnswer = Answer::None;
    // Calling it again makes a new callback object. Its sources are not complete, so the second
    // ShowPopup has to wait for its own answer, and that answer replaces the first string.
    GoogleCMP::ConsentRequired();
    ASSERT_TRUE(GoogleCMP::Callback() != nullptr);
    EXPECT_FALSE(GoogleCMP::Callback()->OnFormPresenation.Task().IsCompleted());
    Engine::Task<> second = GoogleCMP::ShowPopup();
    driver.Step(2);
    second.Result();
    EXPECT_FALSE(GoogleCMP::TCStringHasConsent());
}

TEST_F(GoogleCMPTest, ASilentBridgeEndsTheWaitAfterTheBoundWithNoFormShown) {
    bridge->InfoUpdate = Update::Never;
    GoogleCMP::ConsentRequired();
    Engine::Task<> shown = GoogleCMP::ShowPopup();
    // The bound is 10000 ms: at 9900 the task is still pending, and the next 200 bring the clock
    // to 10100 and end the wait.
    driver.StepFor(9900ms, 100ms);
    EXPECT_FALSE(shown.IsCompleted());
    driver.StepFor(200ms, 100ms);
    ASSERT_TRUE(shown.IsFaulted());
    EXPECT_THROW(shown.Result(), Engine::TimeoutError);
    EXPECT_EQ(Count("showCMPPopup"), 0);
    EXPECT_FALSE(GoogleCMP::TCString.has_value());
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "[SVDSDK][GoogleCMP] The consent information was not updated within 10000 ms"));
}

TEST_F(GoogleCMPTest, ShowingBeforeAskingFailsAndMakesNoObject) {
    Engine::Task<> shown = GoogleCMP::ShowPopup();
    // The error arrives in the returned task and not as a throw from ShowPopup, so it surfaces
    // only when Result is called.
    ASSERT_TRUE(shown.IsFaulted());
    try {
        shown.Result();
        FAIL() << "no error";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_NE(std::string(error.what()).find("needs ConsentRequired first"), std::string::npos);
    }
    EXPECT_TRUE(GoogleCMP::Callback() == nullptr);
    EXPECT_TRUE(bridge->Calls.empty());
}

TEST_F(GoogleCMPTest, TheMessagesCompleteOnceAndAreLoggedEachTime) {
    bridge->InfoUpdate = Update::Never;
    GoogleCMP::ConsentRequired();
    for (const char* text : {"first", "second"}) {
        Engine::NativeMessages::Send("GoogleCMPCallback", "OnRequestConsentInfoUpdateFinished", text);
        Engine::NativeMessages::Send("GoogleCMPCallback", "OnFormPresentationFinished", text);
    }
    // The messages sent above are handled by the time this frame has run.
    driver.Step();
    const Engine::Ref<GoogleCMPCallback> callback = GoogleCMP::Callback();
    EXPECT_TRUE(callback->OnRequestConsentInfoUpdate.Task().Result());
    // The first message completed the source. The second finds it complete, changes nothing and is
    // still logged.
    EXPECT_EQ(callback->OnFormPresenation.Task().Result(), "first");
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "[SVDSDK][GoogleCMP] OnFormPresentationFinished: \"second\""));
}

TEST_F(GoogleCMPTest, AStringThatCannotBeReadCountsNoPurposeWithTheWarning) {
    // An absent string and malformed ones end the same way: a count of 0, no consent and a
    // warning, with no exception reaching the caller.
    for (const std::optional<std::string>& text : std::vector<std::optional<std::string>>{std::nullopt, "", "not+base64", "BAAAAAAAAAAA"}) {
        SCOPED_TRACE(text.value_or("null"));
        // Cleared for each text, so that a warning from an earlier one cannot satisfy the check.
        log->Clear();
        // The string is set directly, so the parsing is tested without a form or a bridge call.
        GoogleCMP::TCString = text;
        EXPECT_EQ(GoogleCMP::TCStringPurposesConsentsCount(), 0);
        EXPECT_FALSE(GoogleCMP::TCStringHasConsent());
        EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "[SVDSDK][GoogleCMP] Exception during TCString parsing"));
    }
}

TEST_F(GoogleCMPTest, WithoutABridgeTheCallsThrow) {
    GoogleCMP::SetBridge(nullptr);
    // Both calls throw straight to the caller, unlike ShowPopup, which puts its error into the
    // task.
    EXPECT_THROW(GoogleCMP::ConsentRequired(), Engine::InvalidOperationError);
    EXPECT_THROW(GoogleCMP::ValidateIntegration(), Engine::InvalidOperationError);
}

} // namespace
} // namespace SolVendar::GoogleCMP
