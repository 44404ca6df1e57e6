#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Render/Screen.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/LivesPopup/LobbyLivesPopupTrees.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyScene.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationButtonView.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationScene.h"
#include "game/Sources/Runtime/Configuration/Features/LiveOpsReadyState.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "packages/behaviortree-engine/Assets/SceneAsAssetCommands.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/Shop/ShopFixtures.h"
#include "tests/game/Sources/Runtime/Activities/Streak/RunningStreak.h"

namespace Client::Runtime::Testing {
namespace {

// The lobby's navigation bar as a player uses it: the tabs pressed where they are drawn, the
// transitions they run, the analytics of each press; `trace` holds the asset scenes loaded
// and unloaded and every change of the shop flag, in order.
struct LobbyNavigationTest : EndToEndTest {
    Engine::Connection shopChanged;

    LobbyNavigationTest() {
        shopChanged = App<ShopActiveState>()->Changed.Connect(
            [this] { trace.push_back(App<ShopActiveState>()->Value() ? "shop on" : "shop off"); });
    }
    void UnlockLeagues(int level = 0) { App<GameConfigurationProvider>()->Editable()->LeagueUnlockLevel = level; }
    LobbyNavigation Tab() { return App<SelectedLobbyNavigationState>()->Value(); }
    bool Blocked() { return Scenes().GetSceneByName("Lobby").Container()->Resolve<LobbyNavigationBlockState>()->Value(); }
    // The tab's button view in the loaded bar (none before it is loaded).
    Engine::Ref<LobbyNavigationButtonView> Button(LobbyNavigation tab) {
        const Engine::Scene bar = Scenes().GetSceneByName(LobbyNavigationScene::Name);
        if (!bar.IsLoaded()) return {};
        for (const Engine::Ref<Engine::GameObject>& root : bar.GetRootGameObjects())
            for (const Engine::Ref<LobbyNavigationButtonView>& view : root->GetComponentsInChildren<LobbyNavigationButtonView>(true))
                if (view->Tab() == tab) return view;
        return {};
    }
    // The tab's press, for the states in which its button is covered (a modal popup, the
    // entry's blocker): its click as the button raises it.
    void Click(LobbyNavigation tab) { Button(tab)->SelectButton()->onClick.Invoke(); }
    // Taps the tab where its label is drawn and lets the transition run.
    void TapTab(const std::string& text) {
        ASSERT_TRUE(eye.TapText(text));
        RunUntil([] { return false; }, 30);
    }
    // The analytics lines since the last call, one per event.
    std::vector<std::string> Events() { return analytics.Take(); }
};

TEST_F(LobbyNavigationTest, TheBarIsDrawnBelowTheMapWithItsThreeTabsUsable) {
    UnlockLeagues();
    EnterLobby();
    RunUntil([] { return false; }, 30);
    for (const char* text : {"Home", "Shop", "Leaderboard", "Play"}) EXPECT_TRUE(eye.Shows(text)) << text;
    ExpectScreenIsUsable();
    // Home is the selected tab: its accent strip shows, the others are dimmed.
    EXPECT_TRUE(Button(LobbyNavigation::Home)->Active()->ActiveSelf());
    EXPECT_FALSE(Button(LobbyNavigation::Home)->Inactive()->ActiveSelf());
    EXPECT_FALSE(Button(LobbyNavigation::Shop)->Active()->ActiveSelf());
    EXPECT_TRUE(Button(LobbyNavigation::Shop)->Inactive()->ActiveSelf());
    const auto bar = eye.TextsReading("Shop");
    const auto play = eye.TextsReading("Play");
    ASSERT_EQ(bar.size(), 1u);
    ASSERT_EQ(play.size(), 1u);
    EXPECT_LT(bar[0].rect.y + bar[0].rect.height, play[0].rect.y) << "the bar lies below the Play button";
}

// Below the league unlock level (the built-in 18) the Leaderboard tab shows its lock and the
// level; pressed, the tooltip names the level and hides after 2000 ms; the tab is not selected.
TEST_F(LobbyNavigationTest, TheLockedLeaderboardTabShowsItsTooltipWhenPressed) {
    EnterLobby();
    RunUntil([] { return false; }, 30);
    ASSERT_TRUE(eye.Shows("LVL 18"));
    ExpectScreenIsUsable();
    analytics.Take();
    ASSERT_TRUE(eye.TapText("LVL 18"));
    RunUntil([] { return false; }, 5);
    EXPECT_TRUE(eye.Shows("Complete  LVL 18"));
    EXPECT_EQ(Events(), std::vector<std::string>{"Screen_Interaction screen_element=Locked_Leaderboard_Click game=Journey screen=Lobby {}"});
    EXPECT_EQ(Tab(), LobbyNavigation::Home);
    RunUntil([] { return false; }, 150);
    EXPECT_TRUE(eye.Shows("Complete  LVL 18")) << "still shown after 1.5 s";
    RunUntil([&] { return !eye.Shows("Complete  LVL 18"); }, 100);
    EXPECT_FALSE(eye.Shows("Complete  LVL 18")) << "the tooltip hides after its time";
    EXPECT_FALSE(Button(LobbyNavigation::Leaderboard)->SelectButton()->IsInteractable());
}

// The locked tab's tooltip, on screens of several shapes: drawn inside the screen, over no
// control (Play stays pressable where it is drawn, and the two never overlap).
TEST_F(LobbyNavigationTest, TheLockedTabsTooltipStaysOnTheScreenAndCoversNoControl) {
    struct ScreenKept {
        int width = Engine::Screen::Width(), height = Engine::Screen::Height();
        ~ScreenKept() { Engine::Screen::SetSize(width, height); }
    } kept;
    EnterLobby();
    RunUntil([] { return false; }, 30);
    const Engine::Scene bar = Scenes().GetSceneByName(LobbyNavigationScene::Name);
    Engine::GameObject* tooltip = nullptr;
    for (const Engine::Ref<Engine::GameObject>& root : bar.GetRootGameObjects())
        if (!tooltip) tooltip = FindIn(root->GetTransform(), LobbyNavigationScene::LockedTooltipName);
    ASSERT_TRUE(tooltip);
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1080, 1920}, {720, 1280}, {1080, 2400}, {1200, 1600}, {513, 912}}) {
        SCOPED_TRACE(fmt::format("{}x{}", w, h));
        Engine::Screen::SetSize(w, h);
        RunUntil([] { return false; }, 3);
        ASSERT_TRUE(eye.TapText("LVL 18"));
        RunUntil([] { return false; }, 5);
        ASSERT_TRUE(eye.Shows("Complete  LVL 18"));
        const std::optional<Engine::Rect> drawn = eye.DrawnArea(*tooltip);
        ASSERT_TRUE(drawn);
        EXPECT_GE(drawn->xMin(), 0.0f);
        EXPECT_GE(drawn->yMin(), 0.0f);
        EXPECT_LE(drawn->xMax(), static_cast<float>(w)) << "the tooltip runs off the right edge";
        EXPECT_LE(drawn->yMax(), static_cast<float>(h));
        Engine::Vector2 at;
        EXPECT_TRUE(eye.FindTextControl("Play", at));
        Engine::GameObject* play = InLobby(LobbyScene::PlayButtonName);
        ASSERT_TRUE(play);
        const std::optional<Engine::Rect> button = eye.DrawnArea(*play);
        ASSERT_TRUE(button);
        EXPECT_FALSE(drawn->Overlaps(*button)) << "the tooltip covers Play";
        RunUntil([&] { return !eye.Shows("Complete  LVL 18"); }, 300);
    }
}

