/*
 * Builds the rows of a league table and opens the league screen over them in a test window. A test
 * can alter the rows from LeagueTable before it hands them to OpenLeague, which binds them, the
 * profile and the configuration in the run's application container and then loads the scene.
 * Neither function steps the driver, so the caller does that before it looks at a frame.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardScene.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeaderboardLeagueTrophyCollection.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "tests/support/WindowRun.h"

namespace Hexgame::Testing {

// A table of 15 rows, place 15 first, each scoring 10 x (16 - place); the player's row at
// `playerPlace`, the bots named "Rival <place>".
inline Client::Runtime::LeagueRows LeagueTable(int playerPlace) {
    using namespace Client::Runtime;
    LeagueRows rows;
    for (int place = 15; place >= 1; --place) {
        // A playerPlace outside 1 to 15 matches no row, and the table then holds fifteen bots.
        const bool me = place == playerPlace;
        // The player's row carries a null bot, so code that walks the rows tests the model before
        // reading its name.
        auto bot = me ? nullptr
                      : std::make_shared<BotSaveModel>(
                            BotSaveModel{std::to_string(place), "Rival " + std::to_string(place), "", "a", 1, 0.5f});
        // Place 15 scores 10, place 6 scores 100 and place 1 scores 150.
        rows.push_back(std::make_shared<LeagueLeaderboardPlayerModel>(place, 10 * (16 - place), me, bot));
    }
    return rows;
}

// The league screen loaded in the window over this profile, configuration and table, with the
// built-in avatars and trophies and a camera over the background.
inline void OpenLeague(WindowRun& run, const std::shared_ptr<Client::Runtime::PlayerProfile>& profile,
                       const std::shared_ptr<Client::Runtime::LeaguesConfiguration>& leagues, Client::Runtime::LeagueRows rows) {
    using namespace Client::Runtime;
    Engine::DiContainer& app = run.runtime.ApplicationContext();
    app.Bind<PlayerProfile>().FromInstance(profile);
    // The lambda holds its own shared pointer, so the configuration lives at least as long as the
    // lambda does.
    app.Bind<LeaguesConfigurationProvider>().FromInstance(
        std::make_shared<LeaguesConfigurationProvider>(profile, run.dataFolder.path, [leagues] { return leagues; }));
    app.Bind<LeaderboardSave>().FromInstance(std::make_shared<LeaderboardSave>(std::move(rows)));
    app.Bind<AvatarsCollection>().FromInstance(AvatarsCollection::BuiltIn());
    app.Bind<LeaderboardLeagueTrophyCollection>().FromInstance(LeaderboardLeagueTrophyCollection::BuiltIn());
    // The load below finds the scene by this name, so the registration comes first.
    run.runtime.Scenes().Registry().Register(LeaderboardScene::Name, LeaderboardScene::Build);
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    camera.AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    run.runtime.Scenes().LoadSceneAsync(LeaderboardScene::Name, Engine::LoadSceneMode::Additive);
}

} // namespace Hexgame::Testing
