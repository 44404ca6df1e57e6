/*
 * Draws the lobby navigation bar in a real window and checks its texts and one medal colour. The
 * player profile, league data and navigation states go into the application container first, then
 * a small "Lobby" scene is loaded, then the navigation scene on top of it. Raising a state held in
 * the "Lobby" container starts the entry effects. The checks then combine the draw list, which
 * tells where a text lies, with the captured picture, which tells what colour is there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Di/Installer.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationScene.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;

// The lobby's per-load states, as "Lobby" binds them for its navigation bar.
class LobbyStatesInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override {
        // The test later resolves this same binding from the "Lobby" scene's container and sets it
        // to true, so it has to be bound there and not in the application container.
        container.Bind<ShowLobbyNavigationEffectsState>().AsSingle();
        container.Bind<LobbyNavigationBlockState>().AsSingle();
    }
};

// The navigation bar in a real window for a player first in the league: after the entry's
// effects the Leaderboard tab carries the gold medal and the first-place tooltip.
TEST(HexgameWindow, TheLeaderboardTabShowsThePlayersMedal) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(540, 960);
    ASSERT_TRUE(run.ok);
    Engine::DiContainer& app = run.runtime.ApplicationContext();
    auto profile = std::make_shared<PlayerProfile>("Hexplorer");
    profile->LeagueSetId = "main";
    profile->SetLeagueId(std::string("silver"));
    // Starting now with a duration of 7 * 24 * 3600 = 604800 seconds, the league is still running
    // while the test draws.
    profile->SetLeagueStartDate(Engine::DateTime::UtcNow());
    profile->SetLeagueScore(90);
    auto leagues = std::make_shared<LeaguesConfiguration>();
    leagues->Version = LeaguesConfiguration::AcceptedVersion;
    LeaguesSetConfiguration set;
    for (const char* id : {"bronze", "silver", "gold"}) {
        LeagueLeaderboardConfiguration league;
        league.LeagueId = id;
        league.LeagueSize = 30;
        league.LeagueTopPlaces = 10;
        league.LeagueBottomPlaces = 5;
        league.LeagueTimeDuration = 7 * 24 * 3600;
        set.Leagues.push_back(league);
    }
    // The key must equal the profile's LeagueSetId, and one of the set's leagues must carry the
    // profile's league id, "silver".
    leagues->LeaguesSet.Set("main", set);
    app.Bind<PlayerProfile>().FromInstance(profile);
    // The lambda captures the shared pointer by value, so the configuration lives as long as the
    // provider can ask for it.
    app.Bind<LeaguesConfigurationProvider>().FromInstance(
        std::make_shared<LeaguesConfigurationProvider>(profile, run.dataFolder.path, [leagues] { return leagues; }));
    // The first row repeats the 90 points set on the profile and beats the 60 of the second, so
    // the table and the profile agree on first place.
    app.Bind<LeaderboardSave>().FromInstance(std::make_shared<LeaderboardSave>(
        LeagueRows{std::make_shared<LeagueLeaderboardPlayerModel>(1, 90, true, nullptr),
                   std::make_shared<LeagueLeaderboardPlayerModel>(2, 60, false, nullptr)}));
    app.Bind<SelectedLobbyNavigationState>().FromInstance(std::make_shared<SelectedLobbyNavigationState>());
    app.Bind<ShopActiveState>().FromInstance(std::make_shared<ShopActiveState>());
    run.runtime.Scenes().Registry().Register("Lobby", [](Engine::SceneBuildContext& context) {
        context.AddInstaller(std::make_shared<LobbyStatesInstaller>());
    });
    run.runtime.Scenes().Registry().Register(LobbyNavigationScene::Name, LobbyNavigationScene::Build);
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    camera.AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    // Additive loading keeps "Lobby" loaded beside the navigation scene. The steps after each load
    // let it finish before the next one starts or the container is looked up.
    run.runtime.Scenes().LoadSceneAsync("Lobby", Engine::LoadSceneMode::Additive);
    run.driver.Step(3);
    run.runtime.Scenes().LoadSceneAsync(LobbyNavigationScene::Name, Engine::LoadSceneMode::Additive);
    run.driver.Step(3);
    const auto lobby = run.runtime.Scenes().GetSceneByName("Lobby").Container();
    ASSERT_TRUE(lobby);
    lobby->Resolve<ShowLobbyNavigationEffectsState>()->SetValue(true);
    run.driver.Step(200);

    const auto image = run.Shoot("leaderboard_tab.png");
    ASSERT_TRUE(image);
    for (const char* text : {"Home", "Shop", "1", "You've moved into the  1st place!"}) EXPECT_NE(run.DrawnText(text), nullptr) << text;
    // The medal's gold around its number.
    const Engine::DrawCommand* number = run.DrawnText("1");
    ASSERT_NE(number, nullptr);
    const Engine::Rect medal = number->Bounds();
    const Engine::Color32 gold = static_cast<Engine::Color32>(Look::Palette::Coin);
    bool seen = false;
    // Scans the number's rectangle and stops at the first match; a rectangle without area leaves
    // seen false and fails the test.
    for (int x = static_cast<int>(medal.x); x < static_cast<int>(medal.x + medal.width) && !seen; ++x)
        for (int y = static_cast<int>(medal.y); y < static_cast<int>(medal.y + medal.height) && !seen; ++y) {
            // The draw list counts y upwards and the picture's rows run downwards: with 960 rows,
            // y = 0 reads row 959.
            const Engine::Color32 at = image->At(x, image->height - 1 - y);
            // The three channel differences are summed: 10 off in each channel passes with 30, 11
            // in each fails with 33.
            seen = std::abs(at.r - gold.r) + std::abs(at.g - gold.g) + std::abs(at.b - gold.b) <= 30;
        }
    EXPECT_TRUE(seen) << "the medal is not drawn in gold";
}

} // namespace
} // namespace Hexgame
