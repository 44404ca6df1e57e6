#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/Screen.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelWinBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelSaveCommands.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/LevelPlaySetup.h"
#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Analytics/LevelEndAnalytics.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/ScriptedDrops.h"
#include "tests/game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndRecorders.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Playback/PlaybackFixture.h"

namespace Client::Runtime::Testing {
namespace {

std::filesystem::path Golden(const char* name) { return std::filesystem::path(__FILE__).parent_path() / name; }

// Journals Game_End and Game_Start among the level-end calls and sends them on.
struct JournaledLevelEndAnalytics final : ILevelEndAnalytics {
    std::shared_ptr<LevelEndJournal> journal;
    std::shared_ptr<ILevelEndAnalytics> inner;
    void SendGameEnd(LevelEndReason reason) override {
        journal->calls.push_back("GameEnd:" + std::string(Engine::Enum::Name(reason)));
        inner->SendGameEnd(reason);
    }
    void SendGameStart(LevelPlayStatus status, const std::string& source) override { inner->SendGameStart(status, source); }
};

// The journey from the stand-in lobby into a level played by scripted drops. The level runs
// on the code-built play in a scene of its own, its start-up and win check sending through the
// application's analytics commands; the level file, the profile saves and the popups are
// recorders. ("Activity_Main" itself is still the stand-in that reports ready.)
struct JourneyTest : EndToEndTest {
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    std::shared_ptr<LevelEndJournal> journal = std::make_shared<LevelEndJournal>();
    std::optional<GameFieldBoard> board;
    std::unique_ptr<GameFieldPlay> play;
    std::unique_ptr<ScriptedStackDrag> drag;

    JourneyTest() {
        Engine::Screen::SetSize(720, 1280);
        runtime.SetInputSource(input);
    }

    // The profile's current journey level over the code-built play, run through its start-up.
    void OpenLevel() {
        Engine::Scene host = scenes.CreateScene("LevelHost");
        scenes.SetActiveScene(host);
        auto profile = App<PlayerProfile>();
        auto level = std::make_shared<LevelConfiguration>(JourneyLevel(profile->CurrentLevel() + 1).get<LevelConfiguration>());
        board.emplace(GameFieldBoard::Build(std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn()),
                                            std::make_shared<BoardActivity>()));
        play = GameFieldPlay::Build(*board, {level, App<GameConfigurationProvider>()->Configuration(),
                                             LevelPlaySetup::HandContext(level, LevelPlaySetup::HandRecords::Load())});
        auto sender = App<Analytics::SendGenericAnalyticsEventCommand>();
        auto gameStart = App<Analytics::SendGameStartAnalyticsCommand>();
        auto gameEnd = std::make_shared<Analytics::SendGameEndAnalyticsEventCommand>(
            sender, Analytics::SendGameEndAnalyticsEventCommand::Sources::Resolve(runtime.ApplicationContext(), board->fieldView));
        auto analytics = std::make_shared<JournaledLevelEndAnalytics>();
        analytics->journal = journal;
        analytics->inner = std::make_shared<Analytics::LevelEndAnalytics>(gameEnd, gameStart);
        auto profileSave = std::make_shared<RecordingProfileSave>(journal);
        auto popups = std::make_shared<RecordingPopups>(journal);

        LevelStartupBehaviorTree& startup = *play->Startup;
        startup.m_playerProfile = profile;
        startup.m_gameModeState = App<GameModeState>();
        startup.m_loadGameSaveCommand = std::make_shared<LoadJourneyGameSaveCommand>();
        startup.m_savePlayerProfileCommand = profileSave;
        startup.m_sendGenericAnalyticsEventCommand = sender;
        startup.m_sendGameStartAnalyticsCommand = gameStart;
        startup.m_gameStartAnalyticsDataState = App<Analytics::GameStartAnalyticsDataState>();
        startup.m_gameFieldEnterSourceState = App<GameFieldEnterSourceState>();
        startup.m_nextActivityIsReadyState = App<NextActivityIsReadyState>();
        startup.m_popups = popups;
        LevelWinDispatcherBehaviorTree& win = *play->WinCheck;
        win.m_levelFileCommands = std::make_shared<RecordingLevelFile>(journal);
        win.m_savePlayerProfileCommand = profileSave;
        win.m_analytics = analytics;
        auto& sequence = Engine::GameObject::Create("LevelWin", &board->root->GetTransform()).AddComponent<LevelWinBehaviorTree>();
        sequence.m_popups = popups;
        win.m_levelWinBehaviorTree = Engine::Ref<LevelWinBehaviorTree>(&sequence);
        Frame(); // the checks start
        play->RunStartup();
        ASSERT_TRUE(RunUntil([&] { return play->Appeared->Value(); })) << "the level never appeared";
        drag = std::make_unique<ScriptedStackDrag>(*play, *input, [this] { Frame(); });
        ASSERT_TRUE(RunUntil([&] { return play->Idle(); }));
    }

    // Drops until the level is won or lost (at most `most` drops).
    void PlayToTheEnd(int most = 100) {
        for (int drops = 0; drops < most && !play->Won->Value() && !play->Lost->Value(); ++drops) {
            ASSERT_TRUE(ScriptedDrops::DropOnFreeCell(*play, *board, *drag)) << "no drop left";
            ASSERT_TRUE(RunUntil([&] { return play->Idle(); })) << "the turn never ended";
        }
    }
};

// Play in the lobby, the start-up's Screen_Shown ("Game_Screen", source "Lobby") and Game_Start
// New, turns by scripted drops, the last target met: level file, profile, Game_End Win, the win
// sequence and the level-won popup, in that order; the platform analytics match the golden list.
TEST_F(JourneyTest, AJourneyLevelFromPlayInTheLobbyToItsWin) {
    EnterLobby();
    App<PlayerProfile>()->SetCurrentLevel(2);
    analytics.Take();
    PlayFromLobby();
    OpenLevel();
    EXPECT_FALSE(App<Analytics::GameStartAnalyticsDataState>()->Value()) << "the start-up consumed the pending Game_Start";
    EXPECT_EQ(App<GameFieldEnterSourceState>()->Value(), std::optional<std::string>("GameField"));
    PlayToTheEnd();
    ASSERT_TRUE(play->Won->Value()) << "score " << play->States.Score->Value();
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"SaveProfile", "SaveLevel", "SaveProfile", "GameEnd:Win", "LevelWonPopup"}));
    EXPECT_TRUE(MatchesGolden(analytics.Take(), Golden("journey_start_to_win.trace")));
    for (const auto& entry : log->Entries())
        if (entry.level <= Engine::LogLevel::Warning) ADD_FAILURE() << entry.message;
}

} // namespace
} // namespace Client::Runtime::Testing
