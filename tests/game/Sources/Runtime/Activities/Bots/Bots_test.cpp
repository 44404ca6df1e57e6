/*
 * Checks how bots are made: which types are picked for a count, how a name is built, and how
 * avatar and strength follow from the id, the type and random draws. The draws come from a
 * scripted source, so the expected results depend on the order and number of draws the commands
 * make. Bad input is expected to be logged and to give an empty, partial or default result, not an
 * exception. The last test reads a racer's bot through values that follow later changes.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Bots/BotsTypeExtension.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotCommand.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotNameCommand.h"
#include "game/Sources/Runtime/Activities/Bots/Save/BotSaveModelExtension.h"
#include "tests/game/Sources/Runtime/Activities/Race/RaceWorld.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace Client::Runtime::Testing {
namespace {

using Types = std::vector<std::string>;

TEST(GetBotsBasedOnWeight, MinimumsComeFirstThenWeightedDrawsBelowTheMaximums) {
    struct Case {
        const char* name;
        // Each type is given as weight, minimum and maximum, in that order.
        BotsMix mix;
        int bots;
        std::vector<double> draws;
        Types expected;
        bool logged;
    };
    // In the first row A takes its minimum of 2; draw 0 then falls in A's share [0, 1) and is
    // spent for nothing, and the two draws of 1 fall on B. Minimums hold even above the count: 3 +
    // 3 gives 6 bots where 4 were asked for. In the fourth row A's share is [0, 3), so draw 0
    // gives A and draw 3 gives B; both are then full with 2 of 4 bots, which is logged.
    const std::vector<Case> cases = {
        // A is full after its minimum: a draw landing on it adds nothing.
        {"A at its maximum", BotsMix{{"A", {1, 2, 2}}, {"B", {1, 0, 4}}}, 4, {0, 1, 1}, {"A", "A", "B", "B"}, false},
        {"minimums above the count", BotsMix{{"A", {1, 3, 3}}, {"B", {1, 3, 3}}}, 4, {}, {"A", "A", "A", "B", "B", "B"}, false},
        {"zero total weight", BotsMix{{"A", {0, 1, 5}}, {"B", {0, 0, 5}}}, 4, {}, {"A"}, true},
        {"maxima cannot reach the count", BotsMix{{"A", {3, 0, 1}}, {"B", {1, 0, 1}}}, 4, {0, 3}, {"A", "B"}, true},
        {"no types", BotsMix{}, 4, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ScopedLogCapture log;
        TestSupport::ScopedScriptedRandom random;
        for (const double draw : c.draws) random.Source().Add(draw);
        EXPECT_EQ(BotsTypeExtension::GetBotsBasedOnWeight(c.mix, c.bots), c.expected);
        // A leftover number would mean fewer draws than expected, for instance if the full type A
        // were passed over without spending one.
        EXPECT_EQ(random.Source().Remaining(), 0u);
        EXPECT_EQ(log->Count(Engine::LogLevel::Error) > 0, c.logged);
    }
}

TEST(GenerateBotNameCommand, EachTemplateBuildsItsName) {
    const BotEntityConfiguration entry{"1990", "Anna Smith", "annie"};
    // One word, so there is no surname: asking for the surname gives the whole name and logs an
    // error, while asking for the first name gives it silently.
    const BotEntityConfiguration single{"1990", "Cher", "cher"};
    struct Case {
        const char* nameTemplate;
        BotEntityConfiguration entry;
        std::optional<std::string> expected;
        bool logged;
    };
    const std::vector<Case> cases = {
        {"full_name", entry, "Anna Smith", false}, {"name", entry, "Anna", false},          {"surname", entry, "Smith", false},
        {"name_year", entry, "Anna1990", false},   {"techname", entry, "Player 17", false}, {"nickname", entry, "annie", false},
        {"surname", single, "Cher", true},         {"name", single, "Cher", false},         {"title", entry, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nameTemplate);
        Engine::ScopedLogCapture log;
        auto templates = std::make_shared<FixedConfiguration<BotNamesGenerationConfiguration>>();
        templates->value->Weights.Set(c.nameTemplate, 2.0f);
        // The only template has weight 2, so a draw of 1.5 lies inside its share and picks it.
        TestSupport::ScopedScriptedRandom random({1.5});
        EXPECT_EQ(GenerateBotNameCommand(templates).Execute("17", c.entry), c.expected);
        EXPECT_EQ(log->Count(Engine::LogLevel::Error) > 0, c.logged);
        if (std::string(c.nameTemplate) == "title") {
            EXPECT_TRUE(log->Contains("unknown bot name template title"));
        }
    }
}

TEST(GenerateBotNameCommand, TheDrawPicksTheTemplateInMapOrderAndNoTemplatesGiveNoName) {
    auto templates = std::make_shared<FixedConfiguration<BotNamesGenerationConfiguration>>();
    templates->value->Weights = {{"nickname", 1.0f}, {"techname", 3.0f}};
    const BotEntityConfiguration entry{"1990", "Anna Smith", "annie"};
    {
        // The shares are [0, 1) for nickname and [1, 4) for techname, so 1.0 sits on the border
        // and goes to the later one.
        TestSupport::ScopedScriptedRandom random({0.5, 1.0, 3.9});
        EXPECT_EQ(GenerateBotNameCommand(templates).Execute("4", entry), "annie");
        EXPECT_EQ(GenerateBotNameCommand(templates).Execute("4", entry), "Player 4");
        EXPECT_EQ(GenerateBotNameCommand(templates).Execute("4", entry), "Player 4");
    }
    Engine::ScopedLogCapture log;
    templates->value->Weights = {};
    EXPECT_EQ(GenerateBotNameCommand(templates).Execute("4", entry), std::nullopt);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
}

struct GenerateBotTest : ::testing::Test {
    RaceWorld world;
    // Built anew on each call over the world's shared configurations, so a test can change those
    // first.
    GenerateBotCommand Command() {
        return GenerateBotCommand(std::make_shared<GenerateBotNameCommand>(world.templates), world.behaviour, world.avatars);
    }
};

TEST_F(GenerateBotTest, ItsAvatarIsTheIdModuloTheAvatarsAndItsStrengthIsSpreadByTwoDraws) {
    BotBehaviorConfiguration spread = Behaviour("b", 10, 0.5f);
    spread.BotDispersion = 0.5f;
    world.behaviour->value->BotsBehavior.Set("b", spread);
    const BotEntityConfiguration entry{"1990", "Anna Smith", "annie"};
    // name, u, v: 10 + round(0.25 x 10) = 12 (2.5 to even), 0.5 + 0.5 x -0.5.
    TestSupport::ScopedScriptedRandom random({0.5, 0.25, -0.5, 0.5, -0.25, 0.0});
    // Id 3 modulo 3 avatars is 0, hence av0. Each bot here takes three numbers in a fixed order:
    // name, levels, win rate.
    const BotSaveModel first = Command().Execute("3", entry, "b");
    EXPECT_EQ(first, (BotSaveModel{"3", "Player 3", "av0", "b", 12, 0.25f}));
    // This bot takes the last three numbers. Rounding halves away from zero would give 13 levels
    // for the first bot and 7 for this one, not 12 and 8.
    const BotSaveModel second = Command().Execute("6", entry, "b"); // 3 + 3 avatars
    EXPECT_EQ(second.AvatarId, "av0");
    EXPECT_EQ(second.BotDayLevels, 8); // 10 - 2.5 to even
    EXPECT_FLOAT_EQ(second.BotLevelWinRate, 0.5f);
}

TEST_F(GenerateBotTest, NoDispersionGivesTheTypesValuesWithoutDraws) {
    // One number per bot, for its name; a type without dispersion takes none for its strength.
    TestSupport::ScopedScriptedRandom random({0.5, 0.5});
    for (const char* id : {"0", "1"}) {
        const BotSaveModel bot = Command().Execute(id, {}, "a");
        EXPECT_EQ(bot.BotDayLevels, 100);
        EXPECT_FLOAT_EQ(bot.BotLevelWinRate, 0.5f);
    }
}

TEST_F(GenerateBotTest, BadInputsAreLoggedAndLeaveTheirPartAtTheDefault) {
    struct Case {
        const char* name;
        std::string id;
        std::string type;
        bool noAvatars;
        BotSaveModel expected;
    };
    // Each row spoils one input, and the rest must still come out. Ids that give no index fall
    // back to the first avatar, an empty list gives an empty avatar id, and an unknown type gives
    // zero strength while 4 modulo 3 still picks av1.
    const std::vector<Case> cases = {
        {"a key that is no number", "x7", "a", false, {"x7", "Player x7", "av0", "a", 100, 0.5f}},
        {"a negative key", "-4", "a", false, {"-4", "Player -4", "av0", "a", 100, 0.5f}},
        {"no avatars", "4", "a", true, {"4", "Player 4", "", "a", 100, 0.5f}},
        {"an unknown bot type", "4", "zz", false, {"4", "Player 4", "av1", "zz", 0, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ScopedLogCapture log;
        // The world is shared by the rows, so the list has to be filled again after the row that
        // empties it.
        world.avatars->Avatars = c.noAvatars ? std::vector<AvatarData>{} : std::vector<AvatarData>{{"av0", nullptr}, {"av1", nullptr}, {"av2", nullptr}};
        // The single number is for the name.
        TestSupport::ScopedScriptedRandom random({0.5});
        EXPECT_EQ(Command().Execute(c.id, {}, c.type), c.expected);
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
    }
}

TEST(BotSaveModelExtension, FollowsTheRacersBotAtEveryRead) {
    auto racer = std::make_shared<RacerData>();
    // Made while the racer has no bot. The bot is looked up at each read, so one that is assigned
    // or renamed later shows through these same values.
    const auto bot = BotSaveModelExtension::BotSaveModel(racer);
    const auto name = BotSaveModelExtension::Name(bot);
    EXPECT_EQ(bot->Value(), nullptr);
    EXPECT_EQ(name->Value(), "");
    racer->BotSaveModel = std::make_shared<BotSaveModel>(BotSaveModel{"1", "Ann", "av1", "a", 3, 0.5f});
    EXPECT_EQ(name->Value(), "Ann");
    // Changes the bot in place, with no assignment to the racer that could announce it; the next
    // read must still see the new name.
    racer->BotSaveModel->Name = "Bo";
    EXPECT_EQ(name->Value(), "Bo");
}

} // namespace
} // namespace Client::Runtime::Testing