// The lobby's controls drawn on canvases above the shop and the league (the feature column,
// Settings, No Ads): while either screen is shown none of them is drawn, and a tap where each
// was drawn opens nothing; back on Home they are drawn and usable again.
TEST_F(LobbyNavigationTest, NoLobbyControlIsDrawnOrPressableOverTheShopOrTheLeague) {
    UnlockLeagues();
    App<GameConfigurationProvider>()->Editable()->NoAdsUnlockLevel = 0;
    App<GameConfigurationProvider>()->Editable()->WinnersWheelUnlockLevel = 0;
    App<GameConfigurationProvider>()->Editable()->DailyChallengeUnlockLevel = 0;
    // The race offered, as after the start-up: its button is on screen.
    App<GameConfigurationProvider>()->Editable()->RaceUnlockLevel = 0;
    App<LiveOpsReadyState>()->SetValue(true);
    App<ShopState>()->SetValue(std::make_shared<SolVendar::LiveOpsSdk::Shop>());
    // A joined streak: its button is on screen.
    auto profile = App<PlayerProfile>();
    const int streakUnlock = App<GameConfigurationProvider>()->Configuration()->StreakUnlockLevel;
    if (profile->CurrentLevel() < streakUnlock) profile->SetCurrentLevel(streakUnlock);
    InstallRunningStreak(*profile, *App<StreaksConfigurationProvider>(), StreakEvent("joined", "Win streak", {3, 5, 10}), 0);
    EnterLobby();
    RunUntil([] { return false; }, 30);
    const std::vector<std::string> controls{"Quests", "Daily", "Streak", "Race", "Wheel", "Settings", "No Ads"};
    std::vector<Engine::Vector2> places;
    for (const std::string& text : controls) {
        const auto drawn = eye.TextsReading(text);
        ASSERT_EQ(drawn.size(), 1u) << text << " is not drawn in the lobby";
        places.push_back({drawn[0].rect.x + drawn[0].rect.width / 2, drawn[0].rect.y + drawn[0].rect.height / 2});
    }
    for (const char* tab : {"Shop", "Leaderboard"}) {
        TapTab(tab);
        ASSERT_TRUE(std::string(tab) == "Shop" ? App<ShopActiveState>()->Value() : eye.Shows("Bronze")) << tab;
        const LobbyNavigation selected = Tab();
        TakeTrace();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            EXPECT_FALSE(eye.Shows(controls[i])) << controls[i] << " is drawn over " << tab;
            eye.Tap(places[i]);
            RunUntil([] { return false; }, 20);
            EXPECT_TRUE(TakeTrace().empty()) << "a tap where " << controls[i] << " was drawn did something over " << tab;
            EXPECT_EQ(Tab(), selected);
        }
    }
    TapTab("Home");
    for (const std::string& text : controls) EXPECT_TRUE(eye.Shows(text)) << text << " is not drawn again on Home";
    ExpectScreenIsUsable();
}

