/*
 * Creates league tables through the create command and checks the rows, what is written to the
 * profile and the league configuration pinned for the run. LeagueWorld supplies the profile, the
 * configuration and the bot names; a test changes these before it calls Execute. The tables are
 * partly random, so the tests check order, counts and names rather than the exact scores of bots.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Storage/Resources.h"

#include "tests/game/Sources/Runtime/Activities/Leaderboard/LeagueWorld.h"

namespace Client::Runtime::Testing {
namespace {

struct CreateLeagueTest : ::testing::Test, LeagueWorld {
    SeededRandom random{11};

    // Every table creation keeps: one player's row, scores ascending with the player above
    // the bots of its score, Position = count - index.
    static void ExpectOrdered(const LeagueRows& rows) {
        // Index 0 holds the lowest score and the last place: in a table of 6 rows it has Position
        // 6, and index 5 has Position 1.
        int players = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& row = *rows[i];
            EXPECT_EQ(row.Position, static_cast<int>(rows.size() - i)) << i;
            if (row.IsMe) ++players;
            EXPECT_EQ(row.BotSaveModel == nullptr, row.IsMe) << i;
            if (i + 1 < rows.size()) {
                const auto& next = *rows[i + 1];
                EXPECT_LE(row.Score, next.Score) << i;
                // Bots may tie with each other, but not with the player from above. As scores
                // ascend, a bot with the player's score must come earlier in the list, so the row
                // after the player needs a strictly higher score.
                if (row.IsMe) { EXPECT_LT(row.Score, next.Score) << "a bot of the player's score stands below the player"; }
            }
        }
        EXPECT_EQ(players, 1);
    }
    // A bot without a head start stays at 0, so a score above 0 marks the ones that got it.
    static int HeadStarted(const LeagueRows& rows) {
        return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return !row->IsMe && row->Score > 0; }));
    }
};

TEST_F(CreateLeagueTest, TheFirstRunStartsThePlayerAtOneAboveTheBotsOfOneOrLess) {
    const LeagueRows rows = create->Execute("bronze");
    ASSERT_EQ(rows.size(), 6u);
    ExpectOrdered(rows);
    const auto me = *std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row->IsMe; });
    EXPECT_EQ(me->Score, 1);
    EXPECT_EQ(profile->LeagueScore(), 1);
    EXPECT_EQ(profile->LeaguePrevScore(), 1);
    EXPECT_EQ(profile->LeagueSetId, "s1");
    EXPECT_EQ(HeadStarted(rows), 2) << "2.5 bots round to 2";
    // Position 3 of 6 is index 3: three bots stand below the player's single point and the two
    // head-start bots above it.
    EXPECT_EQ(me->Position, 3) << "the two head-start bots won many levels";
}

TEST_F(CreateLeagueTest, ALaterRunStartsAtZeroBelowTheBotsThatGainedATrophy) {
    profile->LeagueRunsCount = 3;
    profile->SetLeagueScore(40);
    const LeagueRows rows = create->Execute("bronze");
    ExpectOrdered(rows);
    const auto me = *std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row->IsMe; });
    EXPECT_EQ(me->Score, 0);
    EXPECT_EQ(profile->LeagueScore(), 40) << "left unchanged";
    // The player has 0 and wins ties, so bots at 0 stand below and only those with a score above 0
    // stand ahead. Two such bots put the player at place 3.
    EXPECT_EQ(me->Position, 1 + HeadStarted(rows));
}

TEST_F(CreateLeagueTest, TheHeadStartIsThePartOfTheBotsRoundedHalfToEven) {
    struct Case {
        float part;
        int bots;
        int headStart;
    };
    // The first two cases tell the rounding apart: 0.5 × 5 = 2.5 gives 2, where rounding half up
    // would give 3, and 0.5 × 7 = 3.5 gives 4, where cutting off would give 3. Parts 0 and 1 cover
    // no bots and all of them.
    for (const Case c : {Case{0.5f, 5, 2}, Case{0.5f, 7, 4}, Case{0.0f, 7, 0}, Case{1.0f, 5, 5}}) {
        SCOPED_TRACE(std::to_string(c.part) + " of " + std::to_string(c.bots));
        Bronze().BotsHandicapPart = c.part;
        Bronze().BotsNumber = c.bots;
        profile->LeagueRunsCount = 1;
        const LeagueRows rows = create->Execute("bronze");
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(c.bots + 1));
        EXPECT_EQ(HeadStarted(rows), c.headStart);
    }
}

TEST_F(CreateLeagueTest, RaceBotNamesAreNeverReusedAndEveryLeagueDrawsANewOrder) {
    Bronze().BotsNumber = 7;
    profile->RaceData->CurrentRaceStage = std::make_shared<RaceStage>();
    // Racers 0 and 3 hold bots with the ids "0" and "9", which the league must avoid. Racer 1 has
    // no bot model, and creation has to cope with that.
    for (int key : {0, 1, 3}) {
        auto racer = std::make_shared<RacerData>();
        if (key != 1) racer->BotSaveModel = std::make_shared<BotSaveModel>(BotSaveModel{std::to_string(key * 3), "", "", "a", 1, 1.0f});
        profile->RaceData->CurrentRaceStage->Racers.Set(key, racer);
    }
    const auto ids = [](const LeagueRows& rows) {
        std::vector<std::string> list;
        for (const auto& row : rows)
            if (row->BotSaveModel) list.push_back(row->BotSaveModel->Id);
        return list;
    };
    const std::vector<std::string> first = ids(create->Execute("bronze"));
    const std::vector<std::string> second = ids(create->Execute("bronze"));
    for (const auto& list : {first, second}) {
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), 7u) << "seven distinct names";
        for (const char* raced : {"0", "9"}) EXPECT_EQ(std::count(list.begin(), list.end(), raced), 0) << raced;
    }
    EXPECT_FALSE(Warned("bot names are free"));
    // The lists are compared in order, so the same seven names in another order count as
    // different.
    EXPECT_NE(first, second) << "the names are shuffled anew";
}

TEST_F(CreateLeagueTest, TooFewNamesRepeatAndAreLoggedOnce) {
    // Five bots share three names, so at least two bots get a repeated one, yet the shortage is
    // logged only once for the table.
    SetNames(3);
    const LeagueRows rows = create->Execute("bronze");
    ASSERT_EQ(rows.size(), 6u);
    std::vector<std::string> ids;
    for (const auto& row : rows)
        if (row->BotSaveModel) ids.push_back(row->BotSaveModel->Id);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), (std::set<std::string>{"0", "1", "2"}));
    EXPECT_EQ(Lines("bot names are free"), 1);
}

// The league made, its set and the pinned snapshot for each league id asked for.
TEST_F(CreateLeagueTest, AnUnknownOrMissingIdMakesTheFallbackLeagueAndThePinCarriesTheLeaguesVersion) {
    struct Case {
        const char* asked;
        const char* made;
        const char* set;
        const char* logged;
    };
    // "gold" is made although it lies outside set "s1", and the profile still keeps "s1". An id
    // found in no set, the empty one included, falls back to "bronze".
    for (const Case c : {Case{"silver", "silver", "s1", nullptr}, Case{"gold", "gold", "s1", "not in set s1"},
                         Case{"platinum", "bronze", "s1", "is in no set"}, Case{"", "bronze", "s1", "is in no set"}}) {
        SCOPED_TRACE(c.asked);
        // A new world for each case keeps the profile, pin and log of one case out of the next.
        LeagueWorld world;
        const LeagueRows rows = world.create->Execute(c.asked);
        EXPECT_EQ(rows.size(), 6u);
        EXPECT_EQ(world.profile->LeagueId(), std::optional<std::string>(c.made));
        EXPECT_EQ(world.profile->LeagueSetId, std::optional<std::string>(c.set));
        if (c.logged) { EXPECT_TRUE(world.Warned(c.logged)); }
        const auto pinned = world.leagues->GetCachedLeagueConfiguration();
        ASSERT_NE(pinned, nullptr);
        EXPECT_EQ(pinned->LeagueId, std::optional<std::string>(c.made));
        EXPECT_EQ(pinned->Version, 2) << "the leagues configuration's version, not the league's own 1";
        EXPECT_EQ(world.leagues->ActiveLeagueLeaderboardConfiguration(c.made)->Version, 2) << "the cache was reset";
    }
}

TEST_F(CreateLeagueTest, WithoutAnyLeagueTheTableIsThePlayerAlone) {
    leaguesConfiguration->LeaguesSet = {};
    // The bundled configuration is emptied as well, so that it cannot supply a league in place of
    // the cleared set. The override must stay in scope until Execute has run.
    Engine::ScopedResourceCatalogue resources{{{"LeaguesConfiguration", R"({"LeaguesSet":{}})"}}};
    const LeagueRows rows = create->Execute("bronze");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0]->IsMe);
    EXPECT_EQ(rows[0]->Position, 1);
    EXPECT_EQ(leagues->GetCachedLeagueConfiguration(), nullptr);
}

} // namespace
} // namespace Client::Runtime::Testing
