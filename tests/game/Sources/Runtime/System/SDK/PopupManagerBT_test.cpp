#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/System/SDK/PopupManagerBT.h"
#include "tests/game/Sources/Runtime/System/SDK/PlatformNodesTest.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;
using namespace SolVendar::Popups;

struct PopupsTest : PlatformNodesTest {
    PopupsTest() { PopupManager::ResetForTests(); }
    ~PopupsTest() override { PopupManager::ResetForTests(); }

    static NodeStatus Run(const BehaviorTree::NodePtr& node) {
        node->OnStart();
        const NodeStatus status = node->Execute();
        node->OnEnd();
        return status;
    }
};

// A popup whose showing throws.
struct BrokenPopup final : Popup {
    std::string Name() const override { return "Broken"; }
    bool IsDue(int, int) const override { return true; }
    Engine::Task<> Show(std::string) override { throw Engine::InvalidOperationError("the popup cannot open"); }
};

TEST_F(PopupsTest, TheStartUpRegistersCountsOnceAndShowsTheDuePopupsInTheRemoteOrder) {
    auto gdpr = std::make_shared<GDPRPopup>();
    auto push = std::make_shared<PushNotificationsPopup>();
    auto idfa = std::make_shared<IDFAPopup>();
    auto cmp = std::make_shared<GoogleCMPPopup>();
    auto replacedPush = std::make_shared<PushNotificationsPopup>();
    for (const auto& popup : std::vector<std::shared_ptr<Popup>>{gdpr, push, idfa, cmp, replacedPush})
        EXPECT_EQ(Run(PopupManagerBT::RegisterPopupAsNode(popup)), NodeStatus::Success);
    ASSERT_EQ(PopupManager::Instance().Popups().size(), 4u);
    EXPECT_EQ(PopupManager::Instance().Popups()[1], replacedPush); // replaced in its place

    const auto count = PopupManagerBT::IncrementAppStartCountAsNode();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Run(count), NodeStatus::Success);
    for (const char* name : {"GDPR", "Allow_Notifications", "IDFA", "Google_CMP"})
        EXPECT_EQ(settings->GetInt(std::string(PopupManager::AppStartsKeyPrefix) + name), 1) << name;
    Run(PopupManagerBT::IncrementGameStartCountAsNode());
    Run(PopupManagerBT::IncrementGameStartCountAsNode());
    EXPECT_EQ(PopupManager::Instance().GameStartCount(), 2);

    SolVendar::SDK::RemoteConfig().SetLocalOverrides(R"({"popups_order": ["IDFA", "GDPR", "Google_CMP"]})");
    cmp->Due = false;
    const auto show = PopupManagerBT::ShowPopupsAsNode("System_Bootstrap");
    EXPECT_EQ(Run(show), NodeStatus::Success);
    EXPECT_EQ(gdpr->ShownWith, std::vector<std::string>{"System_Bootstrap"});
    EXPECT_EQ(idfa->ShownWith, std::vector<std::string>{"System_Bootstrap"});
    EXPECT_EQ(replacedPush->ShownWith, std::vector<std::string>{"System_Bootstrap"});
    EXPECT_TRUE(push->ShownWith.empty());
    EXPECT_TRUE(cmp->ShownWith.empty());
}

// The order the popups open in: each stand-in appends its name when shown.
struct OrderedPopup final : Popup {
    OrderedPopup(std::string name, std::vector<std::string>& opened) : m_name(std::move(name)), m_opened(opened) {}
    std::string Name() const override { return m_name; }
    bool IsDue(int, int) const override { return true; }
    Engine::Task<> Show(std::string) override {
        m_opened.push_back(m_name);
        co_return;
    }
    std::string m_name;
    std::vector<std::string>& m_opened;
};

TEST_F(PopupsTest, ThePopupOrderComesFromTheRemoteListThenRegistration) {
    struct Case {
        const char* remote;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases{
        {"{}", {"GDPR", "Allow_Notifications", "IDFA"}},
        {R"({"popups_order": ["IDFA", "GDPR", "Allow_Notifications"]})", {"IDFA", "GDPR", "Allow_Notifications"}},
        {R"({"popups_order": ["Allow_Notifications", "Unknown"]})", {"Allow_Notifications", "GDPR", "IDFA"}},
        {R"({"popups_order": "not a list"})", {"GDPR", "Allow_Notifications", "IDFA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        PopupManager::ResetForTests();
        std::vector<std::string> opened;
        for (const char* name : {"GDPR", "Allow_Notifications", "IDFA"})
            PopupManager::Instance().RegisterPopup(std::make_shared<OrderedPopup>(name, opened));
        SolVendar::SDK::RemoteConfig().SetLocalOverrides(c.remote);
        EXPECT_EQ(Run(PopupManagerBT::ShowPopupsAsNode("src")), NodeStatus::Success);
        EXPECT_EQ(opened, c.opened);
    }
}

TEST_F(PopupsTest, APopupThatFailsIsLoggedAndFailsTheNode) {
    PopupManager::Instance().RegisterPopup(std::make_shared<BrokenPopup>());
    EXPECT_EQ(Run(PopupManagerBT::ShowPopupsAsNode("System_Bootstrap")), NodeStatus::Failure);
    bool logged = false;
    for (const auto& entry : log->Entries()) logged |= entry.isException && entry.message.find("the popup cannot open") != std::string::npos;
    EXPECT_TRUE(logged);
}

} // namespace
} // namespace Client::Runtime::Testing