// Home selected: pressed again, nothing. Shop: its two screen events and Store_Open "Lobby",
// the shop on, the block released. Leaderboard: the league scene loaded before the shop goes
// off. Home: the league unloaded before the shop flag clears, "Lobby" the active scene again.
TEST_F(LobbyNavigationTest, TheTabsSwitchBetweenTheMapTheShopAndTheLeague) {
    UnlockLeagues();
    App<ShopState>()->SetValue(std::make_shared<SolVendar::LiveOpsSdk::Shop>());
    EnterLobby();
    RunUntil([] { return false; }, 30);
    analytics.Take();
    TakeTrace();

    TapTab("Home");
    EXPECT_TRUE(Events().empty()) << "the selected tab sends nothing";
    EXPECT_TRUE(TakeTrace().empty());
    EXPECT_EQ(Tab(), LobbyNavigation::Home);

    TapTab("Shop");
    EXPECT_EQ(Tab(), LobbyNavigation::Shop);
    EXPECT_TRUE(App<ShopActiveState>()->Value());
    EXPECT_FALSE(Blocked());
    const std::vector<std::string> shop = Events();
    ASSERT_EQ(shop.size(), 3u) << ::testing::PrintToString(shop);
    EXPECT_EQ(shop[0], "Screen_Interaction screen_element=Shop game=Journey screen=Lobby {}");
    EXPECT_EQ(shop[1], "Screen_Shown game=Journey screen=Shop {source=Lobby}");
    EXPECT_EQ(shop[2].rfind("Store_Open product_id= game=Journey screen=Shop {source=Lobby,", 0), 0u) << shop[2];
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"shop on"}));
    EXPECT_TRUE(Button(LobbyNavigation::Shop)->Active()->ActiveSelf());
    EXPECT_FALSE(Button(LobbyNavigation::Home)->Active()->ActiveSelf());

    TapTab("Leaderboard");
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"+Activity_Leaderboard", "shop off"}));
    EXPECT_TRUE(eye.Shows("Bronze"));
    EXPECT_FALSE(Blocked());
    const std::vector<std::string> league = Events();
    ASSERT_EQ(league.size(), 2u) << ::testing::PrintToString(league);
    EXPECT_EQ(league[0], "Screen_Interaction screen_element=Leaderboard game=Journey screen=Shop {}");
    EXPECT_EQ(league[1], "Screen_Shown game=Journey screen=Leaderboard {source=Shop}");

    TapTab("Leaderboard");
    EXPECT_TRUE(Events().empty()) << "the selected tab sends nothing";
    EXPECT_TRUE(TakeTrace().empty());

    // The shop opened over the league by another way (a play-on short of coins, say).
    App<ShopActiveState>()->SetValue(true);
    TakeTrace();
    TapTab("Home");
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"-Activity_Leaderboard", "shop off"}));
    EXPECT_EQ(Scenes().GetActiveScene().Name(), "Lobby");
    EXPECT_FALSE(Blocked());
    const std::vector<std::string> home = Events();
    ASSERT_EQ(home.size(), 2u) << ::testing::PrintToString(home);
    EXPECT_EQ(home[0], "Screen_Interaction screen_element=Home game=Journey screen=League {}");
    EXPECT_EQ(home[1], "Screen_Shown game=Journey screen=Home {source=League}");
    EXPECT_TRUE(eye.Shows("Play"));
}

