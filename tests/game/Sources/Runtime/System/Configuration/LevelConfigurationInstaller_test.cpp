/*
 * Checks how a scene gets its level and its matching hand tuning. The fixture fills a parent
 * container with the profile, levels, order, mode and debug ids, and Install creates a child
 * container in which the installer binds its choice. The level comes from the player's position in
 * the order, the day's challenge or a debug id; it is then completed with generic settings and gem
 * chips on a copy, and its InvisibleHand value selects a tuning whose keys are rescaled. Tests
 * change the shared fixture objects before installing and read the results from the scene.
 */
#include "game/Sources/Runtime/System/Configuration/LevelConfigurationInstaller.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Io/AtomicFile.h"
#include "game/Sources/Runtime/Configuration/DebugLoadLevelId.h"
#include "game/Sources/Runtime/Configuration/GenericLevelConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/IDailyChallengeLevelChoice.h"
#include "game/Sources/Runtime/Configuration/InvisibleHandsConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "tests/game/Sources/Runtime/Configuration/LevelFilesTest.h"

namespace Client::Runtime {
namespace {

using Testing::LevelJson;
using Testing::LevelsJson;

// Hands out whatever level the test stored, and null until one is set.
class FixedDailyChallengeLevel final : public IDailyChallengeLevelChoice {
public:
    std::shared_ptr<const LevelConfiguration> level;
    std::shared_ptr<const LevelConfiguration> GetLevelConfiguration() override { return level; }
};

// Tunings told apart by their base weight of "t": easy 1, normal 2, hard 3; plain has no
// GlobalScaleBRC. Every BRC table is keyed 0, 4, 10.
constexpr const char* Hands = R"({"InvisibleHands": {
    "easy": {"ColorsWeightsByBRC": {"0": [1], "4": [1], "10": [1]}, "HandsWeightsByBRC": {"0": {"fair": 1}, "4": {"fair": 1}, "10": {"fair": 1}},
             "stack_base_wg": {"t": 1}, "GlobalScaleBRC": 0.5},
    "normal": {"ColorsWeightsByBRC": {"0": [1], "4": [1], "10": [1]}, "stack_base_wg": {"t": 2}, "GlobalScaleBRC": 0.5},
    "hard": {"ColorsWeightsByBRC": {"0": [1], "4": [1], "10": [1]}, "stack_base_wg": {"t": 3}, "GlobalScaleBRC": 0.5},
    "plain": {"ColorsWeightsByBRC": {"0": [1], "4": [1], "10": [1]}, "stack_base_wg": {"t": 4}}}})";

// The parts are held as shared pointers and bound as those same objects, so a test can change one
// after construction and the next Install sees it.
struct LevelChoiceTest : Testing::LevelFilesTest {
    std::shared_ptr<Engine::DiContainer> app = std::make_shared<Engine::DiContainer>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    // Scores tell the records apart. The id b occurs twice, with 2 and 99, to show which one a
    // lookup takes, and extra is a level that the order does not name, reachable only by a debug
    // id.
    std::shared_ptr<LevelsConfiguration> levels = std::make_shared<LevelsConfiguration>(*LevelsConfiguration::Create(
        LevelsJson({LevelJson("a", R"("TargetScore": 1)"), LevelJson("b", R"("TargetScore": 2)"),
                    LevelJson("c", R"("TargetScore": 3)"), LevelJson("b", R"("TargetScore": 99)"),
                    LevelJson("extra", R"("TargetScore": 5)")})));
    // Positions 0, 1 and 2 are a, b and c, so 2 is the last valid player level.
    std::shared_ptr<LevelsOrderConfiguration> order = std::make_shared<LevelsOrderConfiguration>(
        *LevelsOrderConfiguration::Parse(R"({"LevelsOrder": {"a": null, "b": null, "c": null}})"));
    std::shared_ptr<GameModeState> mode = std::make_shared<GameModeState>();
    std::shared_ptr<LevelsLoadingConfiguration> loading = std::make_shared<LevelsLoadingConfiguration>();
    std::shared_ptr<DebugLoadLevelId> debugId = std::make_shared<DebugLoadLevelId>();
    std::shared_ptr<DebugDailyChallengeLoadLevelId> debugDailyId = std::make_shared<DebugDailyChallengeLoadLevelId>();
    std::shared_ptr<FixedDailyChallengeLevel> daily = std::make_shared<FixedDailyChallengeLevel>();
    // Shared by all installers of a test, which is what lets a debug file read by one install
    // still serve a later one.
    std::shared_ptr<DebugDailyChallengeLevels> debugDailyLevels = std::make_shared<DebugDailyChallengeLevels>();
    // Null until Install runs, and replaced by each further Install. Tuning and ColourKeys read
    // from it, so they must follow an install.
    std::shared_ptr<Engine::DiContainer> scene;

