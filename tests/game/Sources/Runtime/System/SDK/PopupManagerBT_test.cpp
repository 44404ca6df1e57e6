#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/System/SDK/PopupManagerBT.h"
#include "packages/consent/GoogleCMP/ConsentFormBridgeStandIn.h"
#include "packages/consent/GoogleCMP/GoogleCMP.h"
#include "packages/popups/Popups/GDPRPopup.h"
#include "packages/popups/Popups/GoogleCMPPopup.h"
#include "packages/popups/Popups/IDFAPopup.h"
#include "packages/popups/Popups/PopupManager.h"
#include "packages/popups/Popups/PushNotificationsPopup.h"
#include "tests/game/Sources/Runtime/System/SDK/PlatformNodesTest.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;
using namespace SolVendar::Popups;
using SolVendar::GoogleCMP::ConsentFormBridgeStandIn;
using SolVendar::GoogleCMP::GoogleCMP;

struct PopupsTest : PlatformNodesTest {
    std::shared_ptr<ConsentFormBridgeStandIn> bridge = std::make_shared<ConsentFormBridgeStandIn>(true);

    PopupsTest() {
        PopupManager::ResetForTests();
        GoogleCMP::ResetForTests();
        // Set after the reset, so that the reset does not act on the bridge this test relies on.
        GoogleCMP::SetBridge(bridge);
    }
    ~PopupsTest() override {
        PopupManager::ResetForTests();
        GoogleCMP::ResetForTests();
    }

    static NodeStatus Run(const BehaviorTree::NodePtr& node) {
        node->OnStart();
        // One tick only: a node that needs more frames would report Running here, so this suits
        // nodes that finish at once.
        const NodeStatus status = node->Execute();
        node->OnEnd();
        return status;
    }
    // Ticks the node until it ends, a frame between ticks.
    NodeStatus RunToEnd(const BehaviorTree::NodePtr& node) {
        node->OnStart();
        NodeStatus status = node->Execute();
        // Allows at most 21 ticks, the first one included. A node that never ends comes back as
        // Running, which fails the caller's comparison instead of looping forever.
        for (int i = 0; i < 20 && status == NodeStatus::Running; ++i) {
            driver.Step();
            status = node->Execute();
        }
        node->OnEnd();
        return status;
    }
};

TEST_F(PopupsTest, TheStartUpNodesRegisterCountOnceAndShowTheDueConsentForm) {
    // The form is due at app start 1 and game start 2, which the counting nodes below must reach
    // before the popups are shown.
    SolVendar::SDK::RemoteConfig().SetLocalOverrides(
        R"({"popups": {"order": ["Google_CMP", "Allow_Notifications"], "triggers": {"Google_CMP": {"conditions": [{"app_starts": [1], "game_starts": [2]}]}}}})");
    for (const std::shared_ptr<Popup>& popup : std::vector<std::shared_ptr<Popup>>{
             std::make_shared<GDPRPopup>(), std::make_shared<PushNotificationsPopup>(), std::make_shared<IDFAPopup>(), std::make_shared<GoogleCMPPopup>()})
        EXPECT_EQ(Run(PopupManagerBT::RegisterPopupAsNode(popup)), NodeStatus::Success);
    // One node is kept and run three times, yet it adds a single app start: the saved count for
    // Google_CMP below is 1, not 3.
    const auto count = PopupManagerBT::IncrementAppStartCountAsNode();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Run(count), NodeStatus::Success);
    EXPECT_EQ(settings->GetString(PopupManager::AppStartPerPopupPrefsKey), R"({"GDPR":0,"Allow_Notifications":0,"IDFA":0,"Google_CMP":1})"); // listed without a trigger: not configured
    // Game starts have no such limit: two runs give a count of 2.
    Run(PopupManagerBT::IncrementGameStartCountAsNode());
    Run(PopupManagerBT::IncrementGameStartCountAsNode());
    EXPECT_EQ(PopupManager::Instance().GameStartCount(), 2);

    EXPECT_EQ(RunToEnd(PopupManagerBT::ShowPopupsAsNode("System_Bootstrap")), NodeStatus::Success);
    // Exactly one call shows that the form was opened, and that ticking the node repeatedly did
    // not open it again.
    EXPECT_EQ(std::count(bridge->Calls.begin(), bridge->Calls.end(), "showCMPPopup"), 1);
    EXPECT_TRUE(SolVendar::SDK::DataRegulations().GDPRConsentStatus());
}

TEST_F(PopupsTest, AFailingWalkIsLoggedAndFailsTheNode) {
    // Both conditions are 0 and no start is counted in this test, so the form is due immediately
    // and the walk reaches the bridge.
    SolVendar::SDK::RemoteConfig().SetLocalOverrides(
        R"({"popups": {"order": ["Google_CMP"], "triggers": {"Google_CMP": {"conditions": [{"app_starts": [0], "game_starts": [0]}]}}}})");
    PopupManager::Instance().RegisterPopup(std::make_shared<GoogleCMPPopup>());
    GoogleCMP::SetBridge(nullptr); // the bridge class is missing
    EXPECT_EQ(Run(PopupManagerBT::ShowPopupsAsNode("System_Bootstrap")), NodeStatus::Failure);
    bool logged = false;
    // Reads the entries directly because Messages skips exceptions, and scans them all since other
    // entries may surround the one sought.
    for (const auto& entry : log->Entries()) logged |= entry.isException && entry.message.find("GoogleCMPPlugin is missing") != std::string::npos;
    EXPECT_TRUE(logged);
}

} // namespace
} // namespace Client::Runtime::Testing