// With the lives popup open the Shop press is recorded and reported, but no block is taken
// and the shop stays shut; the tab stays Shop.
TEST_F(LobbyNavigationTest, ShopWhileTheLivesPopupIsOpenOnlyRecordsTheTab) {
    EnterLobby();
    App<BehaviorTree::Engine::Assets::ILoadSceneAsAssetCommand>()->Execute(LivesPopupSceneName);
    ASSERT_TRUE(RunUntil([&] { return Loaded(LivesPopupSceneName); }, 50));
    analytics.Take();
    TakeTrace();
    Click(LobbyNavigation::Shop);
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(Tab(), LobbyNavigation::Shop);
    EXPECT_FALSE(App<ShopActiveState>()->Value());
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(TakeTrace().empty());
    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), 2u) << ::testing::PrintToString(events);
    EXPECT_EQ(events[0], "Screen_Interaction screen_element=Shop game=Journey screen=Lobby {}");
}

// A press while the entry still blocks the navigation: the tab and its events, no transition.
TEST_F(LobbyNavigationTest, APressDuringTheEntryIsRecordedWithoutATransition) {
    bool pressed = false;
    EnterLobby([&] {
        if (pressed || !Loaded("LobbyNavigation") || !Loaded("Lobby") || !Button(LobbyNavigation::Shop)) return;
        if (!Blocked()) return;
        Click(LobbyNavigation::Shop);
        pressed = true;
    });
    ASSERT_TRUE(pressed);
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(Tab(), LobbyNavigation::Shop);
    EXPECT_FALSE(App<ShopActiveState>()->Value());
    for (const std::string& line : Events()) EXPECT_EQ(line.rfind("Store_Open", 0), std::string::npos) << line;
}

// The shop laid out from a catalogue as the start-up leaves it (fetched by the client, so the
// store stand-in prices it in USD): the Shop tab shows its real cards, each count with its
// price, the bundle by its name; "Close" hides it and selects Home again.
TEST_F(LobbyNavigationTest, TheShopTabShowsTheCatalogueAndCloseReturnsToTheMap) {
    using ShopFixtures::Item;
    auto catalogue = ShopFixtures::Catalogue({{"coins", {Item("coins_s", {"coins"}, 0.99f), Item("coins_m", {"coins"}, 4.99f)}},
                                              {"bundles", {Item("starter", {"coins", "powerup_move"}, 2.99f)}},
                                              {"noads", {Item("no_ads", {"noads"}, 3.49f)}}});
    auto& coins = catalogue->Sections["coins"].Items;
    coins[0].ItemProduct.ItemContent[0].Quantity = 500;
    coins[1].ItemProduct.ItemContent[0].Quantity = 1200;
    catalogue->Sections["bundles"].Items[0].ItemProduct.DisplayNameKey = "STARTER_pack";
    std::dynamic_pointer_cast<SolVendar::LiveOpsSdk::ScriptedLiveOps>(App<SolVendar::LiveOpsSdk::LiveOps>())->CatalogShop = catalogue;
    Engine::Task<> fetched = App<LiveOpsInApps>()->FetchCatalog();
    ASSERT_TRUE(RunUntil([&] { return fetched.IsCompleted(); }, 50));
    App<ShopState>()->SetValue(App<LiveOpsInApps>()->ShopResult().Shop);
    App<BehaviorTree::Engine::Assets::ILoadSceneAsAssetCommand>()->Execute(BootstrapScenes::Shop);
    EnterLobby();
    ASSERT_TRUE(Loaded(BootstrapScenes::Shop));
    RunUntil([] { return false; }, 30);
    EXPECT_FALSE(eye.Shows("USD 0.99")) << "the shop is hidden until its tab is chosen";
    TapTab("Shop");
    for (const char* text : {"Shop", "Close", "500", "USD 0.99", "1200", "USD 4.99", "Starter Pack", "USD 2.99", "USD 3.49"})
        EXPECT_TRUE(eye.Shows(text)) << text;
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText("Close"));
    RunUntil([] { return false; }, 30);
    EXPECT_FALSE(App<ShopActiveState>()->Value());
    EXPECT_EQ(Tab(), LobbyNavigation::Home);
    EXPECT_FALSE(eye.Shows("USD 0.99"));
    EXPECT_TRUE(eye.Shows("Play"));
}

// The shop scene is kept while the lobby goes and a level is played.
TEST_F(LobbyNavigationTest, TheShopSceneOutlivesTheLobby) {
    EnterLobby();
    App<BehaviorTree::Engine::Assets::ILoadSceneAsAssetCommand>()->Execute(BootstrapScenes::Shop);
    ASSERT_TRUE(RunUntil([&] { return Loaded(BootstrapScenes::Shop); }, 50));
    PlayFromLobby();
    EXPECT_TRUE(Loaded(BootstrapScenes::Shop));
}

} // namespace
} // namespace Client::Runtime::Testing
