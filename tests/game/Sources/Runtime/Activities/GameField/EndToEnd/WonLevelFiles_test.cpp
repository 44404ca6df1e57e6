#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/IDailyChallengeLevelChoice.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndStandIns.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"

namespace Client::Runtime::Testing {
namespace {

// The day's level of the runs below, whatever the calendar holds.
struct FixedDayLevel final : IDailyChallengeLevelChoice {
    std::shared_ptr<const LevelConfiguration> level;
    std::shared_ptr<const LevelConfiguration> GetLevelConfiguration() override { return level; }
};

// What happens to a won level's file in the real scene: the payout's, the pause's and the
// next start's.
struct WonLevelFilesTest : GameFieldRunTest {
    static constexpr int Reward = 10;

    // The game-over popups shown, as the analytics saw them.
    std::vector<std::string> GameOverPopups() {
        std::vector<std::string> shown;
        for (const std::string& line : analytics.Named("Screen_Shown"))
            if (line.find("screen=Game_Over") != std::string::npos) shown.push_back(line);
        return shown;
    }

    // The day's level, bound on the dispatcher's context (the game field's parent), so the
    // level installer chooses it for the daily challenge.
    void BindDayLevel() {
        nlohmann::ordered_json json = JourneyLevel(1);
        json["Id"] = "dc_e2e";
        json["CurrencyReward"] = Reward;
        auto choice = std::make_shared<FixedDayLevel>();
        choice->level = std::make_shared<const LevelConfiguration>(json.get<LevelConfiguration>());
        auto container = Scenes().GetSceneByName(ActivityScenes::DispatcherScene).Container();
        ASSERT_TRUE(container);
        container->Bind<IDailyChallengeLevelChoice>().FromInstance(std::shared_ptr<IDailyChallengeLevelChoice>(choice));
    }

    // From the lobby into the day's level, as the calendar's Play does: the mode and the day
    // set, the game field loaded beside the lobby, the lobby unloaded once the field is ready.
    void PlayDay(const Engine::DateTime& day) {
        App<DailyChallengeDateState>()->SetValue(day);
        App<GameModeState>()->SetValue(GameMode::DailyChallenge);
        App<GameFieldEnterSourceState>()->SetValue(std::string("Lobby"));
        App<NextActivityIsReadyState>()->SetValue(false);
        Dispatcher<ILoadNextActivityCommand>()->Execute("GameField");
        ASSERT_TRUE(RunUntil([&] { return Loaded("Activity_Main") && App<NextActivityIsReadyState>()->Value(); }))
            << "the day's level never came up";
        Dispatcher<IUnloadActivityCommand>()->Execute("Lobby");
        ASSERT_TRUE(RunUntil([&] { return !Loaded("Lobby"); }));
        FindLevel();
    }

    bool BackInTheLobby() { return Loaded("Lobby") && !Loaded("Activity_Main") && App<NextActivityIsReadyState>()->Value(); }
};

// A daily-challenge win paid, then the application paused while the coins fly: the pause used
// to write the day's file again (the win sequence only turned off the quit handler), so the
// day, played again, opened won and Continue paid a second time. The paid level's file is
// closed: no day file is left, and the day played again starts new and pays nothing.
TEST_F(WonLevelFilesTest, APauseDuringTheDailyChallengePayoutLeavesNoDayFileAndAReplayPaysNothing) {
    EnterLobby();
    BindDayLevel();
    const Engine::DateTime day(2026, 3, 5);
    const std::filesystem::path dayFile = dataFolder.path / DailyChallengeConstants::GetDailyChallengeSaveName(day);
    PlayerProfile& profile = *App<PlayerProfile>();
    profile.SetOnBoardingTutorialPassCount(1);
    const int coins = profile.SoftCurrency();

    PlayDay(day);
    DropToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value());
    EXPECT_TRUE(std::filesystem::exists(dayFile)) << "the win writes the won state";
    ContinueOnLevelWonPopup();
    ASSERT_TRUE(RunUntil([&] { return profile.SoftCurrency() == coins + Reward; })) << "the day was not paid";
    ASSERT_TRUE(Loaded("Activity_Main")) << "the coins are still flying";
    EXPECT_FALSE(std::filesystem::exists(dayFile)) << "the payout deletes the day's file";
    Game().App().NotifyPause(true);
    Frame();
    Game().App().NotifyPause(false);
    EXPECT_FALSE(std::filesystem::exists(dayFile)) << "the pause wrote the paid day again";
    ASSERT_TRUE(RunUntil([&] { return BackInTheLobby(); })) << "the daily challenge did not return to the lobby";
    EXPECT_FALSE(std::filesystem::exists(dayFile));

    PlayDay(day);
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_FALSE(root->Play->Won->Value()) << "the day played again opened won";
    EXPECT_FALSE(root->Parts.WonPopup.View->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(profile.SoftCurrency(), coins + Reward);
    ExpectNoErrorLogged();
}

// A winning drop that fills the board, and the game quit at the level-won popup: the level
// file holds the won, full board. At the next start it used to be marked lost as well (the
// start-up looked at the board only): the game-over popup was asked for, and a restart from it
// would have deleted the file before the payout. It continues won, not lost: the level-won
// popup, no game-over popup, and continue pays once.
TEST_F(WonLevelFilesTest, AFullBoardWinQuitAtThePopupContinuesWonWithOnePayout) {
    // Two cells: "ca" and an empty one; the first hand's "baa" dropped on the empty cell
    // removes the three a's and leaves a c and a b, which do not merge.
    nlohmann::ordered_json level = JourneyLevel(1);
    level["Colors"] = {"a", "b", "c"};
    level["Field"]["CellsString"] = {"pos:0.0;stack:ca", "pos:1.0"};
    level["TargetScore"] = 1;
    level["CurrencyReward"] = Reward;
    level["PredefinedHandBRC"] = {{"0", {"baa", "b", "b"}}, {"1", {"baa", "b", "b"}}};
    PlayLevelOne(level);
    ASSERT_EQ(DropToTheEnd(1), 1);
    ASSERT_TRUE(root->Play->Won->Value());
    ASSERT_EQ(EmptyOpenCells(), 0) << "the winning drop was to leave the board full";
    ASSERT_TRUE(RunUntil([&] { return root->Parts.WonPopup.View->GetGameObject().ActiveInHierarchy(); }));
    ASSERT_TRUE(std::filesystem::exists(SavedLevelFile()));
    EXPECT_TRUE(GameOverPopups().empty());

    QuitAndStartAgain();
    EnterLobby();
    PlayerProfile& profile = *App<PlayerProfile>();
    const int coins = profile.SoftCurrency();
    const int current = profile.CurrentLevel();
    PlayFromLobby();
    FindLevel();
    EXPECT_TRUE(root->Play->Won->Value());
    EXPECT_FALSE(root->Play->Lost->Value()) << "a won level reopened as lost";
    EXPECT_TRUE(GameOverPopups().empty()) << "the game-over popup was asked for";
    ContinueOnLevelWonPopup();
    ASSERT_TRUE(RunUntil([&] { return profile.CurrentLevel() != current; })) << "the continued win was not paid";
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_EQ(profile.SoftCurrency(), coins + Reward);
    EXPECT_EQ(profile.CurrentLevel(), current + 1);
    EXPECT_FALSE(std::filesystem::exists(SavedLevelFile()));
    ExpectNoErrorLogged();
}

} // namespace
} // namespace Client::Runtime::Testing
