/*
 * Takes leaderboard saves from text to record and back, then checks the properties that look into
 * a single row. Parse returns null and fills the error string on bad input, so the tests check the
 * pointer before they use it. The golden files pin the exact written form, while short inline
 * texts cover absent members, name matching and damaged input.
 */
#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/game/Sources/Runtime/Configuration/Features/FeatureTest.h"

namespace Client::Runtime {
namespace {

using Testing::FeatureFixture;

// Hand-written files: read, written and read again, always the same bytes.
TEST(LeaderboardSaveTest, GoldenFilesRoundTripByteForByte) {
    for (const char* name : {"saved_leaderboard_league", "saved_leaderboard_global"}) {
        SCOPED_TRACE(name);
        const std::string golden = FeatureFixture(name);
        std::string error;
        const auto save = LeaderboardSave::Parse(golden, error);
        ASSERT_NE(save, nullptr) << error;
        const std::string written = save->ToText();
        EXPECT_EQ(written, golden);
        // Parsing the written text, not the golden one, shows that the writer's output is itself
        // readable.
        const auto again = LeaderboardSave::Parse(written, error);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->ToText(), golden);
    }
    const std::string golden = FeatureFixture("current_league_configuration");
    std::string error;
    const auto league = FeatureRecord::Parse<LeagueLeaderboardConfiguration>(golden, error);
    ASSERT_TRUE(league.has_value()) << error;
    EXPECT_EQ(RecordJson::RecordText(*league), golden);
    // One third has no exact decimal form, so this checks that the digits in the file give the
    // float back to within rounding.
    EXPECT_FLOAT_EQ(league->BotsHandicapPart, 1.0f / 3.0f);
}

TEST(LeaderboardSaveTest, RowsAndTheMissingGlobalTable) {
    std::string error;
    const auto save = LeaderboardSave::Parse(FeatureFixture("saved_leaderboard_league"), error);
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->PlayersGlobal().has_value());
    ASSERT_EQ(save->PlayersLeague().size(), 3u);
    const auto& me = save->PlayersLeague()[1];
    EXPECT_TRUE(me->IsMe);
    EXPECT_EQ(me->BotSaveModel, nullptr);
    // The quotation marks inside the name are escaped in JSON, so this row also covers unescaping.
    EXPECT_EQ(save->PlayersLeague()[0]->BotSaveModel->Name, "Alex \"A\" Morgan");

    // The keys differ in case from the written PlayersLeague and IsMe, yet they must be matched.
    // PlayersGlobal is absent here and must read as no value.
    const auto noGlobal = LeaderboardSave::Parse(R"({"playersleague":[{"position":4,"ismE":true}]})", error);
    ASSERT_NE(noGlobal, nullptr);
    EXPECT_FALSE(noGlobal->PlayersGlobal().has_value());
    EXPECT_EQ(noGlobal->PlayersLeague().at(0)->Position, 4);

    // A made table has league rows only.
    LeaderboardSave made(LeagueRows{std::make_shared<LeagueLeaderboardPlayerModel>(1, 0, true, nullptr)});
    EXPECT_EQ(made.ToText(), R"({"PlayersGlobal":null,"PlayersLeague":[{"Position":1,"Score":0,"IsMe":true,"BotSaveModel":null}]})");
}

TEST(LeaderboardSaveTest, DamagedTextIsAnOrdinaryFailure) {
    Engine::ScopedLogCapture log;
    // Among the inputs are an object cut short, an array where an object is wanted, and two bytes
    // that cannot occur in UTF-8. An exception from Parse would fail the test as well.
    for (const char* text : {"", "{\"PlayersLeague\":[", "[]", "\xff\xfe"}) {
        std::string error;
        EXPECT_EQ(LeaderboardSave::Parse(text, error), nullptr) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(LeaderboardSaveTest, RowPropertiesFollowTheHeldRow) {
    auto league = std::make_shared<BehaviorTree::StateProperty<std::shared_ptr<LeagueLeaderboardPlayerModel>>>();
    auto global = std::make_shared<BehaviorTree::StateProperty<std::shared_ptr<GlobalLeaderboardPlayerModel>>>();
    const auto leagueIsMe = LeaderboardPlayerModelExtension::IsMe(league);
    const auto position = LeagueLeaderboardPlayerModelExtensions::Position(league);
    const auto globalIsMe = LeaderboardPlayerModelExtension::IsMe(global);
    // The properties exist before any row is set, and must then give false and 0 instead of
    // following a null pointer.
    EXPECT_FALSE(leagueIsMe->Value());
    EXPECT_EQ(position->Value(), 0);
    // Held in a variable so that Position can be changed later without another SetValue. Only a
    // property that reads through the held pointer then goes from 3 to 7.
    auto row = std::make_shared<LeagueLeaderboardPlayerModel>(3, 10, true, nullptr);
    league->SetValue(row);
    global->SetValue(std::make_shared<GlobalLeaderboardPlayerModel>("n", "a", 1, 2, true));
    EXPECT_TRUE(leagueIsMe->Value());
    EXPECT_EQ(position->Value(), 3);
    EXPECT_TRUE(globalIsMe->Value());
    row->Position = 7; // read at every access
    EXPECT_EQ(position->Value(), 7);
}

} // namespace
} // namespace Client::Runtime
