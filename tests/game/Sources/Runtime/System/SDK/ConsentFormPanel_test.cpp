#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/System/SDK/ConsentFormPanel.h"
#include "packages/consent/GoogleCMP/GoogleCMP.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/popups/Popups/GoogleCMPPopup.h"
#include "packages/popups/Popups/PopupManager.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

using SolVendar::GoogleCMP::GoogleCMP;
using SolVendar::Popups::PopupManager;

// The start-up walk over the real input and GUI camera scenes, consent required, the form
// drawn for the player.
struct ConsentFormTest : EndToEndTest {
    std::vector<SolVendar::Analytics::AnalyticsEvent> events;
    // The sink writes into events, which is declared before it and so is built earlier and
    // destroyed later.
    SolVendar::Analytics::ScopedAnalyticsSink sink{[this](const SolVendar::Analytics::AnalyticsEvent& e) { events.push_back(e); }};
    std::shared_ptr<SolVendar::GoogleCMP::ConsentFormBridgeStandIn> bridge;

    ConsentFormTest() {
        PopupManager::ResetForTests();
        GoogleCMP::ResetForTests();
        bridge = ConsentFormPanel::InstallStandIn(true, true);
        // The trigger asks for app start 1 and game start 0. StartWalk counts one app start and no
        // game start, so the form is due.
        SolVendar::SDK::RemoteConfig().SetLocalOverrides(
            R"({"popups": {"order": ["Google_CMP"], "triggers": {"Google_CMP": {"conditions": [{"app_starts": [1], "game_starts": [0]}]}}}})");
    }
    ~ConsentFormTest() override {
        PopupManager::ResetForTests();
        GoogleCMP::ResetForTests();
    }

    Engine::Task<> StartWalk() {
        // Both scenes must be loaded before the popup walk begins, as the form is drawn and tapped
        // through them.
        for (const char* system : {BootstrapScenes::SystemInput, BootstrapScenes::SystemGuiCamera}) Scenes().AssetCatalogue().LoadSceneAsync(system);
        EXPECT_TRUE(RunUntil([&] { return Loaded(BootstrapScenes::SystemInput) && Loaded(BootstrapScenes::SystemGuiCamera); }, 200));
        PopupManager::Instance().RegisterPopup(std::make_shared<SolVendar::Popups::GoogleCMPPopup>());
        PopupManager::Instance().IncrementAppStartCount();
        Engine::Task<> walk = PopupManager::Instance().ShowPopups("System_Bootstrap");
        // The walk cannot end here because it waits for an answer, so this waits for the title to
        // be drawn instead. The outcome is not checked at this point; a form that never appears
        // fails the caller's check on its text or button.
        RunUntil([&] { return !eye.TextsReading("Your privacy").empty(); }, 50);
        return walk;
    }
    // Presses the drawn button and lets the walk end; one more frame is drawn after.
    void Answer(const std::string& button, const Engine::Task<>& walk) {
        ASSERT_TRUE(eye.TapText(button));
        ASSERT_TRUE(RunUntil([&] { return walk.IsCompleted(); }, 20));
        // The result is read only once the task has completed.
        walk.Result();
        eye.Wait();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }
};

TEST_F(ConsentFormTest, AcceptingStoresConsentAndReportsTheString) {
    Engine::Task<> walk = StartWalk();
    ASSERT_TRUE(eye.Shows("Your privacy"));
    EXPECT_TRUE(eye.Shows("We and our partners use your data to show ads that fit you."));
    EXPECT_TRUE(eye.AuditControls(Scenes()));
    EXPECT_FALSE(walk.IsCompleted()); // the form waits for the player
    Answer("Accept", walk);
    EXPECT_TRUE(eye.TextsReading("Your privacy").empty()) << eye.TextsDrawn();
    EXPECT_TRUE(SolVendar::SDK::DataRegulations().GDPRConsentStatus());
    // An ASSERT, because the next check indexes events[1] and needs exactly these two entries.
    ASSERT_EQ(Names(), (std::vector<std::string>{"GDPR_View", "GDPR_Consent"}));
    EXPECT_EQ(events[1].payload->value("tcstring", ""), *GoogleCMP::TCString);
    EXPECT_EQ(GoogleCMP::TCStringPurposesConsentsCount(), 24);
    EXPECT_FALSE(GoogleCMP::ConsentRequired()); // answered: the stand-in keeps it
}

TEST_F(ConsentFormTest, DecliningStoresNoConsentAndReportsOnlyTheView) {
    Engine::Task<> walk = StartWalk();
    Answer("Decline", walk);
    EXPECT_TRUE(eye.TextsReading("Decline").empty()) << eye.TextsDrawn();
    // A refusal is a stored answer: a status must exist and be false, which differs from having no
    // status.
    EXPECT_TRUE(SolVendar::SDK::DataRegulations().HasGDPRConsentStatus());
    EXPECT_FALSE(SolVendar::SDK::DataRegulations().GDPRConsentStatus());
    EXPECT_EQ(Names(), std::vector<std::string>{"GDPR_View"});
}

} // namespace
} // namespace Client::Runtime::Testing
