#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Net/WebClient.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"
#include "game/Sources/Runtime/Activities/Shop/InitShopBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shop/ShopActiveRunner.h"
#include "game/Sources/Runtime/Activities/Shop/ShopPanelSizeBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shop/ShopScene.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "packages/behaviortree-engine/Assets/SceneAsAssetCommands.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/game/Sources/Runtime/Activities/Shop/ShopFixtures.h"

namespace Client::Runtime::Testing {
namespace {

using namespace ShopFixtures;

// The game's "Activity_Shop" in the game's application context, loaded as the start-up's
// preload leaves it, over the scripted live-operations client, whose catalogue the activation
// fetches; the lobby and a level by their builders where a test enters them.
struct ShopScreenTest : GameFieldRunTest {
    std::shared_ptr<SolVendar::LiveOpsSdk::ScriptedLiveOps> liveOps;

    ShopScreenTest() : ShopScreenTest(std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>()) {}
    explicit ShopScreenTest(std::shared_ptr<SolVendar::LiveOpsSdk::ScriptedLiveOps> client)
        : GameFieldRunTest({}, client), liveOps(std::move(client)) {
        liveOps->CatalogShop = Catalogue({{"coins", {Item("coins_s", {"coins"}), Item("coins_m", {"coins"})}},
                                          {"powerups", {Item("move_3", {"powerup_move"})}}});
        lostWrites = App<ConnectionLostState>()->Changed.Connect([this] { ++connectionLostWrites; });
    }

