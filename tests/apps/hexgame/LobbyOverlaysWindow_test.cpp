#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/PixelImage.h"
#include "engine/Render/SdlRenderer.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ThemeShape.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyScene.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDetection.h"
#include "game/Sources/Runtime/Activities/Shop/ShopScene.h"
#include "game/Sources/Runtime/Configuration/Features/LiveOpsReadyState.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeData.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/BackgroundStates.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "packages/behaviortree-engine/Assets/SceneAsAssetCommands.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/Shop/ShopFixtures.h"
#include "tests/game/Sources/Runtime/Activities/Streak/RunningStreak.h"
#include "tests/apps/hexgame/WindowAndEye.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using Hexgame::Testing::WindowAndEye;

using namespace Client::Runtime;
using Hexgame::Testing::ColourDistance;

// The game's lobby with its entry, drawn in a real window of 540 × 960; the pointer is the
// run's scripted one, so presses take the input phase and the event system's raycasts.
struct LobbyInAWindow : Client::Runtime::Testing::EndToEndTest {
    static constexpr int Width = 540, Height = 960;
    std::shared_ptr<Engine::SdlRenderer> window = Hexgame::Testing::WindowRun::Open(runtime, Width, Height);

    LobbyInAWindow() {
        if (!window) return;
        runtime.SetRenderer(std::make_shared<WindowAndEye>(window, renderer));
        runtime.SetInputSource(input);
    }
    void TestBody() override {}

    std::optional<Engine::PixelImage> Shoot(const std::string& name) {
        return Hexgame::Testing::WindowRun::Shoot(*window, name, [this] { Frame(); });
    }
    // Frames for `seconds` of the run's time.
    void Wait(float seconds) { RunUntil([] { return false; }, static_cast<int>(seconds * 100)); }
    // The map's swiping on and the chapter transition's fades over.
    bool Settled() {
        const auto swipeOn = [&] {
            const auto detection = Scenes().FindObjectOfType<SwipeDetection>(true);
            return detection && detection->GetGameObject().ActiveSelf();
        };
        if (!RunUntil(swipeOn)) return false;
        Wait(0.4f);
        return swipeOn();
    }
    Engine::GameObject& Island(int index) {
        auto islands = Scenes().FindObjectOfType<IslandsState>(true);
        if (!islands || !(*islands)[index]) throw Engine::InvalidOperationError("no island " + std::to_string(index));
        return *(*islands)[index];
    }
};

// The share of the pixels of `box` (frame pixels, y up) in `shot` within 12 of `colour`.
double ShareNear(const Engine::PixelImage& shot, const Engine::Rect& box, Engine::Color colour) {
    const Engine::Color32 want = static_cast<Engine::Color32>(colour);
    long near = 0, all = 0;
    for (int x = static_cast<int>(box.xMin()); x < static_cast<int>(box.xMax()); ++x) {
        for (int y = static_cast<int>(box.yMin()); y < static_cast<int>(box.yMax()); ++y) {
            if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
            ++all;
            near += ColourDistance(shot.At(x, shot.height - 1 - y), want) <= 12;
        }
    }
    return all ? static_cast<double>(near) / static_cast<double>(all) : 0.0;
}

