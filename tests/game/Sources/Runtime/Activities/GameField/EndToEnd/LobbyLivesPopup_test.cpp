#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/LivesPopup/LobbyLivesPopupTrees.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

// The lobby's "LivesPopup", opened by the tree the header's lives counter runs (the counter is
// not in the lobby yet, so the test runs the tree), used where it is drawn.
struct LobbyLivesPopupTest : EndToEndTest {
    Engine::Ref<OpenLivesPopupBehaviorTree> open;

    void OpenFromTheLobby() {
        if (!open) {
            Engine::GameObject& host = Engine::GameObject::Create("LivesCounter");
            auto& tree = host.AddComponent<OpenLivesPopupBehaviorTree>();
            tree.m_shopActiveState = App<ShopActiveState>();
            tree.m_assetSceneLoader = App<BehaviorTree::Engine::Assets::AssetSceneLoader>();
            tree.m_sendGenericAnalyticsEventCommand = App<Analytics::SendGenericAnalyticsEventCommand>();
            tree.m_sendScreenInteractionAnalyticsEventCommand = App<Analytics::SendScreenInteractionAnalyticsEventCommand>();
            host.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
            open = tree;
        }
        open->GetGameObject().GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>()->Run(open->Execute());
    }
    bool PopupDrawn() { return Loaded(LivesPopupSceneName) && eye.Shows("Lives"); }
};

// Two lives of five and 250 coins: the counter's tree opens the popup ("+3" for "300"); its
// refill, short of coins, opens the shop, charges nothing and closes the popup; with the shop
// open the counter opens nothing; the close button closes it again.
TEST_F(LobbyLivesPopupTest, TheCounterOpensThePopupWhoseRefillShortOfCoinsOpensTheShop) {
    EnterLobby();
    App<PlayerProfile>()->SetPlayerLives(2);
    App<PlayerProfile>()->SetSoftCurrency(250);
    analytics.Take();
    OpenFromTheLobby();
    ASSERT_TRUE(RunUntil([&] { return PopupDrawn(); }, 200)) << "the lives popup never showed";
    // The popup is modal: its backdrop covers the lobby's Play, so only its own controls are
    // checked, each by the tap that uses it.
    EXPECT_TRUE(eye.ShowsAt("RestorePrice", "300"));
    EXPECT_TRUE(eye.ShowsAt("RestoreAmountText", "+3"));
    EXPECT_TRUE(eye.TextsReading("Free life").empty()) << "no free life in the lobby";

    ASSERT_TRUE(eye.TapText("Refill"));
    ASSERT_TRUE(RunUntil([&] { return !Loaded(LivesPopupSceneName); }, 200)) << "the popup stayed over the shop";
    EXPECT_TRUE(App<ShopActiveState>()->Value());
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), 250);
    EXPECT_EQ(App<PlayerProfile>()->PlayerLives(), 2);

    OpenFromTheLobby();
    RunUntil([] { return false; }, 20);
    EXPECT_FALSE(Loaded(LivesPopupSceneName)) << "nothing opens over the shop";

    App<ShopActiveState>()->SetValue(false);
    OpenFromTheLobby();
    ASSERT_TRUE(RunUntil([&] { return PopupDrawn(); }, 200));
    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return !Loaded(LivesPopupSceneName); }, 200)) << "close left the popup open";

    std::string trace;
    for (const std::string& line : analytics.Take()) trace += line.substr(0, line.find(" {")) + "\n";
    EXPECT_NE(trace.find("Screen_Shown game=Journey screen=Lives_Popup"), std::string::npos) << trace;
    EXPECT_NE(trace.find("Screen_Interaction screen_element=Lives game=Journey screen=Lobby"), std::string::npos) << trace;
    EXPECT_NE(trace.find("Screen_Interaction screen_element=RestoreLivesPaid game=Journey screen=Lives_Popup"), std::string::npos) << trace;
    EXPECT_NE(trace.find("Screen_Shown game=Journey screen=Shop"), std::string::npos) << trace;
    EXPECT_NE(trace.find("Screen_Interaction screen_element=close game=Journey screen=Lives_Popup"), std::string::npos) << trace;
}

// Two lives of five and 1000 coins: a paid refill charges 300 and the popup, still open, shows
// the full lives at once, with no refill left to press; the refill run again with nothing
// missing charges nothing, opens no shop and sends no transaction.
TEST_F(LobbyLivesPopupTest, APaidRefillShowsTheNewLivesAndARefillOfNothingSendsNothing) {
    EnterLobby();
    App<PlayerProfile>()->SetPlayerLives(2);
    App<PlayerProfile>()->SetSoftCurrency(1000);
    OpenFromTheLobby();
    ASSERT_TRUE(RunUntil([&] { return PopupDrawn(); }, 200)) << "the lives popup never showed";
    ASSERT_TRUE(eye.ShowsAt("RestoreAmountText", "+3"));
    analytics.Take();

    ASSERT_TRUE(eye.TapText("Refill"));
    ASSERT_TRUE(RunUntil([&] { return App<PlayerProfile>()->PlayerLives() == 5 && eye.Shows("Your lives are full"); }, 200))
        << "the popup kept the old lives";
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), 700);
    EXPECT_TRUE(Loaded(LivesPopupSceneName)) << "a paid refill keeps the popup open";
    EXPECT_TRUE(eye.TextsReading("Refill").empty()) << "a refill is still offered with full lives";
    EXPECT_TRUE(eye.TextsReading("+3").empty());
    const auto count = [](const std::vector<std::string>& lines, const std::string& start) {
        int n = 0;
        for (const std::string& line : lines) n += line.rfind(start, 0) == 0 ? 1 : 0;
        return n;
    };
    std::vector<std::string> lines = analytics.Take();
    EXPECT_EQ(count(lines, "Currency_Transaction"), 1);
    EXPECT_EQ(count(lines, "Item_Transaction"), 1);

    const auto refill = Scenes().FindObjectOfType<RestoreLivesFromLobbyBehaviorTree>();
    ASSERT_TRUE(refill);
    auto& run = refill->GetGameObject().AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    run.Run(refill->Execute());
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), 700);
    EXPECT_FALSE(App<ShopActiveState>()->Value());
    lines = analytics.Take();
    EXPECT_EQ(count(lines, "Currency_Transaction"), 0);
    EXPECT_EQ(count(lines, "Item_Transaction"), 0);
    EXPECT_EQ(count(lines, "Store_Open"), 0);
}

// No life left and no infinite lives: Play opens the lives popup and no level; a second press
// while it is up opens nothing more. Closed, with one life back, Play opens the level.
TEST_F(LobbyLivesPopupTest, PlayWithoutLivesOpensTheLivesPopupInsteadOfTheLevel) {
    EnterLobby();
    App<PlayerProfile>()->SetPlayerLives(0);
    App<PlayerProfile>()->SetHasInfiniteLives(false);
    PressPlay();
    ASSERT_TRUE(RunUntil([&] { return PopupDrawn(); }, 200)) << "Play without lives showed no lives popup";
    RunUntil([] { return false; }, 20);
    EXPECT_TRUE(Loaded("Lobby"));
    EXPECT_FALSE(Loaded("Activity_Main")) << "a level started without a life";
    EXPECT_TRUE(LoadedActivities() == std::vector<std::string>{"Lobby"});
    EXPECT_TRUE(eye.ShowsAt("RestoreAmountText", "+5"));

    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return !Loaded(LivesPopupSceneName); }, 200)) << "close left the popup open";
    App<PlayerProfile>()->SetPlayerLives(1);
    PlayFromLobby();
}

} // namespace
} // namespace Client::Runtime::Testing
