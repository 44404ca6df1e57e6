#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceLobbyButton.h"
#include "game/Sources/Runtime/Configuration/Features/LiveOpsReadyState.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;

// One button's race: its profile (the event's report already sent) and a provider serving an
// event of a day whose first-time stage runs 3 steps over an hour.
struct ButtonRace {
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Hexplorer");
    std::shared_ptr<RaceConfigurationProvider> provider;

    explicit ButtonRace(const std::filesystem::path& folder) {
        profile->RaceData = std::make_shared<RaceData>();
        profile->RaceData->EventStartAnalyticsSent = true;
        provider = std::make_shared<RaceConfigurationProvider>(profile, std::make_shared<LiveOpsReadyState>(true), [] { return 0; }, folder);
        RaceConfiguration configuration;
        configuration.EventId = "window";
        configuration.Duration = 86400;
        configuration.CooldownInterval = 3600;
        StageConfiguration stage;
        stage.ConfigRef = "ftue";
        stage.StageDuration = 3600;
        stage.WinCompleteLevels = 3;
        configuration.FtueStage = stage;
        configuration.RegularStages = std::vector<StageConfiguration>{stage};
        provider->SetRemoteConfiguration(std::make_shared<const RaceConfiguration>(configuration));
    }
    // A stage started 18 minutes ago: the player (key 2) on `steps` steps in `place`, the
    // winners in finishing order.
    void Stage(int steps, int place, std::vector<int> winners, bool finished) {
        RaceData& race = *profile->RaceData;
        const Engine::DateTime now = Engine::DateTime::UtcNow();
        race.EventStarted = true;
        race.EventStartTime = now.AddHours(-1);
        race.StageStarted = true;
        race.StageFinished = finished;
        OrderedMap<int, std::shared_ptr<RacerData>> racers;
        for (int key = 0; key < 5; ++key) {
            auto racer = std::make_shared<RacerData>();
            racer->IsPlayer = key == 2;
            if (racer->IsPlayer) {
                racer->CurrentRacePosition = steps;
                racer->MyPlace = place;
            }
            racers.Set(key, racer);
        }
        race.CurrentRaceStage = std::make_shared<RaceStage>(now.AddMinutes(-18), 3600, 10, RewardsMap{{"coins", 50}}, std::move(racers), 10);
        race.CurrentRaceStage->WinnersIds = std::move(winners);
    }
};

bool ColourNear(const Engine::PixelImage& image, Engine::Rect around, float margin, Engine::Color want) {
    const Engine::Color32 colour = static_cast<Engine::Color32>(want);
    for (int x = static_cast<int>(around.x - margin); x < static_cast<int>(around.x + around.width + margin); ++x)
        for (int y = static_cast<int>(around.y - margin); y < static_cast<int>(around.y + around.height + margin); ++y) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            if (Hexgame::Testing::ColourDistance(image.At(x, image.height - 1 - y), colour) <= 24) return true;
        }
    return false;
}

// The lobby's race button at its lobby size in a real window, in its four states side by
// side: idle ("Join!" with the badge), running (the countdown and the player's silver medal
// of second place), won (the claim with the first place's chest) and lost ("Ended").
TEST(HexgameWindow, TheRaceLobbyButtonDrawsItsTimerMedalChestAndTexts) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(540, 960);
    ASSERT_TRUE(run.ok);
    std::vector<std::shared_ptr<ButtonRace>> races;
    for (int i = 0; i < 4; ++i) races.push_back(std::make_shared<ButtonRace>(run.dataFolder.path / std::to_string(i)));
    races[1]->Stage(1, 2, {}, false);
    races[2]->Stage(3, 1, {2, 0}, true);
    races[3]->Stage(1, 4, {0, 1, 3}, true);
    run.runtime.Scenes().Registry().Register("Lobby", [races](Engine::SceneBuildContext&) {
        Engine::GameObject& canvas = Look::Canvas("LobbyFeaturesCanvas", nullptr, 5);
        const Engine::Vector2 anchors[] = {{0.3f, 0.6f}, {0.7f, 0.6f}, {0.3f, 0.4f}, {0.7f, 0.4f}};
        for (std::size_t i = 0; i < races.size(); ++i) {
            const RaceLobbyButton::Parts parts =
                RaceLobbyButton::Build("RaceButton" + std::to_string(i), canvas.GetTransform(), anchors[i], RaceLobbyButton::Size);
            parts.tree->m_playerProfile = races[i]->profile;
            parts.tree->m_raceConfigurationProvider = races[i]->provider;
        }
    });
    Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    run.runtime.Scenes().LoadSceneAsync("Lobby", Engine::LoadSceneMode::Additive);
    run.driver.Step(10);

    const auto image = run.Shoot("race_lobby_button.png");
    ASSERT_TRUE(image);
    for (const char* text : {RaceLobbyButton::Text, RaceLobbyButton::StartEventText, RaceLobbyButton::ClaimText, RaceLobbyButton::EndedText,
                             "!", "2"})
        EXPECT_TRUE(run.DrawnInside(text, 540, 960)) << text;
    // The countdown: 42 minutes of the stage's hour left (a frame or so less).
    std::string timer;
    for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands)
        if (c.kind == Engine::DrawCommand::Kind::Text && (c.text.rfind("00:42:", 0) == 0 || c.text.rfind("00:41:5", 0) == 0)) timer = c.text;
    ASSERT_FALSE(timer.empty()) << "no countdown drawn";
    EXPECT_TRUE(run.DrawnInside(timer, 540, 960)) << timer;
    // The medal's silver around its place.
    const Engine::DrawCommand* medal = run.DrawnText("2");
    ASSERT_NE(medal, nullptr);
    EXPECT_TRUE(ColourNear(*image, medal->Bounds(), 2, RaceLobbyButton::MedalColours[1])) << "the medal is not drawn in silver";
    EXPECT_FALSE(ColourNear(*image, medal->Bounds(), 2, RaceLobbyButton::MedalColours[0])) << "a gold medal for second place";
    // The first place's chest beside the claim: its wood and its gold lock.
    const Engine::DrawCommand* claim = run.DrawnText(RaceLobbyButton::ClaimText);
    ASSERT_NE(claim, nullptr);
    Engine::Rect above = claim->Bounds();
    above.y += above.height;
    EXPECT_TRUE(ColourNear(*image, above, 30, Look::Palette::Wood)) << "no chest over the claim";
    EXPECT_TRUE(ColourNear(*image, above, 30, RaceLobbyButton::MedalColours[0])) << "the chest's lock is not the first place's";
}

} // namespace
} // namespace Hexgame