// The shop opened over the lobby with the navigation bar's Shop tab, pressed where it is drawn:
// the shop's screen is on top, none of the lobby's controls (the feature column, Settings, No
// Ads, Play) is drawn after it, the lobby's Play colour is gone from where Play was, and a
// press where each control was drawn opens nothing and leaves the shop up.
TEST(HexgameWindow, NoLobbyControlIsDrawnOverTheShopOrOpensUnderIt) {
    HEX_REQUIRE_WINDOW();
    LobbyInAWindow run;
    ASSERT_TRUE(run.window);
    auto config = run.App<GameConfigurationProvider>()->Editable();
    config->NoAdsUnlockLevel = 0;
    config->WinnersWheelUnlockLevel = 0;
    config->RaceUnlockLevel = 0;
    config->DailyChallengeUnlockLevel = 0;
    run.App<LiveOpsReadyState>()->SetValue(true);
    auto profile = run.App<PlayerProfile>();
    // Today's daily level started: its button shows its progress, and "Play" is the lobby's.
    profile->DailyChallengeData()->UpdateDayStatus(Engine::DateTime::Today(), DailyChallengeDayStatus::Unlocked);
    if (profile->CurrentLevel() < config->StreakUnlockLevel) profile->SetCurrentLevel(config->StreakUnlockLevel);
    Client::Runtime::Testing::InstallRunningStreak(*profile, *run.App<StreaksConfigurationProvider>(),
                                                   Client::Runtime::Testing::StreakEvent("joined", "Win streak", {3, 5, 10}), 0);
    using Client::Runtime::Testing::ShopFixtures::Item;
    run.App<ShopState>()->SetValue(Client::Runtime::Testing::ShopFixtures::Catalogue(
        {{"coins", {Item("coins_s", {"coins"}, 0.99f), Item("coins_m", {"coins"}, 4.99f)}}}));
    run.App<BehaviorTree::Engine::Assets::ILoadSceneAsAssetCommand>()->Execute(BootstrapScenes::Shop);
    run.EnterLobby();
    ASSERT_TRUE(run.Loaded(ShopScene::Name));
    run.Wait(0.3f);

    const std::vector<std::string> controls{"Quests", "Daily", "Streak", "Race", "Wheel", "Settings", "No Ads", "Play"};
    std::vector<Engine::Vector2> places;
    for (const std::string& text : controls) {
        const auto drawn = run.eye.TextsReading(text);
        ASSERT_EQ(drawn.size(), 1u) << text << " is not drawn in the lobby" << run.eye.TextsDrawn();
        places.push_back(drawn[0].rect.center());
    }
    Engine::GameObject* play = run.InLobby(LobbyScene::PlayButtonName);
    ASSERT_TRUE(play);
    const std::optional<Engine::Rect> playBox = run.eye.DrawnArea(*play);
    ASSERT_TRUE(playBox);
    const Engine::PixelImage lobby = run.window->ReadLastFrame(run.runtime);
    ASSERT_GT(ShareNear(lobby, *playBox, LobbyScene::PlayButton), 0.3) << "Play is not on the screen before the shop";

    ASSERT_TRUE(run.eye.TapText("Shop"));
    run.Wait(0.3f);
    ASSERT_TRUE(run.App<ShopActiveState>()->Value());
    const std::optional<Engine::PixelImage> shot = run.Shoot("shop_over_lobby.png");
    ASSERT_TRUE(shot);
    for (const char* text : {"Close", "0.99", "4.99"}) EXPECT_TRUE(run.eye.Shows(text)) << text;

    // Where the shop's screen starts in the frame: every lobby control is either not drawn or
    // drawn before it, under its backdrop.
    std::optional<std::size_t> screenFrom;
    const auto& commands = run.eye.LastFrame().commands;
    for (std::size_t i = 0; i < commands.size() && !screenFrom; ++i) {
        for (const Engine::Transform* t = commands[i].object ? &commands[i].object->GetTransform() : nullptr; t; t = t->Parent()) {
            if (t->GetGameObject().Name() == ShopScene::ScreenName) {
                screenFrom = i;
                break;
            }
        }
    }
    ASSERT_TRUE(screenFrom) << "the shop's screen is not drawn";
    for (std::size_t i = *screenFrom; i < commands.size(); ++i) {
        const Engine::DrawCommand& c = commands[i];
        if (c.kind != Engine::DrawCommand::Kind::Text || c.color.a <= 0.0f) continue;
        for (const std::string& text : controls) EXPECT_NE(c.text, text) << text << " is drawn over the shop by " << c.source;
    }
    EXPECT_LT(ShareNear(*shot, *playBox, LobbyScene::PlayButton), 0.05) << "Play shows through the shop";

    // The shop's own Close may lie where a lobby control was (No Ads, at the top right).
    std::optional<Engine::Rect> close;
    for (const Engine::DrawCommand& c : commands) {
        if (c.kind == Engine::DrawCommand::Kind::Text && c.text == "Close" && c.object && c.object->GetTransform().Parent())
            close = run.eye.DrawnArea(c.object->GetTransform().Parent()->GetGameObject());
    }
    ASSERT_TRUE(close);
    run.TakeTrace();
    const std::vector<std::string> activities = run.LoadedActivities();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (close->Contains(places[i])) continue;
        run.eye.Tap(places[i]);
        run.Wait(0.2f);
        EXPECT_TRUE(run.TakeTrace().empty()) << "a press where " << controls[i] << " was drawn opened a scene over the shop";
        EXPECT_EQ(run.LoadedActivities(), activities) << "a press where " << controls[i] << " was drawn";
        EXPECT_TRUE(run.App<ShopActiveState>()->Value()) << "a press where " << controls[i] << " was drawn closed the shop";
        EXPECT_EQ(run.App<SelectedLobbyNavigationState>()->Value(), LobbyNavigation::Shop) << controls[i];
    }
}

// Browsing with the ">" arrow from the player's chapter to the next, locked one: its island is
// drawn on screen in the locked look, not in its own colours, while the player's island was
// drawn in its own colours and not dimmed.
TEST(HexgameWindow, ALockedChaptersIslandIsDrawnDimmed) {
    HEX_REQUIRE_WINDOW();
    LobbyInAWindow run;
    ASSERT_TRUE(run.window);
    run.App<PlayerProfile>()->SetCurrentLevel(3);
    run.EnterLobby();
    ASSERT_TRUE(run.Settled()) << "swiping never came on";

    const std::optional<Engine::PixelImage> current = run.Shoot("current_chapter.png");
    ASSERT_TRUE(current);
    const auto first = run.eye.DrawnBy(run.Island(0));
    ASSERT_FALSE(first.empty()) << "the player's island is not drawn";
    const Engine::Rect firstBox = first.front()->Bounds();
    const Engine::Color firstOwn = run.Island(0).GetComponent<ThemeShape>()->m_color;
    EXPECT_GT(ShareNear(*current, firstBox, firstOwn), 0.3) << "the player's island is not on screen in its own colour";
    EXPECT_LT(ShareNear(*current, firstBox, LobbyScene::LockedIsland), 0.01) << "the player's island is dimmed";

    ASSERT_TRUE(run.eye.TapText(">"));
    ASSERT_TRUE(run.Settled());
    const std::optional<Engine::PixelImage> locked = run.Shoot("locked_chapter.png");
    ASSERT_TRUE(locked);
    ASSERT_TRUE(run.eye.Shows("2. ???"));
    const auto second = run.eye.DrawnBy(run.Island(1));
    ASSERT_FALSE(second.empty()) << "the locked chapter's island is not drawn";
    const Engine::Rect secondBox = second.front()->Bounds();
    const Engine::Color secondOwn = run.Island(1).GetComponent<ThemeShape>()->m_color;
    ASSERT_GT(ColourDistance(static_cast<Engine::Color32>(secondOwn), static_cast<Engine::Color32>(LobbyScene::LockedIsland)), 40)
        << "the theme's island looks locked already";
    EXPECT_GT(ShareNear(*locked, secondBox, LobbyScene::LockedIsland), 0.3) << "the locked island is not drawn dimmed";
    EXPECT_LT(ShareNear(*locked, secondBox, secondOwn), 0.01) << "the locked island shows its own colour";
}

} // namespace
} // namespace Hexgame
