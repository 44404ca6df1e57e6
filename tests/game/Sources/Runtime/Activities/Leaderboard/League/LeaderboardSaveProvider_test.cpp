/*
 * Checks how a league table passes between memory and its file. A provider reads the table or
 * makes a new one, a dispatcher writes it on pause and quit events, and a restart command puts a
 * new league into it and writes that. The dispatcher and the restart command hold the same shared
 * object that the provider returned, so the tests change or replace parts of that object and then
 * compare the file's text with its ToText().
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Di/DiContainer.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueChangesDispatcher.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueRestartLeagueCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueStandings.h"
#include "tests/game/Sources/Runtime/Activities/Leaderboard/LeagueWorld.h"
#include "tests/game/Sources/Runtime/Configuration/Features/FeatureTest.h"

namespace Client::Runtime::Testing {
namespace {

namespace fs = std::filesystem;

struct LeaderboardFileTest : ::testing::Test, LeagueWorld {
    SeededRandom random{5};

    // Reads the disk at each call, so a test sees the last write and not the table in memory.
    std::string Saved() const { return ReadAll(file->Path()); }
    // The += of a path appends text without a separator, so the copy sits beside the table file
    // under its full name plus the suffix.
    fs::path Corrupt() const { return fs::path(file->Path()) += ".corrupt"; }
};

TEST_F(LeaderboardFileTest, AFreshFolderMakesOneLeagueWrittenAtOnceAndServesThatObject) {
    const auto provider = Provider();
    const auto first = provider->GetLeaderboard();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(fs::exists(file->Path())) << "written by the first call";
    EXPECT_EQ(Saved(), first->ToText());
    EXPECT_FALSE(first->PlayersGlobal().has_value());
    // Five bots and the player.
    EXPECT_EQ(first->PlayersLeague().size(), 6u);
    const auto me = LeagueStandings::Player(first->PlayersLeague());
    // Making the league also stores the player's place in the profile, so the two must agree.
    EXPECT_EQ(profile->LastLeaguePlayerPosition(), me->Position);
    // With the file gone, a second call that wrote would bring it back, and one that made a table
    // again would return another pointer.
    fs::remove(file->Path());
    EXPECT_EQ(provider->GetLeaderboard(), first) << "the same object";
    EXPECT_FALSE(fs::exists(file->Path())) << "the second call reads nothing and writes nothing";
}

// Files the game never writes are kept aside and a new league is made; an older ".corrupt"
// is replaced.
TEST_F(LeaderboardFileTest, ADamagedFileIsKeptAsideAndANewLeagueIsMade) {
    // The texts go from JSON cut off in the middle to well-formed JSON that breaks a rule of the
    // table: an array at the root, a null row, two rows marked as the player, a null global row
    // beside a good league row.
    const std::vector<std::string> damaged = {
        "",
        "{\"PlayersLeague\":[",
        "[]",
        R"({"PlayersLeague":[null]})",
        R"({"PlayersLeague":[{"Position":1,"IsMe":true},{"Position":2,"IsMe":true}]})",
        R"({"PlayersGlobal":[null],"PlayersLeague":[{"Position":1,"IsMe":true}]})",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // An older copy is laid down in each round, so finding the new text there proves a
        // replacement.
        WriteAll(Corrupt(), "older");
        WriteAll(file->Path(), text);
        // A provider keeps the table of its first call, so each round needs a new one to read the
        // file again.
        const auto save = Provider()->GetLeaderboard();
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(save->PlayersLeague().size(), 6u) << "a new league";
        EXPECT_EQ(ReadAll(Corrupt()), text);
        EXPECT_EQ(Saved(), save->ToText());
        EXPECT_TRUE(Lines("is damaged") > 0);
    }
}

TEST_F(LeaderboardFileTest, TheGoldenFilesReadAndWriteBackByteForByte) {
    for (const char* name : {"saved_leaderboard_league", "saved_leaderboard_global"}) {
        SCOPED_TRACE(name);
        const std::string golden = FeatureFixture(name);
        WriteAll(file->Path(), golden);
        // A write cut before its rename leaves the old file to read.
        Engine::AtomicFileWriter cut(file->Path(), "{\"PlayersLeague\":[]}");
        cut.Abandon();
        const auto save = Provider()->GetLeaderboard();
        ASSERT_NE(save, nullptr);
        // Had the abandoned text reached the file, this would be an empty league and not the
        // golden rows.
        EXPECT_EQ(save->ToText(), golden);
        LeaderboardLeagueChangesDispatcher saver;
        saver.m_leaderboardSave = save;
        saver.m_leaderboardSaveFile = file;
        saver.Save();
        EXPECT_EQ(Saved(), golden);
    }
}

// The order of the members counts: C++ builds them from top to bottom and destroys them in
// reverse, so the runtime is there before the driver and the scene that are made from it, and
// outlives them.
struct LeaderboardSaverTest : LeaderboardFileTest {
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::Runtime runtime{Engine::RuntimeOptions{true, folder.path, {}, nullptr}};
    Engine::FrameDriver driver{runtime, *clock};
    Engine::Scene scene = runtime.Scenes().CreateScene("LeagueLeaderboardChecker");
    std::shared_ptr<Engine::DiContainer> container = std::make_shared<Engine::DiContainer>();
};

TEST_F(LeaderboardSaverTest, EveryPauseEventAndTheQuitWriteTheTableAlsoUnchanged) {
    const auto save = Provider()->GetLeaderboard();
    // The table and the file are bound before the component is made, as it gets them from the
    // container. Binding `save` itself lets the component write the very object that the test
    // changes below.
    container->BindInstance(save);
    container->BindInstance(file);
    Engine::GameObject& parent = Engine::GameObject::Create("Parent");
    // The object starts as a child, so that its move to the root can be seen.
    Engine::GameObject& object = Engine::GameObject::Create("Saver", &parent.GetTransform());
    container->InstantiateComponent<LeaderboardLeagueChangesDispatcher>(object);
    EXPECT_EQ(object.Parent(), nullptr) << "moved to the root";
    EXPECT_TRUE(object.SurvivesSceneUnload());
    driver.Step();
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused);
        // The file is removed before each event, so the text found afterwards was written by that
        // event although the table had not changed.
        fs::remove(file->Path());
        runtime.App().NotifyPause(paused);
        driver.Step();
        EXPECT_EQ(Saved(), save->ToText());
    }
    // The rows are shared pointers, so this changes the table in place without a setter. The quit
    // must write the score as it is now and not a text kept from the last pause.
    save->PlayersLeague()[0]->Score = 77;
    runtime.App().Quit();
    driver.Step();
    EXPECT_EQ(Saved(), save->ToText());
}

// The restart keeps the shared table's global rows and writes them with the new league.
TEST_F(LeaderboardFileTest, ARestartWritesTheNewLeagueWithTheGlobalRows) {
    const auto save = Provider()->GetLeaderboard();
    save->SetPlayersGlobal(GlobalRows{std::make_shared<GlobalLeaderboardPlayerModel>("Player 1", "", 5000, 3, true)});
    // A copy of the row pointers. The comparison below is by pointer, so new row objects differ
    // from these even where their scores are the same.
    const LeagueRows old = save->PlayersLeague();
    // Not zero, so that the reset by the restart can be seen.
    profile->LeagueBotsUpdateCount = 12;
    profile->LeagueRunsCount = 1;
    LeaderboardLeagueRestartLeagueCommand restart;
    restart.m_createLeagueCommand = create;
    restart.m_playerProfile = profile;
    restart.m_leaderboardSave = save;
    restart.m_leaderboardSaveFile = file;
    restart.Execute("silver");
    EXPECT_EQ(profile->LeagueBotsUpdateCount, 0);
    EXPECT_NE(save->PlayersLeague(), old);
    EXPECT_EQ(profile->LastLeaguePlayerPosition(), LeagueStandings::Player(save->PlayersLeague())->Position);
    std::string error;
    const auto written = LeaderboardSave::Parse(Saved(), error);
    ASSERT_NE(written, nullptr) << error;
    EXPECT_EQ(written->ToText(), save->ToText());
    ASSERT_TRUE(written->PlayersGlobal().has_value());
    EXPECT_EQ(written->PlayersGlobal()->size(), 1u);
    EXPECT_EQ(profile->LeagueId(), std::optional<std::string>("silver"));
}

} // namespace
} // namespace Client::Runtime::Testing
