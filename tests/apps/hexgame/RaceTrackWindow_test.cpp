/*
 * Sets up a race already under way, with four bots and the player at five different progress
 * values, and checks from the draw commands that the track spreads their level counters in order
 * of progress. The race data is completed first, then one profile and one configuration provider
 * are shared by the container bindings and the race service, and after that the scene is loaded
 * and stepped. The screenshot has to succeed, but the checks read text positions, not pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/Race/RaceScene.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;

// "Race" in a real window on a running first-time stage of the built-in race (five levels),
// the racers shown where they stand: each car's level counter drawn higher the further it is.
TEST(HexgameWindow, TheRaceTrackShowsTheCarsAtTheirPlaces) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(540, 960);
    ASSERT_TRUE(run.ok);
    Engine::DiContainer& app = run.runtime.ApplicationContext();
    auto profile = std::make_shared<PlayerProfile>("Hexplorer");
    auto race = std::make_shared<RaceData>();
    race->Unlocked = true;
    race->EventStarted = true;
    // The event and the stage below both start at the engine clock's present time, and the stage
    // lasts 86400 seconds, so it cannot run out while the frames are stepped.
    race->EventStartTime = Engine::Clock::Get().UtcNow();
    race->StageStarted = true;
    // The five values are all different, 0 to 4, so that no two racers share a counter; a repeated
    // value would leave one of the texts looked for below missing.
    const int progress[] = {1, 3, 2, 0, 4}; // by racer key; key 2 is the player
    OrderedMap<int, std::shared_ptr<RacerData>> racers;
    for (int key = 0; key < 5; ++key) {
        auto racer = std::make_shared<RacerData>();
        // Previous and current are set equal so that no racer has progress still to be shown as a
        // move.
        racer->CurrentRacePosition = racer->PreviousRacePosition = progress[key];
        racer->IsPlayer = key == RaceService::PlayerKey;
        // The player has no bot model: the name expected for key 2 is the profile's "Hexplorer",
        // while the bots are "Bot 0", "Bot 1", "Bot 3" and "Bot 4".
        if (!racer->IsPlayer) {
            racer->BotSaveModel = std::make_shared<BotSaveModel>();
            racer->BotSaveModel->Id = std::to_string(key);
            racer->BotSaveModel->Name = "Bot " + std::to_string(key);
        }
        racers.Set(key, racer);
    }
    race->CurrentRaceStage = std::make_shared<RaceStage>(Engine::Clock::Get().UtcNow(), 86400, 10, RewardsMap{{"coins", 50}}, racers, 10);
    profile->RaceData = race;
    auto provider = std::make_shared<RaceConfigurationProvider>(profile, std::make_shared<LiveOpsReadyState>(true), [] { return 0; },
                                                                run.dataFolder.path);
    app.Bind<PlayerProfile>().FromInstance(profile);
    app.Bind<RaceConfigurationProvider>().FromInstance(provider);
    RaceService::Collaborators with;
    with.profile = profile;
    with.configuration = provider;
    with.folder = run.dataFolder.path;
    // The collaborators are moved into the service, so they must be filled in completely before
    // this line and not read after it.
    app.Bind<RaceService>().FromInstance(std::make_shared<RaceService>(std::move(with)));
    run.runtime.Scenes().Registry().Register(RaceScene::Name, RaceScene::Build);
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    camera.AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    run.runtime.Scenes().LoadSceneAsync(RaceScene::Name, Engine::LoadSceneMode::Additive);
    run.driver.Step(30);

    const auto image = run.Shoot("race_track.png");
    ASSERT_TRUE(image);
    // The goal text follows from the start level and the stage's length: 10 + 5 = 15.
    for (const char* text : {"Hexplorer", "Bot 0", "Bot 4", "Reach level 15", RaceScene::PlayText}) EXPECT_NE(run.DrawnText(text), nullptr) << text;
    // The counters read StartLevel + progress: 10 (key 3) lowest, 14 (key 4) highest.
    float last = -1e9f;
    for (const char* counter : {"10", "11", "12", "13", "14"}) {
        const Engine::DrawCommand* drawn = run.DrawnText(counter);
        ASSERT_NE(drawn, nullptr) << counter;
        // Compares neighbours in progress; the first counter meets the starting value -1e9 and so
        // passes.
        EXPECT_NE(drawn->Bounds().y, last) << counter;
        if (std::string(counter) != "10") {
            // The distance counts in either direction; the order is checked after the loop.
            EXPECT_GT(std::abs(drawn->Bounds().y - run.DrawnText("10")->Bounds().y), 20.0f) << counter << " stands above the start";
        }
        last = drawn->Bounds().y;
    }
    const float y10 = run.DrawnText("10")->Bounds().y;
    const float y12 = run.DrawnText("12")->Bounds().y;
    const float y14 = run.DrawnText("14")->Bounds().y;
    // Accepts a track running up or down the screen, as long as 12 lies strictly between 10 and
    // 14: heights 100, 300, 500 pass and so do 500, 300, 100, but 100, 500, 300 fail.
    EXPECT_TRUE((y10 < y12 && y12 < y14) || (y10 > y12 && y12 > y14)) << "in order of progress: " << y10 << " " << y12 << " " << y14;
}

} // namespace
} // namespace Hexgame