    void LoadShop() {
        if (!Loaded(ShopScene::Name)) App<BehaviorTree::Engine::Assets::ILoadSceneAsAssetCommand>()->Execute(ShopScene::Name);
        ASSERT_TRUE(RunUntil([&] { return Loaded(ShopScene::Name); }, 50)) << "the shop scene never loaded";
        RunUntil([] { return false; }, 3);
    }
    Engine::GameObject* InShop(const std::string& name) {
        const Engine::Scene scene = Scenes().GetSceneByName(ShopScene::Name);
        if (!scene.IsLoaded()) return nullptr;
        for (const Engine::Ref<Engine::GameObject>& at : scene.GetRootGameObjects())
            if (Engine::GameObject* found = FindIn(at->GetTransform(), name)) return found;
        return nullptr;
    }
    template <typename T>
    T& ShopComponent() {
        const Engine::Scene scene = Scenes().GetSceneByName(ShopScene::Name);
        for (const Engine::Ref<Engine::GameObject>& at : scene.GetRootGameObjects())
            if (auto found = at->GetComponentInChildren<T>(true)) return *found;
        throw Engine::InvalidOperationError("the shop has no such component");
    }
    bool ScreenShown() {
        Engine::GameObject* screen = InShop(ShopScene::ScreenName);
        return screen && screen->ActiveInHierarchy();
    }
    // The cards laid out in the coins and power-ups groups.
    int Cards() {
        int count = 0;
        for (const char* group : {ShopScene::CoinsName, ShopScene::PowerupsName})
            if (Engine::GameObject* at = InShop(group)) count += at->GetTransform().ChildCount();
        return count;
    }
    int Fetches() const {
        const auto names = liveOps->CallNames();
        return static_cast<int>(std::count(names.begin(), names.end(), "LoadShopAsync"));
    }
    // Frames until `done`, each followed by a millisecond of real time for the init-call
    // cache's worker and the loopback site, however loaded the machine; at most ten seconds.
    bool Eventually(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The shop switched on (or off) and frames until its activation tree has ended, with no
    // request open and 20 frames since.
    void Activate(bool active) {
        App<ShopActiveState>()->SetValue(active);
        auto& runner = ShopComponent<ShopActiveRunner>();
        Engine::WebClient& web = Game().Local<Engine::WebClient>();
        int quiet = 0;
        EXPECT_TRUE(Eventually([&] {
            const bool idle = runner.Status() != BehaviorTree::NodeStatus::Running && web.OpenCount() == 0;
            return (quiet = idle ? quiet + 1 : 0) > 20;
        })) << "the shop's activation never ended";
    }
    Engine::RectTransform& Panel() { return dynamic_cast<Engine::RectTransform&>(InShop(ShopScene::GroupsViewName)->GetTransform()); }
    std::string ActiveScene() { return Scenes().GetActiveScene().Name(); }
    void Offline() { site.Default("HEAD", "/", Fakes::Answer::Reply(500, "")); }
    void Online() { site.Default("HEAD", "/", Fakes::Answer::Reply(200, "")); }

    int connectionLostWrites = 0;
    Engine::Connection lostWrites;
};

// Without a preloaded catalogue the first activation online fetches it, shows the screen and
// fills it; reopening shows the same cards without a fetch, and neither a purchase's refetch
// nor a catalogue lost and fetched again lays a second set out.
TEST_F(ShopScreenTest, WithoutACatalogueTheFirstActivationOnlineFetchesAndFillsOnce) {
    LoadShop();
    EXPECT_EQ(Cards(), 0);
    EXPECT_FALSE(ScreenShown());
    Activate(true);
    EXPECT_TRUE(ScreenShown());
    EXPECT_EQ(ActiveScene(), ShopScene::Name);
    EXPECT_EQ(Fetches(), 1);
    EXPECT_TRUE(App<ShopState>()->Value());
    EXPECT_EQ(Cards(), 3);

    Activate(false);
    EXPECT_FALSE(ScreenShown());
    Activate(true);
    EXPECT_TRUE(ScreenShown());
    EXPECT_EQ(Fetches(), 1) << "a catalogue at hand is not fetched again";

    // A purchase's refetch writes a new catalogue; a lost one is fetched at the next opening.
    App<ShopState>()->SetValue(Catalogue({{"coins", {Item("coins_l", {"coins"})}}}));
    Activate(false);
    Activate(true);
    App<ShopState>()->SetValue(nullptr);
    Activate(false);
    Activate(true);
    EXPECT_EQ(Fetches(), 2);
    EXPECT_EQ(Cards(), 3) << "the cards of the first catalogue stay, no second set";
    EXPECT_EQ(connectionLostWrites, 0);
}

// Offline the screen opens empty without a fetch and without the connection-lost popup; the
// next opening online fills it.
TEST_F(ShopScreenTest, OfflineTheScreenOpensEmptyAndALaterActivationFillsIt) {
    LoadShop();
    Offline();
    Activate(true);
    ASSERT_TRUE(RunUntil([&] { return ScreenShown(); }, 200));
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(Fetches(), 0);
    EXPECT_EQ(Cards(), 0);
    EXPECT_FALSE(App<ShopState>()->Value());
    EXPECT_EQ(connectionLostWrites, 0);

    Online();
    Activate(false);
    Activate(true);
    ASSERT_TRUE(RunUntil([&] { return Cards() == 3; }, 200));
    EXPECT_EQ(Fetches(), 1);
    EXPECT_TRUE(ScreenShown());
}

// A close while the first fetch is still out stops that activation before its fill; the
// catalogue it brought is laid out at the next opening.
TEST_F(ShopScreenTest, ACatalogueFetchedByAnActivationCutShortIsLaidOutAtTheNextOne) {
    liveOps->CatalogAnswer.after = std::chrono::milliseconds(500);
    LoadShop();
    App<ShopActiveState>()->SetValue(true);
    ASSERT_TRUE(Eventually([&] { return Fetches() == 1; }));
    App<ShopActiveState>()->SetValue(false);
    ASSERT_TRUE(Eventually([&] { return App<ShopState>()->Value() != nullptr; }));
    EXPECT_EQ(Cards(), 0);
    Activate(true);
    EXPECT_EQ(Cards(), 3);
    EXPECT_EQ(Fetches(), 1);
}

// A preloaded catalogue is laid out when the scene starts; an activation only shows it.
TEST_F(ShopScreenTest, APreloadedCatalogueIsLaidOutAtTheStartAndNotFetchedAgain) {
    App<ShopState>()->SetValue(liveOps->CatalogShop);
    LoadShop();
    EXPECT_EQ(Cards(), 3);
    EXPECT_TRUE(ShopComponent<InitShopBehaviorTree>().Filled());
    Activate(true);
    EXPECT_TRUE(ScreenShown());
    EXPECT_EQ(Fetches(), 0);
    EXPECT_EQ(Cards(), 3);
}

// In the lobby the panel leaves the navigation bar its room; "Close" selects Home, reports
// the lobby shown from the shop and makes "Lobby" the active scene.
TEST_F(ShopScreenTest, InTheLobbyThePanelMakesRoomForTheBarAndCloseGoesHome) {
    App<ShopState>()->SetValue(liveOps->CatalogShop);
    EnterLobby();
    LoadShop();
    const auto& size = ShopComponent<ShopPanelSizeBehaviorTree>();
    ASSERT_TRUE(eye.TapText("Shop"));
    ASSERT_TRUE(RunUntil([&] { return ScreenShown(); }, 100));
    RunUntil([] { return false; }, 100); // the map's fade under the shop
    const Engine::Vector2 captured = size.CapturedSize();
    const Engine::Vector2 position = size.CapturedPosition();
    EXPECT_FLOAT_EQ(Panel().SizeDelta().x, captured.x);
    EXPECT_FLOAT_EQ(Panel().SizeDelta().y, captured.y - 180);
    EXPECT_FLOAT_EQ(Panel().AnchoredPosition().x, position.x);
    EXPECT_FLOAT_EQ(Panel().AnchoredPosition().y, position.y + 90);

    analytics.Take();
    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return !ScreenShown(); }, 100));
    RunUntil([] { return false; }, 5);
    EXPECT_FALSE(App<ShopActiveState>()->Value());
    EXPECT_EQ(Dispatcher<SelectedLobbyNavigationState>()->Value(), LobbyNavigation::Home);
    EXPECT_EQ(ActiveScene(), "Lobby");
    const auto shown = analytics.Named("Screen_Shown");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Screen_Shown game=Journey screen=Lobby {source=Shop}"), shown.end())
        << ::testing::PrintToString(shown);
}

