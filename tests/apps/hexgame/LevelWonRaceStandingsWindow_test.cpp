/*
 * Plays the level-won popup over a hand-built race and checks the standings by their drawn texts
 * and positions. The test fills a profile with race data, sets it and the configuration provider
 * straight on the popup's trees, and ticks the show node by hand in step with the window's frames.
 * StandingsNotices links the two trees: through it the show tree can start the standings tree,
 * which then runs by itself. The screenshot and the checks come after the show node has succeeded
 * and further frames have passed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonPopup.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonServices.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;

// The race's notices as the popup meets them: no join notice, the standings on their own
// instruction.
struct StandingsNotices final : IRaceNotices {
    // Set before the show node starts, because StartRaceLeaderboard uses it directly.
    Engine::Ref<ShowRaceLeaderboardBehaviorTree> tree;
    // The task is already complete, so waiting for the join notice does not hold the popup up.
    Engine::Task<> ShowJoinRaceNoticeAsync(JoinRaceDisplaySource) override { return Engine::Task<>::CompletedTask(); }
    void StartRaceLeaderboard() override { tree->RunOnOwnInstruction(); }
};

// The progress is counted from the stage's starting level: 4 in a stage started from 40 is drawn
// as 44. The player's racer is built separately, with IsPlayer set and no bot model.
std::shared_ptr<RacerData> Bot(const std::string& name, const std::string& avatar, int progress) {
    auto racer = std::make_shared<RacerData>();
    racer->CurrentRacePosition = progress;
    racer->BotSaveModel = std::make_shared<BotSaveModel>();
    racer->BotSaveModel->Name = name;
    racer->BotSaveModel->AvatarId = avatar;
    return racer;
}

// The level-won popup in a real window after a journey level won during a race stage started
// from level 40: the standings below the panel, the player (two levels in the race) counted
// one up, the leader on the right, the stage's time left above them.
TEST(HexgameWindow, TheLevelWonPopupShowsTheRaceStandings) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(540, 960);
    ASSERT_TRUE(run.ok);
    run.runtime.Scenes().SetActiveScene(run.runtime.Scenes().CreateScene("Activity_Main"));
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    camera.AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);

    auto profile = std::make_shared<PlayerProfile>("Hexplorer");
    profile->SetPlayerName("Hexplorer");
    profile->SetAvatarId(std::string("avatar_01"));
    // The starting level 40 plus the player's two levels in the race; the row ends on 43 once the
    // level just won is counted.
    profile->SetCurrentLevel(42);
    profile->UpdateNoAds(3);
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    auto race = std::make_shared<RaceData>();
    race->EventStarted = true;
    race->EventStartTime = now - Engine::TimeSpan::FromHours(1);
    race->StageStarted = true;
    OrderedMap<int, std::shared_ptr<RacerData>> racers;
    // Mila with 1 is added before Jonas with 0, so the order of insertion is not the order of
    // progress.
    racers.Append(0, Bot("Mila", "avatar_02", 1));
    racers.Append(1, Bot("Jonas", "avatar_03", 0));
    auto player = std::make_shared<RacerData>();
    player->IsPlayer = true;
    player->CurrentRacePosition = 2;
    racers.Append(2, player);
    racers.Append(3, Bot("Ava", "avatar_04", 4));
    racers.Append(4, Bot("Theo", "avatar_05", 6));
    // Ten minutes into a stage of 3600 seconds, 50 minutes remain.
    race->CurrentRaceStage = std::make_shared<RaceStage>(now - Engine::TimeSpan::FromMinutes(10), 3600, 40, RewardsMap{}, racers, 42);
    profile->RaceData = race;
    auto configuration = std::make_shared<RaceConfiguration>();
    configuration->Duration = 86400;
    StageConfiguration stage;
    stage.StageDuration = 3600;
    configuration->FtueStage = stage;
    auto provider = std::make_shared<RaceConfigurationProvider>(profile, std::make_shared<LiveOpsReadyState>(true), [] { return 0; },
                                                               run.dataFolder.path);
    provider->SetRemoteConfiguration(configuration);

    Engine::GameObject& canvas = Look::Canvas("Popups", nullptr, 30);
    LevelWonPopup popup = LevelWonPopup::Build(canvas.GetTransform());
    auto notices = std::make_shared<StandingsNotices>();
    notices->tree = popup.RaceLeaderboard;
    // This test binds nothing in a container, so the trees get what they need here, before the
    // show node is made and run.
    popup.RaceLeaderboard->m_playerProfile = profile;
    popup.RaceLeaderboard->m_raceConfigurationProvider = provider;
    popup.Show->m_raceNotices = notices;
    popup.Show->m_playerProfile = profile;
    const BehaviorTree::NodePtr show = popup.Show->Execute();
    show->OnStart();
    BehaviorTree::NodeStatus status = show->Execute();
    // The node is started once, executed once per frame while it reports Running, and ended once.
    // The limit of 300 frames turns a popup that never finishes into a failed status check instead
    // of an endless loop.
    for (int frame = 0; frame < 300 && status == BehaviorTree::NodeStatus::Running; ++frame) {
        run.driver.Step();
        status = show->Execute();
    }
    show->OnEnd();
    ASSERT_EQ(status, BehaviorTree::NodeStatus::Success);
    // The standings run on their own instruction, so the show node's success does not mean they
    // have finished moving; these frames give them time before the shot.
    run.driver.Step(60);

    const auto image = run.Shoot("level_won_race_standings.png");
    ASSERT_TRUE(image);
    // Left to right by progress, the player's won level counted: 40, 41, 43, 44, 46.
    for (const char* text : {"Jonas", "Mila", "Hexplorer", "Ava", "Theo", "40", "41", "43", "44", "46", "Continue"})
        EXPECT_TRUE(run.DrawnInside(text, 540, 960)) << text;
    // 42 is the player's count before the win, so finding it would mean the row had not yet moved
    // on to 43.
    EXPECT_EQ(run.DrawnText("42"), nullptr) << "the player's row counted up";
    // The stage's time left (50 minutes at the start) counting down.
    const std::string left = popup.RaceLeaderboard->m_timerView->Set()->m_timeText->GetText();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The seconds are left open because the run's length varies: the label drops below
    // 00:50:00 as time passes, and the check holds while less than a minute has gone since the
    // start time was taken.
    EXPECT_EQ(left.rfind("00:49:", 0), 0u) << left;
    EXPECT_TRUE(run.DrawnInside(left, 540, 960));
    const Engine::DrawCommand* leader = run.DrawnText("Theo");
    const Engine::DrawCommand* you = run.DrawnText("Hexplorer");
    const Engine::DrawCommand* last = run.DrawnText("Jonas");
    ASSERT_TRUE(leader && you && last);
    EXPECT_LT(last->Bounds().x, you->Bounds().x);
    EXPECT_LT(you->Bounds().x, leader->Bounds().x);
    // The standings lie below the Continue button, clear of it.
    const Engine::DrawCommand* button = run.DrawnText("Continue");
    ASSERT_NE(button, nullptr);
    // Here y grows upwards, so the top edge of the player's name, y plus height, has to stay under
    // the lower edge of the button's text.
    EXPECT_LT(you->Bounds().y + you->Bounds().height, button->Bounds().y);
}

} // namespace
} // namespace Hexgame
