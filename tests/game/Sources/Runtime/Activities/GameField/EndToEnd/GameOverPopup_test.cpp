#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui/Selectable.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"
#include "game/Sources/Runtime/Activities/Shop/PurchasePopups.h"
#include "game/Sources/Runtime/Activities/Shop/ShopScene.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/behaviortree-engine/Assets/SceneAsAssetCommands.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/game/Sources/Runtime/Activities/Shop/ShopFixtures.h"
#include "tests/game/Sources/Runtime/Activities/Streak/RunningStreak.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {
namespace {

constexpr int PlayOnCost = 40;

// The row level lost by drops as drawn, the game-over popup drawn and usable.
struct GameOverTest : GameFieldRunTest {
    std::shared_ptr<Engine::Testing::ScriptedAdManager> scriptedAds = Engine::Testing::ScriptedAdManager::Install();
    Engine::Testing::ScriptedAdManager& ads = *scriptedAds;

    const GameOverPopup& Popup() { return root->Parts.GameOver; }
    bool PopupShown() { return Popup().View->m_content->ActiveInHierarchy(); }

    // Level one played from the lobby with `coins` and `earlierLosses` of this level counted.
    void LoseLevelOne(int coins, int earlierLosses = 0) {
        PlayLevelOne(RowLevel(PlayOnCost));
        App<PlayerProfile>()->SetSoftCurrency(coins);
        App<PlayerProfile>()->SetCurrentLevelLoseNumber(earlierLosses);
        DropToTheEnd();
        ASSERT_TRUE(root->Play->Lost->Value()) << "the level was not lost";
        ASSERT_TRUE(RunUntil([&] { return PopupShown(); })) << "the game-over popup never showed";
        Frame();
        ExpectScreenIsUsable();
    }
    // The popup's offer cards and page dots that are shown.
    template <typename View>
    std::vector<Engine::Ref<View>> Shown() {
        return Popup().View->GetGameObject().GetComponentsInChildren<View>();
    }
    int Count(const std::vector<std::string>& lines, const std::string& start) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
    }
};

// The first loss: Screen_Shown "Game_Over" and Game_End Fail once, the revive offered at the
// base price. Reopened without a move, Screen_Shown comes again but no second Game_End. A
// revive without a ready video opens the "AdLoading" popup; retry opens it again, cancel gives
// the revive back; with a video ready the revive frees cells and hides the popup.
TEST_F(GameOverTest, AFirstLossOffersARevivePaidWithAVideo) {
    ads.RewardedVideoReady = false;
    ads.DefaultScript = {false, true, std::chrono::milliseconds(100)};
    LoseLevelOne(500);
    const int lives = App<PlayerProfile>()->PlayerLives();
    EXPECT_TRUE(eye.Shows("Revive"));
    EXPECT_TRUE(eye.ShowsAt("PlayOnPriceText", std::to_string(PlayOnCost)));
    EXPECT_TRUE(eye.ShowsAt("LivesCountText", std::to_string(lives) + "/5"));
    EXPECT_TRUE(eye.Shows("Still to collect"));
    const std::vector<std::string> shown = analytics.Take();
    EXPECT_EQ(Count(shown, "Screen_Shown game=Journey screen=Game_Over {source=Game_Screen}"), 1);
    EXPECT_EQ(Count(shown, "Game_End reason=Fail"), 1);
    EXPECT_TRUE(App<AdBreakSceneLoadingBlocked>()->Value()) << "no ad break over the popup";

    Scene<ILevelEndPopups>()->ShowGameOver();
    ASSERT_TRUE(RunUntil([&] { return !analytics.Lines().empty() && analytics.Lines().back().rfind("Screen_Shown", 0) == 0; }, 20));
    const std::vector<std::string> again = analytics.Take();
    EXPECT_EQ(Count(again, "Screen_Shown game=Journey screen=Game_Over"), 1);
    EXPECT_EQ(Count(again, "Game_End"), 0) << "no move since the loss was reported";

    ASSERT_TRUE(eye.TapText("Revive"));
    for (const char* press : {"Retry", "Retry", "Cancel"}) {
        ASSERT_TRUE(RunUntil([&] { return Loaded(ShowRewardedVideoTree::AdLoadingScene); }, 200)) << "no AdLoading popup before " << press;
        Frame();
        ExpectScreenIsUsable();
        EXPECT_TRUE(eye.Shows("Loading video"));
        ASSERT_TRUE(eye.TapText(press));
        ASSERT_TRUE(RunUntil([&] { return !Loaded(ShowRewardedVideoTree::AdLoadingScene); }, 200));
    }
    ASSERT_TRUE(RunUntil([&] { return Popup().ReviveButton->IsInteractable(); }, 200)) << "the revive was not given back";
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(root->Play->ReviveUsed->Value());
    for (const auto& call : ads.Calls) EXPECT_NE(call.kind, "rewarded") << "no video was shown";

    ads.RewardedVideoReady = true;
    Frame();
    ASSERT_TRUE(eye.TapText("Revive"));
    ASSERT_TRUE(RunUntil([&] { return root->Play->UsedRevive->Value() == 1 && !root->Play->Lost->Value() && root->Play->Idle(); }))
        << "the revive never ended";
    EXPECT_FALSE(PopupShown());
    EXPECT_GT(EmptyOpenCells(), 0);
    ExpectNoErrorLogged();
}