    LevelChoiceTest() {
        app->BindInstance(profile);
        app->BindInstance(levels);
        app->BindInstance(order);
        app->BindInstance(mode);
        app->BindInstance(loading);
        app->BindInstance(debugId);
        app->BindInstance(debugDailyId);
        // Bound by interface, since the installer asks for the abstract choice and not for the
        // test's class.
        app->Bind<IDailyChallengeLevelChoice>().FromInstance(daily);
        app->Bind<GenericLevelConfigurationProvider>().AsSingle();
        app->Bind<IConfigurationProvider<InvisibleHandsConfiguration>>().FromInstance(
            std::make_shared<FixedConfigurationProvider<InvisibleHandsConfiguration>>(
                std::make_shared<const InvisibleHandsConfiguration>(*InvisibleHandsConfiguration::Parse(Hands))));
    }

    // Each call makes a new scene and a new installer, so no choice carries over from the call
    // before. What does carry over is the state in the fixture: debug ids, the profile and the
    // debug daily levels.
    std::shared_ptr<LevelConfiguration> Install() {
        scene = std::make_shared<Engine::DiContainer>(app);
        LevelConfigurationInstaller installer(folder, debugDailyLevels);
        scene->Install(installer);
        return scene->Resolve<LevelConfiguration>();
    }
    // Installs a level of the given keys as the only one, at index 0.
    std::shared_ptr<LevelConfiguration> InstallLevel(const std::string& keys) {
        // The record goes in front of the existing ones, which stay in the list. The order's first
        // id is a and a lookup takes the first match, so the new record wins over the original a,
        // and over those of earlier calls in the same test.
        levels->Levels->insert(levels->Levels->begin(),
                               std::make_shared<LevelConfiguration>(
                                   *LevelsConfiguration::Create(LevelsJson({LevelJson("a", keys)}))->Levels->front()));
        return Install();
    }
    // Dereferences the lookup directly, so the bound tuning must have a weight for t, as all four
    // in Hands do.
    int Tuning() { return *scene->Resolve<InvisibleHandConfiguration>()->StacksBaseWeights.Find("t"); }
    // Lists the table's keys in iteration order, which is how the rescaling tests see the effect
    // of a scale.
    std::vector<int> ColourKeys() {
        std::vector<int> keys;
        for (const auto& [brc, weights] : scene->Resolve<InvisibleHandConfiguration>()->ColorsWeightsByBRC)
            keys.push_back(brc);
        return keys;
    }
    void WriteDebugDailyLevels(const std::string& text) {
        const auto path = folder / DailyChallengeLevelsConst::DailyChallengesLevelsConfigurationPath;
        std::filesystem::create_directories(path.parent_path());
        // ASSERT in a helper leaves only the helper, not the test, when the write fails.
        ASSERT_TRUE(Engine::AtomicFile::Write(path, text));
    }
};