// Over a level the coins counter opens the shop drawn above the level, with its three reports
// in order; the panel keeps its captured geometry and shows "Close", which returns to the level.
TEST_F(ShopScreenTest, OverALevelTheCoinsCounterOpensTheShopAndCloseReturnsToTheLevel) {
    App<ShopState>()->SetValue(liveOps->CatalogShop);
    PlayLevelOne(JourneyLevel(1));
    LoadShop();
    Engine::GameObject* counter = nullptr;
    for (const Engine::Ref<Engine::GameObject>& at : root->GetScene().GetRootGameObjects())
        if (!counter) counter = FindIn(at->GetTransform(), "SoftCurrency");
    ASSERT_NE(counter, nullptr);
    analytics.Take();
    ASSERT_TRUE(eye.TapObject(*counter));
    ASSERT_TRUE(RunUntil([&] { return ScreenShown(); }, 100));
    RunUntil([] { return false; }, 5);
    const auto opened = analytics.Take();
    ASSERT_GE(opened.size(), 3u) << ::testing::PrintToString(opened);
    EXPECT_EQ(opened[0], "Screen_Shown game=Journey screen=Shop {source=Game_Screen}");
    EXPECT_EQ(opened[1].rfind("Store_Open ", 0), 0u) << opened[1];
    EXPECT_EQ(opened[2].rfind("Screen_Interaction ", 0), 0u) << opened[2];
    EXPECT_NE(opened[2].find("screen=Game_Screen"), std::string::npos) << opened[2];

    const auto& size = ShopComponent<ShopPanelSizeBehaviorTree>();
    EXPECT_FLOAT_EQ(Panel().SizeDelta().y, size.CapturedSize().y);
    EXPECT_FLOAT_EQ(Panel().AnchoredPosition().y, size.CapturedPosition().y);
    EXPECT_TRUE(InShop(ShopScene::CloseButtonName)->ActiveInHierarchy());
    EXPECT_TRUE(eye.Shows("Close"));
    ExpectScreenIsUsable();

    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return !ScreenShown(); }, 100));
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(ActiveScene(), "Activity_Main");
    const auto closed = analytics.Named("Screen_Shown");
    EXPECT_EQ(closed.back(), "Screen_Shown game=Journey screen=Game_Screen {source=Shop}");
}

} // namespace
} // namespace Client::Runtime::Testing