// A second loss of the journey level: no revive, twice the price; close leads to the
// restart-level popup and hides the game-over popup.
TEST_F(GameOverTest, ASecondLossDoublesThePriceAndCloseLeadsToTheRestartPopup) {
    LoseLevelOne(500, 1);
    EXPECT_TRUE(eye.ShowsAt("PlayOnPriceText", std::to_string(2 * PlayOnCost)));
    EXPECT_TRUE(eye.TextsReading("Revive").empty()) << "a second loss offers no revive";
    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return !PopupShown(); }, 20));
    ASSERT_TRUE(RunUntil([&] { return root->Parts.RestartPopup.View->Content->ActiveInHierarchy(); }, 20))
        << "the restart-level popup never showed";
    EXPECT_FALSE(root->Parts.StreakWarning.View->m_content->ActiveInHierarchy());
    EXPECT_EQ(Count(analytics.Take(), "Screen_Interaction screen_element=Close game=Journey screen=Lose_Screen"), 1);
}

// From StreakUnlockLevel on, a running streak with progress since its last milestone: close
// shows the streak-broken warning instead, with the event's title and the play-on price drawn.
TEST_F(GameOverTest, CloseWithARunningStreakWarnsInstead) {
    LoseLevelOne(500);
    auto configuration = std::make_shared<GameConfiguration>(*Popup().Close->m_gameConfiguration);
    configuration->StreakUnlockLevel = 0;
    Popup().Close->m_gameConfiguration = configuration;
    InstallRunningStreak(*App<PlayerProfile>(), *App<StreaksConfigurationProvider>(), StreakEvent("streak_1", "Win streak", {5}), 2);
    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return !PopupShown(); }, 20));
    ASSERT_TRUE(RunUntil([&] { return root->Parts.StreakWarning.View->m_content->ActiveInHierarchy(); }, 20)) << "no warning";
    Frame();
    EXPECT_TRUE(eye.Shows("Win streak"));
    EXPECT_TRUE(eye.ShowsAt("PlayOnPriceText", std::to_string(PlayOnCost)));
    EXPECT_FALSE(root->Parts.RestartPopup.View->Content->ActiveInHierarchy());
    ExpectScreenIsUsable();
}

// Offline, the revive raises the connection-lost state; the popup stays and the revive can be
// pressed again.
TEST_F(GameOverTest, AReviveOfflineReportsTheLostConnection) {
    LoseLevelOne(500);
    site.Default("HEAD", "/", Fakes::Answer::Reply(500, ""));
    App<ConnectionLostState>()->SetValue(false);
    ASSERT_TRUE(eye.TapText("Revive"));
    ASSERT_TRUE(RunUntil([&] { return App<ConnectionLostState>()->Value(); }, 300));
    RunUntil([] { return false; }, 5);
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(Popup().ReviveButton->IsInteractable());
    EXPECT_FALSE(Loaded(ShowRewardedVideoTree::AdLoadingScene));
    EXPECT_FALSE(root->Play->ReviveUsed->Value());
}

// Coins short of the price: the shop opens, nothing is charged and the popup stays under it.
TEST_F(GameOverTest, APlayOnShortOfCoinsOpensTheShop) {
    LoseLevelOne(PlayOnCost - 1);
    ASSERT_TRUE(eye.TapText("Play on"));
    ASSERT_TRUE(RunUntil([&] { return App<ShopActiveState>()->Value(); }, 20)) << "the shop was not opened";
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), PlayOnCost - 1);
    EXPECT_FALSE(root->Play->PlayOnUsed->Value());
    EXPECT_TRUE(PopupShown());
    const std::vector<std::string> lines = analytics.Take();
    EXPECT_EQ(Count(lines, "Screen_Shown game=Journey screen=Shop {source=Game_Over_Revive}"), 1);
    EXPECT_EQ(Count(lines, "Currency_Transaction"), 0);
}