TEST_F(LevelChoiceTest, JourneyLevelChoice) {
    // Each row sets the profile, the local flag and the debug id, then gives the score, the log
    // text and the debug id left afterwards. A debug id counts only with the local flag on and a
    // text that is not empty; it is then used up even if no level has it. In the unknown row, nope
    // is cleared and level a with score 1 is played. Positions past the end play the last level
    // and log an error.
    struct Case {
        const char* name;
        int currentLevel;
        bool useLocal;
        std::optional<std::string> debug;
        int score; // TargetScore of the level played
        const char* logged; // "" for no error
        std::optional<std::string> debugAfter;
    };
    const Case cases[] = {
        {"first index", 0, false, std::nullopt, 1, "", std::nullopt},
        {"last index", 2, false, std::nullopt, 3, "", std::nullopt},
        {"one past the last", 3, false, std::nullopt, 3, "No level configuration in order for player level 3!", std::nullopt},
        {"far past the last", 40, false, std::nullopt, 3, "No level configuration in order for player level 40!", std::nullopt},
        {"two levels with one id", 1, false, std::nullopt, 2, "", std::nullopt},
        {"debug id known", 0, true, "extra", 5, "No level with Id extra in Level Orders Configuration", std::nullopt},
        {"debug id unknown", 0, true, "nope", 1, "No debug level configuration with id nope!", std::nullopt},
        {"debug id empty", 2, true, "", 3, "", ""},
        {"debug id without local levels", 1, false, "extra", 2, "", "extra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        profile->SetCurrentLevel(c.currentLevel);
        loading->UseLocalLevelsOnly = c.useLocal;
        debugId->SetValue(c.debug);
        const auto level = Install();
        EXPECT_EQ(level->TargetScore(), c.score);
        // Tests the first character: an empty text means that no error of any kind may be logged,
        // not merely that nothing is looked for.
        if (*c.logged) EXPECT_TRUE(log->Contains(c.logged));
        else EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
        EXPECT_EQ(debugId->Value(), c.debugAfter);
    }
}

// A scene's builder chooses over the dispatcher's context before the scene's own exists; the
// bindings then bind that choice, even though the debug id it used is gone and the profile
// moved on since.
TEST_F(LevelChoiceTest, AChoiceMadeEarlyIsTheOneBound) {
    profile->SetCurrentLevel(1);
    loading->UseLocalLevelsOnly = true;
    debugId->SetValue(std::string("extra"));
    LevelConfigurationInstaller installer(folder, debugDailyLevels);
    // The reference points into the installer, so the installer has to live as long as the choice
    // is used.
    const LevelConfigurationInstaller::Choice& choice = installer.Choose(*app);
    ASSERT_TRUE(choice.Level);
    EXPECT_EQ(choice.Level->Id(), "extra");
    EXPECT_EQ(debugId->Value(), std::nullopt);
    // Choosing again now would give c, since the debug id is gone and the position is 2. Getting
    // extra in the scene proves that the stored choice was bound.
    profile->SetCurrentLevel(2);
    scene = std::make_shared<Engine::DiContainer>(app);
    scene->Install(installer);
    // Compares pointers, so the scene must share the chosen object itself, not an equal copy.
    EXPECT_EQ(scene->Resolve<LevelConfiguration>(), choice.Level);
    EXPECT_EQ(scene->Resolve<InvisibleHandConfiguration>(), choice.Tuning);
}

TEST_F(LevelChoiceTest, AnEmptyOrderCannotStart) {
    // A position past the end falls back to the last entry, but an empty order has none, so the
    // install throws.
    order->Levels.clear();
    EXPECT_THROW(Install(), Engine::ArgumentOutOfRangeError);
}

TEST_F(LevelChoiceTest, GemTargetsAppendTheirChipsToACopy) {
    // The target's number does not matter for the colours: two gems still append x once. The chips
    // follow the level's own a, b, c in the order gem x, star w, heart v.
    const auto level = InstallLevel(R"("TargetGems": 2, "TargetHeartGems": 1)");
    EXPECT_EQ(level->Colors(), (std::vector<Chip>{u'a', u'b', u'c', u'x', u'v'}));
    const auto all = InstallLevel(R"("TargetGems": 1, "TargetStarGems": 1, "TargetHeartGems": 1)");
    EXPECT_EQ(all->Colors(), (std::vector<Chip>{u'a', u'b', u'c', u'x', u'w', u'v'}));
    // The stored record still has its three colours, so a second install of it would not append
    // the chips twice.
    EXPECT_EQ(levels->Levels->front()->Colors().size(), 3u);
}

TEST_F(LevelChoiceTest, GenericSettingsFillOnlyAbsentOnesAndLeaveTheRecord) {
    // The zero reward is written on purpose: a setting counts as absent only when its key is
    // missing, so 0 must survive while the missing cost and trophy count are filled with 900 and
    // 1.
    const auto level = InstallLevel(R"("MaxBlockSize": 6, "CurrencyReward": 0)");
    EXPECT_EQ(level->MaxBlockSize(), 6);
    EXPECT_EQ(level->CurrencyReward(), 0);
    EXPECT_EQ(level->PlayOnCost(), 900);
    EXPECT_EQ(level->TrophyCount(), 1);
    EXPECT_FALSE(levels->Levels->front()->Settings().PlayOnCost.has_value());
}

TEST_F(LevelChoiceTest, DailyChallengeModePlaysTheDaysLevelWithoutChangingIt) {
    // The level is in neither the levels list nor the order, so only the daily choice can supply
    // it. The missing cost is filled with 900 on a copy.
    daily->level = std::make_shared<const LevelConfiguration>(
        *LevelsConfiguration::Create(LevelsJson({LevelJson("dc_12", R"("TargetGems": 1)")}))->Levels->front());
    mode->SetValue(GameMode::DailyChallenge);
    const auto level = Install();
    EXPECT_EQ(level->Id(), "dc_12");
    EXPECT_EQ(level->PlayOnCost(), 900);
    EXPECT_FALSE(daily->level->Settings().PlayOnCost.has_value());
}

TEST_F(LevelChoiceTest, AnotherGameModeIsOutOfRange) {
    // A value outside the handled modes makes the install itself throw rather than fall back to
    // the journey level.
    mode->SetValue(static_cast<GameMode>(5));
    EXPECT_THROW(Install(), Engine::ArgumentOutOfRangeError);
}

TEST_F(LevelChoiceTest, DebugDailyChallengeLevel) {
    // The steps build on each other. The mode is left as constructed, so a is the level chosen
    // without a debug level, and a successful debug lookup replaces it.
    loading->UseLocalDailyChallengeLevelsOnly = true;

    debugDailyId->SetValue("dbg");
    EXPECT_EQ(Install()->Id(), "a");
    EXPECT_TRUE(log->Contains("Can't load DailyChallengesLevelsConfiguration. Wrong file location."));
    EXPECT_EQ(debugDailyId->Value(), "dbg");

    // The id is still dbg from the first step, since neither a missing nor a broken file uses it
    // up. A failed read is not kept either: the valid file written next is picked up.
    WriteDebugDailyLevels("[not json");
    log->Clear();
    EXPECT_EQ(Install()->Id(), "a");
    EXPECT_TRUE(log->Contains("DailyChallengesLevelsConfiguration is null!"));

    WriteDebugDailyLevels(LevelsJson({LevelJson("dbg", R"("TargetScore": 77)")}));
    EXPECT_EQ(Install()->Id(), "dbg");
    EXPECT_FALSE(debugDailyId->Value().has_value());

    // No level with the id: the level chosen before is kept, and the id is used up.
    debugDailyId->SetValue("nope");
    log->Clear();
    EXPECT_EQ(Install()->Id(), "a");
    EXPECT_TRUE(log->Contains("nope"));
    EXPECT_FALSE(debugDailyId->Value().has_value());

    // Read once and kept.
    std::filesystem::remove_all(folder / "Project");
    debugDailyId->SetValue("dbg");
    EXPECT_EQ(Install()->Id(), "dbg");

    // Without the flag the id is left alone.
    loading->UseLocalDailyChallengeLevelsOnly = false;
    debugDailyId->SetValue("dbg");
    EXPECT_EQ(Install()->Id(), "a");
    EXPECT_EQ(debugDailyId->Value(), "dbg");
}

// The name is tried first, then the text is read as a position counted from 0, so 2 means the
// third tuning, hard, with weight 3. A text that is neither uses the first tuning silently, while
// a number outside 0 to 3 also uses the first but logs an error.
TEST_F(LevelChoiceTest, TuningByNameThenPosition) {
    struct Case {
        const char* hand;
        int tuning;
        bool logged;
    };
    const Case cases[] = {
        {"normal", 2, false}, {"2", 3, false}, {"unknown", 1, false}, {"5", 1, true}, {"-1", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        log->Clear();
        // The value is always quoted, so a position such as 2 reaches the parser as a string.
        InstallLevel(std::string(R"("InvisibleHand": ")") + c.hand + "\"");
        EXPECT_EQ(Tuning(), c.tuning);
        EXPECT_EQ(log->Count(Engine::LogLevel::Error) > 0, c.logged);
    }
}

// Each key is multiplied by the level's ScaleBRC times the tuning's GlobalScaleBRC. For normal
// with 3 that is 3 x 0.5 = 1.5, so 4 becomes 6 and 10 becomes 15. A scale of 0 leaves the keys as
// they are; multiplying would collapse all three into 0.
TEST_F(LevelChoiceTest, TuningKeysAreRescaledByScaleBrcTimesGlobalScale) {
    struct Case {
        const char* keys;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {R"("InvisibleHand": "easy")", {0, 2, 5}},                      // generic 1.0 x global 0.5
        {R"("InvisibleHand": "easy", "ScaleBRC": 0)", {0, 4, 10}},      // the entry itself
        {R"("InvisibleHand": "plain", "ScaleBRC": 2)", {0, 8, 20}},     // no GlobalScaleBRC reads 1.0
        {R"("InvisibleHand": "normal", "ScaleBRC": 3)", {0, 6, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        InstallLevel(c.keys);
        EXPECT_EQ(ColourKeys(), c.expected);
    }
}

TEST_F(LevelChoiceTest, NoTuningsBindNone) {
    // A new parent is needed because the fixture's already binds a provider with tunings. The
    // loading flags, debug ids and daily choice are left out, so this also shows that a journey
    // level installs without them.
    app = std::make_shared<Engine::DiContainer>();
    app->BindInstance(profile);
    app->BindInstance(levels);
    app->BindInstance(order);
    app->BindInstance(mode);
    app->Bind<GenericLevelConfigurationProvider>().AsSingle();
    // The provider exists but returns null, which is the case under test: the error is logged and
    // the tuning stays unbound, yet the level is still bound.
    app->Bind<IConfigurationProvider<InvisibleHandsConfiguration>>().FromInstance(
        std::make_shared<FixedConfigurationProvider<InvisibleHandsConfiguration>>(nullptr));
    Install();
    EXPECT_TRUE(log->Contains("Failed to Parse JSON file: InvisibleHandConfiguration.json"));
    EXPECT_FALSE(scene->HasBinding<InvisibleHandConfiguration>());
    EXPECT_TRUE(scene->HasBinding<LevelConfiguration>());
}

} // namespace
} // namespace Client::Runtime
