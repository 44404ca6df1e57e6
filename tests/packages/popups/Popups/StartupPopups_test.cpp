#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "packages/platform/GameServer/InitCallResponse.h"
#include "packages/platform/Settings/SettingsStoreEx.h"
#include "packages/popups/Popups/GDPRPopup.h"
#include "packages/popups/Popups/GoogleCMPPopup.h"
#include "packages/popups/Popups/IDFAPopup.h"
#include "packages/popups/Popups/LocalizationHelper.h"
#include "packages/popups/Popups/PushNotificationsOptInRetryPopup.h"
#include "packages/popups/Popups/PushNotificationsPopup.h"
#include "tests/packages/popups/PopupsTest.h"

namespace SolVendar::Popups::Testing {
namespace {

using namespace std::chrono_literals;
using Condition = PopupsTriggerConfigHelper::TriggerCondition;
using Answer = GoogleCMP::ConsentFormBridgeStandIn::Answer;

// Every popup named here is due at start 1 and game 0, in this order.
std::string DueAtFirstStart(const std::vector<std::string>& names) {
    // For {"GDPR"} the result is {"popups": {"order": ["GDPR"], "triggers": {"GDPR":
    // {"conditions": [{"app_starts": [1], "game_starts": [0]}]}}}}, apart from spacing and key
    // order. The triggers start as an explicit object so that names can be added by key.
    Engine::Json config = {{"order", names}, {"triggers", Engine::Json::object()}};
    for (const auto& name : names) config["triggers"][name] = {{"conditions", {{{"app_starts", {1}}, {"game_starts", {0}}}}}};
    return Engine::Json{{"popups", config}}.dump();
}

TEST_F(PopupsTest, GdprIsLoggedAndShowsNothing) {
    SettingsStoreEx::SetBool(*settings, GDPRPopup::AppliesForGDPRKey, true);
    Remote(DueAtFirstStart({"GDPR"}));
    Manager().RegisterPopup(std::make_shared<GDPRPopup>());
    Manager().IncrementAppStartCount();
    Engine::Task<> walk = Manager().ShowPopups("System_Bootstrap");
    // No frame has been stepped yet, so this also proves that the walk ends within the ShowPopups
    // call.
    ASSERT_TRUE(walk.IsCompleted()); // nothing to wait for
    walk.Result();
    EXPECT_TRUE(HasLine("[SVDSDK][Popups] > AppliesForGDPR: True HasGDPRConsentStatus: False"));
    EXPECT_TRUE(HasLine("[SVDSDK][Popups] > Result: True"));
    EXPECT_TRUE(dialogs->Shown.empty());
    EXPECT_TRUE(events.empty());

    // Stores a refusal on purpose: the popup is no longer due once any status exists, not only
    // after consent.
    SDK::DataRegulations().SetGDPRConsentStatus(false);
    EXPECT_FALSE(GDPRPopup().ShouldShow(Condition{1, 0})); // a stored status, whatever it says
}

TEST_F(PopupsTest, TheInitCallSetsWhetherGdprApplies) {
    GameServer::InitCallResponse response;
    response.DataRegulations = GameServer::DataRegulationsSettings{true};
    GDPRPopup::InitCallHandler(response);
    EXPECT_TRUE(GDPRPopup::AppliesForGDPR());
    EXPECT_EQ(settings->GetInt(GDPRPopup::AppliesForGDPRKey), 1);
    // A response without data regulation settings switches the flag off; it does not keep the true
    // stored by the call before.
    GDPRPopup::InitCallHandler(GameServer::InitCallResponse{});
    EXPECT_FALSE(GDPRPopup::AppliesForGDPR());
}

TEST_F(PopupsTest, TheConsentFormStoresTheAnswerAndReportsIt) {
    struct Case {
        const char* name;
        Answer answer;
        std::vector<int> purposes;
        bool consent;
    };
    // Consent does not need every purpose: purpose 3 alone already counts as true, and only the
    // full decline gives false.
    const std::vector<Case> cases{
        {"accepted", Answer::All, {}, true},
        {"declined", Answer::None, {}, false},
        {"one purpose", Answer::Purposes, {3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        log->Clear();
        settings->DeleteKey(GoogleCMP::ConsentFormBridgeStandIn::AnsweredKey);
        // The count survives Restart. If it stayed, the second case would count to 2, which is not
        // in app_starts [1], and the form would not be due.
        settings->DeleteKey(PopupManager::AppStartPerPopupPrefsKey);
        bridge->FormAnswer = c.answer;
        bridge->Purposes = c.purposes;
        bool announced = false;
        // Compares inside the handler, so `announced` becomes true only when the signal carries
        // the expected value. For a decline that means a signal with false, not silence.
        const Engine::Connection changed = SDK::DataRegulations().GDPRConsentStatusChanged.Connect([&](bool value) { announced = value == c.consent; });
        Restart();
        Remote(DueAtFirstStart({"Google_CMP"}));
        Manager().RegisterPopup(std::make_shared<GoogleCMPPopup>());
        Manager().IncrementAppStartCount();
        Engine::Task<> walk = Manager().ShowPopups("System_Bootstrap");
        Finish(walk);
        walk.Result();

        // A decline is a stored status as well, so this holds in all three cases; the value is
        // checked separately on the next line.
        EXPECT_TRUE(SDK::DataRegulations().HasGDPRConsentStatus());
        EXPECT_EQ(SDK::DataRegulations().GDPRConsentStatus(), c.consent);
        EXPECT_TRUE(announced);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0].name, "GDPR_View");
        EXPECT_EQ(events[0].payload, (Engine::Json{{"type", "google_cmp_popup"}}));
        // A decline is reported by the view event alone. The consent event carries the consent
        // string, read from the wrapper after the walk.
        if (c.consent) {
            ASSERT_EQ(events.size(), 2u);
            EXPECT_EQ(events[1].name, "GDPR_Consent");
            EXPECT_EQ(events[1].payload, (Engine::Json{{"type", "google_cmp_popup"}, {"tcstring", *GoogleCMP::GoogleCMP::TCString}}));
        } else {
            EXPECT_EQ(events.size(), 1u);
        }
        EXPECT_TRUE(HasLine(std::string("[SVDSDK][Popups] GoogleCMPPopup.Show(System_Bootstrap) Consent: ") + (c.consent ? "True" : "False")));
        EXPECT_TRUE(HasLine("[SVDSDK][Popups] > ConsentRequired: True"));
    }
}

TEST_F(PopupsTest, AFormWhoseInformationNeverArrivesFailsTheWalkAndIsDueAgainNextStart) {
    bridge->InfoUpdate = GoogleCMP::ConsentFormBridgeStandIn::Update::Never;
    // Lists starts 1 to 3 and games 0 and 1, so the form can be due again on the second start.
    const char* remote = R"({"popups": {"order": ["Google_CMP"], "triggers": {"Google_CMP": {"conditions": [{"app_starts": [1, 2, 3], "game_starts": [0, 1]}]}}}})";
    Remote(remote);
    Manager().RegisterPopup(std::make_shared<GoogleCMPPopup>());
    Manager().IncrementAppStartCount();
    Engine::Task<> walk = Manager().ShowPopups("System_Bootstrap");
    // Advances the fake clock by 10.1 seconds in steps of 100 ms, enough for the wait on the
    // form's information to time out without real waiting.
    driver.StepFor(10100ms, 100ms);
    ASSERT_TRUE(walk.IsFaulted());
    EXPECT_THROW(walk.Result(), Engine::TimeoutError);
    EXPECT_FALSE(SDK::DataRegulations().HasGDPRConsentStatus());
    // The view event goes out before the information arrives, so a failed attempt still reports
    // it.
    EXPECT_EQ(EventNames(), std::vector<std::string>{"GDPR_View"});

    bridge->InfoUpdate = GoogleCMP::ConsentFormBridgeStandIn::Update::AtOnce;
    Restart();
    Remote(remote);
    Manager().RegisterPopup(std::make_shared<GoogleCMPPopup>());
    Manager().IncrementAppStartCount();
    // The first start was counted before its walk failed, so this one is number 2, which is in [1,
    // 2, 3].
    EXPECT_EQ(Manager().AppStartCount("Google_CMP"), 2);
    Engine::Task<> again = Manager().ShowPopups("System_Bootstrap");
    Finish(again);
    again.Result();
    EXPECT_TRUE(SDK::DataRegulations().GDPRConsentStatus());
}

TEST_F(PopupsTest, TrackingAlreadyAuthorizedIsNeverDue) {
    Remote(DueAtFirstStart({"IDFA"}));
    // The condition fits the trigger (start 1, game 0), so the authorization status alone makes
    // the answer false. The log line shows the comparison that failed.
    EXPECT_FALSE(IDFAPopup().ShouldShow(Condition{1, 0}));
    EXPECT_TRUE(HasLine("[SVDSDK][Popups] > AuthorizationStatus: Authorized == NotDetermined"));
}

TEST_F(PopupsTest, TheTrackingSequenceShowsItsSwitchedOnPromptsUntilADecline) {
    struct Case {
        const char* name;
        const char* switches;
        ScriptedNativeDialogs::Result answer;
        std::vector<std::string> titles; // of the dialogs shown
        bool nativeAsked;
        std::vector<std::string> interactions;
    };
    // A switch left out counts as off. With everything on, the explainer leads to the pre-emptive
    // dialog and then to the system's prompt. A No at the pre-emptive dialog ends the sequence, so
    // the system is not asked even though its switch is on.
    const std::vector<Case> cases{
        {"all on, accepted", R"("ios_idfa_explainer_popup_enabled": true, "ios_idfa_fake_native_popup_enabled": true, "ios_idfa_native_popup_enabled": true)",
         ScriptedNativeDialogs::Result::Yes, {"Native/explainer_title_1", "Native/TrackingUsageDescription_title"}, true,
         {"explainer accept", "pre_emptive accept", "native accept"}},
        {"pre-emptive declined", R"("ios_idfa_fake_native_popup_enabled": true, "ios_idfa_native_popup_enabled": true)",
         ScriptedNativeDialogs::Result::No, {"Native/TrackingUsageDescription_title"}, false, {"pre_emptive decline"}},
        {"native only", R"("ios_idfa_native_popup_enabled": true)", ScriptedNativeDialogs::Result::Yes, {}, true, {"native accept"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        dialogs->Shown.clear();
        dialogs->Answer = c.answer;
        bool asked = false;
        std::function<void(IDFAPlugin::Status)> pending;
        // Reports the status as undecided and keeps the callback in `pending`, so the test chooses
        // when the system answers. Both lambdas belong to this case's locals and are replaced by
        // the next case or reset by the fixture.
        IDFAPlugin::SetAuthorization([] { return IDFAPlugin::Status::NotDetermined; }, [&](std::function<void(IDFAPlugin::Status)> callback) {
            asked = true;
            pending = std::move(callback);
        });
        Remote(std::string("{") + c.switches + "}");
        IDFAPopup popup;
        Engine::Task<> shown = popup.Show("System_Bootstrap");
        // The scripted dialogs answer by themselves, so three frames are enough to reach the
        // system's request.
        driver.Step(3);
        if (c.nativeAsked) {
            ASSERT_TRUE(asked);
            EXPECT_FALSE(shown.IsCompleted()); // polled each frame until the answer
            pending(IDFAPlugin::Status::Authorized);
        }
        Finish(shown);
        shown.Result();
        EXPECT_EQ(asked, c.nativeAsked);
        std::vector<std::string> titles, interactions, screens;
        for (const auto& dialog : dialogs->Shown) titles.push_back(dialog.title);
        // Only these two event names are collected; others, such as the GDPR ones, pass unchecked
        // here.
        for (const auto& e : events) {
            if (e.name == "Screen_Interaction") interactions.push_back(e.payload->at("type").get<std::string>() + " " + *e.argumentValue);
            if (e.name == "Screen_Shown") screens.push_back(*e.argumentValue);
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(interactions, c.interactions);
        // Each prompt that was answered must also have been reported as shown, the system's own
        // prompt included.
        EXPECT_EQ(screens.size(), interactions.size());
    }
}

TEST_F(PopupsTest, TheExplainerThatAcceptsGdprStoresConsent) {
    Remote(R"({"ios_idfa_explainer_popup_enabled": true, "ios_idfa_explainer_popup_accepts_gdpr": true})");
    Engine::Task<> shown = IDFAPopup().Show("src");
    Finish(shown);
    shown.Result();
    ASSERT_EQ(dialogs->Shown.size(), 1u);
    EXPECT_EQ(dialogs->Shown[0].yes, "Native/explainer_button_1");
    // The explainer offers one button and no way to decline, so closing it is what stores the
    // consent.
    EXPECT_TRUE(dialogs->Shown[0].no.empty());
    EXPECT_TRUE(SDK::DataRegulations().GDPRConsentStatus());
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"GDPR_View", "Screen_Shown", "Screen_Interaction", "GDPR_Consent"}));
    // Index 1 is Screen_Shown, right after GDPR_View; its payload carries the source given to
    // Show.
    EXPECT_EQ(events[1].payload, (Engine::Json{{"source", "src"}}));
}

TEST_F(PopupsTest, ThePushPermissionPopupAsksTheSystem) {
    Remote(DueAtFirstStart({"Allow_Notifications"}));
    PushNotificationsPopup popup;
    EXPECT_TRUE(popup.ShouldShow(Condition{1, 0}));
    EXPECT_TRUE(HasLine("[SVDSDK][Popups] > PermissionStatus: NotDetermined in [NotDetermined, Provisional]"));
    // The outcome must not depend on the switch: either way the system gets exactly one request
    // and no native dialog appears.
    for (const char* preemptive : {"false", "true"}) {
        SCOPED_TRACE(preemptive);
        // The centre is shared by both rounds, so its counter is reset to make the check per
        // round.
        center->requests = 0;
        Remote(std::string(R"({"should_show_push_preemptive_popup": )") + preemptive + "}");
        Engine::Task<> shown = popup.Show("System_Bootstrap");
        Finish(shown);
        shown.Result();
        EXPECT_EQ(center->requests, 1);
        EXPECT_TRUE(dialogs->Shown.empty()); // the pre-permission prompt answers yes at once
    }
}

TEST_F(PopupsTest, TheRetryPopupOpensTheSettingsOnYes) {
    SettingsStoreEx::SetBool(*settings, "SVD_PushNotifications_Android_PermissionWasRequested", true);
    PushNotifications::DesktopNotificationCenter::SetPermission(PushNotifications::IDeviceNotificationCenter::Denied);
    Remote(DueAtFirstStart({"PushNotifications_Retry_OptIn"}));
    PushNotificationsOptInRetryPopup popup;
    EXPECT_TRUE(popup.ShouldShow(Condition{1, 0}));
    EXPECT_TRUE(HasLine("[SVDSDK][Popups] > PermissionStatus: Denied in [Denied]"));
    // No comes first and Yes second, so entry 1 of the shown dialogs belongs to Yes. The single
    // "open" call expected below covers both rounds: opening on both answers, or on neither, would
    // fail.
    for (const auto answer : {ScriptedNativeDialogs::Result::No, ScriptedNativeDialogs::Result::Yes}) {
        dialogs->Answer = answer;
        Engine::Task<> shown = popup.Show("unused");
        Finish(shown);
        shown.Result();
    }
    ASSERT_EQ(dialogs->Shown.size(), 2u);
    const auto& dialog = dialogs->Shown[1];
    EXPECT_EQ(dialog.title, "Notifications not Available");
    EXPECT_EQ(dialog.message, "You have previously denied Notifications. Please go to settings to enable.");
    EXPECT_EQ(dialog.yes, "Settings");
    EXPECT_EQ(dialog.no, "Cancel");
    EXPECT_EQ(std::count_if(plugin->calls.begin(), plugin->calls.end(), [](const std::string& call) { return call.find("open") != std::string::npos; }), 1);
}

TEST_F(PopupsTest, TheStandardPopupsAreTheFourWithoutGdpr) {
    Manager().RegisterStandardPopups();
    std::vector<std::string> names;
    for (const auto& [name, popup] : Manager().RegisteredPopups()) names.push_back(name);
    // The order is that of registration and differs from the bootstrap's: IDFA leads, and the
    // retry popup is included.
    EXPECT_EQ(names, (std::vector<std::string>{"IDFA", "Allow_Notifications", "PushNotifications_Retry_OptIn", "Google_CMP"}));
}

TEST(LocalizationHelperTest, KeysComeBackAndDefaultsReplaceThem) {
    EXPECT_EQ(LocalizationHelper::GetLocalizedString("Native/explainer_title_1"), "Native/explainer_title_1");
    // The default wins over the key, which is how the retry popup gets readable button texts where
    // the tracking dialogs show bare keys.
    EXPECT_EQ(LocalizationHelper::GetLocalizedStringWithDefaultValue("Native/PushRetryOptIn_yes", "Settings"), "Settings");
    EXPECT_EQ(LocalizationHelper::GetLocalizedStringWithDefaultValue("", "Cancel"), "Cancel");
}

} // namespace
} // namespace SolVendar::Popups::Testing