// Short of coins before any catalogue was fetched: Store_Open cannot be built, which is logged,
// and the play-on goes on to open the shop all the same.
TEST_F(GameOverTest, APlayOnShortOfCoinsOpensTheShopWithNoCatalogueFetched) {
    App<ShopState>()->SetValue(nullptr);
    LoseLevelOne(PlayOnCost - 1);
    ASSERT_TRUE(eye.TapText("Play on"));
    ASSERT_TRUE(RunUntil([&] { return App<ShopActiveState>()->Value(); }, 20)) << "the shop was not opened";
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), PlayOnCost - 1);
    bool logged = false;
    for (const auto& entry : log->Entries())
        logged = logged || entry.message.find("[Analytics] Store_Open: The shop has not been fetched.") != std::string::npos;
    EXPECT_TRUE(logged) << "the event that could not be built is not logged";
    const std::vector<std::string> lines = analytics.Take();
    EXPECT_EQ(Count(lines, "Store_Open"), 0);
    EXPECT_EQ(Count(lines, "Screen_Shown game=Journey screen=Shop {source=Game_Over_Revive}"), 1);
}

// The catalogue's "play_on" section as offer cards in the popup's pager: the first drawn with
// its price, one dot per offer; reopened, only the current offers and dots. The first offer's
// button, tapped where drawn, buys it for "Game_Over": the success popup over the level and
// the coins granted, the popup still open.
TEST_F(GameOverTest, ThePlayOnOffersAreDrawnAsCardsAndOneIsBoughtByItsButton) {
    using ShopFixtures::Item;
    auto catalogue = ShopFixtures::Catalogue({{"play_on", {Item("play_on_small", {"coins"}, 0.49f), Item("play_on_big", {"coins", "powerup_move"}, 1.49f)}}});
    for (auto& item : catalogue->Sections["play_on"].Items) item.ItemProduct.ItemContent.front().Quantity = 300;
    // Served by the scripted client and fetched once, so the store stand-in sells at its prices.
    std::dynamic_pointer_cast<SolVendar::LiveOpsSdk::ScriptedLiveOps>(App<SolVendar::LiveOpsSdk::LiveOps>())->CatalogShop = catalogue;
    Engine::Task<> fetched = App<LiveOpsInApps>()->FetchCatalog();
    ASSERT_TRUE(RunUntil([&] { return fetched.IsCompleted(); }, 50));
    App<ShopState>()->SetValue(App<LiveOpsInApps>()->ShopResult().Shop);
    App<BehaviorTree::Engine::Assets::ILoadSceneAsAssetCommand>()->Execute(ShopScene::Name);
    LoseLevelOne(10);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("USD 0.49")); }, 200)) << "no offer is drawn:" << eye.TextsDrawn();
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(Shown<BundleItemView>().size(), 2u);
    EXPECT_EQ(Shown<BundleItemDotView>().size(), 2u);
    ExpectScreenIsUsable();

    Scene<ILevelEndPopups>()->ShowGameOver();
    RunUntil([] { return false; }, 60);
    ASSERT_TRUE(eye.Shows("USD 0.49"));
    EXPECT_EQ(Shown<BundleItemView>().size(), 2u) << "the previous opening's cards stay";
    EXPECT_EQ(Shown<BundleItemDotView>().size(), 2u) << "the previous opening's dots stay";

    Engine::GameObject* card = nullptr;
    for (const Engine::DrawCommand& c : eye.LastFrame().commands)
        if (c.kind == Engine::DrawCommand::Kind::Text && c.text == "USD 0.49")
            for (Engine::GameObject* o = const_cast<Engine::GameObject*>(c.object); o && !card; o = o->Parent())
                if (o->GetComponent<BundleItemView>()) card = o;
    ASSERT_TRUE(card);
    Engine::GameObject* buy = nullptr;
    for (const Engine::Ref<Engine::Selectable>& control : card->GetComponentsInChildren<Engine::Selectable>())
        if (!buy && control->IsInteractable()) buy = &control->GetGameObject();
    ASSERT_TRUE(buy) << "the offer has no buy button";
    analytics.Take();
    ASSERT_TRUE(eye.TapObject(*buy));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(PurchasePopups::SuccessTitle)); }, 300)) << "the success popup never showed";
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), 310);
    EXPECT_TRUE(PopupShown());
    const std::vector<std::string> lines = analytics.Take();
    int started = 0;
    for (const std::string& line : lines)
        started += line.rfind("Store_Product_Purchase_Started product_id=play_on_small ", 0) == 0 &&
                   line.find(" screen=Game_Over ") != std::string::npos;
    EXPECT_EQ(started, 1) << ::testing::PrintToString(lines);
}

} // namespace
} // namespace Client::Runtime::Testing
