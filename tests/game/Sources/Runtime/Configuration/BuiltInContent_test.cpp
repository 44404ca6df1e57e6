/*
 * Reads the shipped JSON resources through the game's own readers and checks them for unread keys,
 * missing members and contradictions between files. One table pairs most resources with a reader
 * and its required members, and a key recorder notes what each reader looks up. The later tests
 * load the parsed records together into one bundle and compare levels, order, chapters, hand
 * tuning, unlock levels and daily months with each other. A content change in one file can
 * therefore fail a test because of another file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Core/Enum.h"
#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Json/Json.h"
#include "engine/Storage/DataFolders.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Configuration/AdBreakConfiguration.h"
#include "game/Sources/Runtime/Configuration/AnalyticsConfiguration.h"
#include "game/Sources/Runtime/Configuration/BankStackInjectionsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Board/InvisibleHandConstants.h"
#include "game/Sources/Runtime/Configuration/CellConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/CellUnlockScoreTableConfiguration.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationEventList.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/WeeklyQuestsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/WinnersWheelConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameServerConfigurationURLs.h"
#include "game/Sources/Runtime/Configuration/GameplayMechanicsConfiguration.h"
#include "game/Sources/Runtime/Configuration/GenericLevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/HapticConfig.h"
#include "game/Sources/Runtime/Configuration/InvisibleHandsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "game/Sources/Runtime/Configuration/NotificationsConfiguration.h"
#include "game/Sources/Runtime/Configuration/RateUsConfiguration.h"
#include "game/Sources/Runtime/Configuration/ShopConfiguration.h"
#include "game/Sources/Runtime/Configuration/StackGenerationConfiguration.h"

// The content the game ships: every built-in resource read by its own reader, with no key
// its reader ignores, and the values checked against each other.
namespace Client::Runtime {
namespace {

using Json = nlohmann::ordered_json;

// Reads one resource by its name without the extension. A failed read is reported but does not
// stop the test, and the caller then goes on with whatever content the result holds.
std::string Text(const std::string& name) {
    const Engine::FileReadResult read = Engine::AtomicFile::Read(Engine::DataFolders::DefaultResources() / (name + ".json"));
    EXPECT_TRUE(read.Ok()) << name << ": " << read.error;
    return read.content;
}

// Gives the raw document, free of any reader's defaults. Text that does not parse is reported and
// yields a JSON null, on which HasKey answers false.
Json JsonOf(const std::string& name) {
    const auto parsed = Engine::TryParseJson(Text(name));
    EXPECT_TRUE(parsed.Value) << name << ": " << parsed.Error;
    return parsed.Value ? *parsed.Value : Json();
}

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char may hold.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Looks for a key of the object itself, not of nested ones, ignoring case. A value that is not an
// object has no keys.
bool HasKey(const Json& object, const std::string& key) {
    if (!object.is_object()) return false;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (Lower(it.key()) == Lower(key)) return true;
    return false;
}

// The keys a record's field table reads (its fields and properties, not its write-only keys).
struct ReadKeys {
    std::vector<std::string> keys;
    template <typename T>
    void Field(const char* key, const T&) {
        keys.emplace_back(key);
    }
    // Takes part in the visit but records nothing, so a key that is only written is not demanded
    // of the content.
    template <typename T>
    void WriteOnly(const char*, const T&) {}
    template <typename T, typename Set>
    void Property(const char* key, const T&, Set&&) {
        keys.emplace_back(key);
    }
};

// Runs the record's own field visit over a default record and returns the names met. Required
// members taken from here follow the record by themselves: a field added to it must then also
// appear in the shipped resource.
template <typename T>
std::vector<std::string> FieldTable() {
    ReadKeys visitor;
    T record{};
    T::VisitJson(record, visitor);
    return visitor.keys;
}

// Members that each shipped level must spell out, even where the reader could do without them.
// Case does not matter, as they are looked up with HasKey.
const std::vector<std::string> LevelKeys = {"Id",         "BankId",          "ContentHash",      "Colors",
                                            "Field",      "TargetScore",     "TargetWoodPlanks", "TargetCoins",
                                            "TargetGems", "TargetHeartGems", "TargetStarGems",   "TargetEggs",
                                            "TargetEggsBrown", "TargetSleepingTile", "InvisibleHand"};

// One row of the reader table: the resource's file name, a way to read its text and the members it
// may not leave out.
struct Resource {
    std::string name;
    std::function<bool(const std::string&)> read; // true when the reader gives its record
    std::vector<std::string> required;           // top-level members the content must hold
};

// Adapts a type whose static Parse returns an optional-like result. The parsed record is dropped,
// as only success counts here.
template <typename T>
std::function<bool(const std::string&)> ByParse() {
    return [](const std::string& text) { return T::Parse(text).has_value(); };
}

// The same adapter for records that are parsed through the shared feature record entry point
// instead of a Parse of their own.
template <typename T>
std::function<bool(const std::string&)> ByFeatureRecord() {
    return [](const std::string& text) { return FeatureRecord::Parse<T>(text).has_value(); };
}

// Builds the reader table. Rows with a written-out lambda are for types without a Parse; for the
// two read through get, false comes back only when the text is not JSON. Rows that use FieldTable
// demand each key the record reads, while the others list their required members by hand, so a new
// field there must be added to the list too.
std::vector<Resource> Resources() {
    std::vector<Resource> rows = {
        {"LevelsConfiguration", [](const std::string& t) { return LevelsConfiguration::Create(t).has_value(); }, {"Levels"}},
        {"LevelsOrderConfiguration", ByParse<LevelsOrderConfiguration>(), {"Levels"}},
        {"ChaptersConfiguration", ByParse<ChaptersConfiguration>(), {"ChapterSetId", "ChaptersOrder"}},
        {"GenericLevelConfiguration",
         [](const std::string& t) {
             const auto parsed = Engine::TryParseJson(t);
             if (!parsed.Value) return false;
             (void)parsed.Value->get<GenericLevelConfiguration>();
             return true;
         },
         {"playon_cost", "max_block_size", "currency_reward", "game_board_rotation", "currency_reward_multiplier", "scale_brc",
          "is_hard", "trophy_count"}},
        {"LevelsLoadingConfiguration",
         [](const std::string& t) {
             const auto parsed = Engine::TryParseJson(t);
             if (!parsed.Value) return false;
             (void)parsed.Value->get<LevelsLoadingConfiguration>();
             return true;
         },
         {"UseLocalLevelsOnly", "UseLocalBundlesOnly", "UseLocalDailyChallengeLevelsOnly"}},
        {"GameConfiguration", ByParse<GameConfiguration>(),
         {"ScorePerChip", "PlayerConfiguration", "BoostersConfiguration", "TargetProgressionWeight", "MovementSolverMergeWeight",
          "MovementSolverTilesWeight", "RevealedBlockWeight", "MergeDepthThresholdStep", "RedirectToLobbyAfterLevel",
          "TutorialLevels", "DelayBeforeBlockRemove", "DelayBetweenFlipAnimation", "FlipAnimationDuration", "MaxMergeTime",
          "TimingsMultipliers", "WeeklyQuestsTutorialLevel", "StreakUnlockLevel", "DailyChallengeUnlockLevel",
          "ChangeNameLevel", "WinnersWheelUnlockLevel", "PiggyBankUnlockLevel", "PiggyBankLevelPassCoinsAmount",
          "LeagueUnlockLevel", "RaceUnlockLevel", "LevelWinMultiplierUnlockLevel", "StreakAutoShowNumber",
          "MaxLteAutoShowPerSession", "ChapterAmbientSoundVolume", "ChapterMusicVolume", "LteNotificationDuration",
          "NoAdsDays", "NoAdsUnlockLevel", "ShuffleInvisibleHand", "PowerupsHintCooldown", "EmptyCellsToAlarmHint"}},
        {"InvisibleHandConfiguration", ByParse<InvisibleHandsConfiguration>(), {"InvisibleHands"}},
        {"StackGenerationConfiguration", ByParse<StackGenerationConfiguration>(), {"StackPatterns"}},
        {"BankStackInjectionConfiguration", ByParse<BankStackInjectionsConfiguration>(),
         {"BankStackInjections", "Positions", "Number"}},
        {"CellUnlockScoreTableConfiguration", ByParse<CellUnlockScoreTableConfiguration>(), {"ScoreTable"}},
        {"GameplayMechanicsConfiguration", ByParse<GameplayMechanicsConfiguration>(), {"PepperTargets"}},
        {"NotificationsConfiguration", ByParse<NotificationsConfiguration>(),
         {"DefaultTitle", "CompleteLevelNotificationSeconds", "DailyNotificationSeconds", "RaceNotificationSeconds",
          "DailyRewardsNotificationSeconds", "DailyChallengeNotificationSeconds", "DailyNotificationsMessages",
          "CompleteLevelMessages", "RaceTitle", "RaceMessages", "DailyRewardsMessages", "DailyChallengeMessages"}},
        {"RateUsConfiguration", ByParse<RateUsConfiguration>(),
         {"UnlockLevel", "MinSessionCount", "ShowCount", "ShowLevelInterval", "RedirectToEmailMinStarsCount",
          "RedirectToStoreMinStarsCount", "StartStarsCount", "ShowAfterWinLevel"}},
        {"AdBreakConfiguration", ByParse<AdBreakConfiguration>(),
         {"InactivityTimeoutSeconds", "RewardCoinsAmount", "TimeoutBeforeAdMs", "IsEnabled"}},
        {"AnalyticsConfiguration", ByParse<AnalyticsConfiguration>(),
         {"AppsflyerGameEndEventLevels", "AppsflyerGameStartEventLevels", "AppsflyerJourneyGameEndEventLevels",
          "AppsflyerJourneyLevelWonEventLevels", "AppsflyerGameCompleteEventLevels"}},
        {"ShopConfiguration", ByParse<ShopConfiguration>(), {"Items"}},
        {"WeeklyQuestsConfiguration", ByParse<WeeklyQuestsConfiguration>(), FieldTable<WeeklyQuestsConfiguration>()},
        {"DailyRewardsConfiguration", ByParse<DailyRewardsConfiguration>(), FieldTable<DailyRewardsConfiguration>()},
        {"LeaguesConfiguration", ByParse<LeaguesConfiguration>(), FieldTable<LeaguesConfiguration>()},
        {"GlobalLeaderboardConfiguration", ByParse<GlobalLeaderboardConfiguration>(),
         FieldTable<GlobalLeaderboardConfiguration>()},
        {"BotsBehaviorConfiguration", ByParse<BotsBehaviorConfiguration>(), FieldTable<BotsBehaviorConfiguration>()},
        {"BotNamesConfiguration", ByParse<BotNamesConfiguration>(), FieldTable<BotNamesConfiguration>()},
        {"BotNamesGenerationConfiguration", ByParse<BotNamesGenerationConfiguration>(),
         FieldTable<BotNamesGenerationConfiguration>()},
        {"StreaksConfiguration", ByFeatureRecord<StreaksConfiguration>(), FieldTable<StreaksConfiguration>()},
        {"DefaultRaceConfiguration", ByFeatureRecord<RaceConfiguration>(), FieldTable<RaceConfiguration>()},
        {"WinnersWheelConfiguration", ByParse<WinnersWheelConfiguration>(), FieldTable<WinnersWheelConfiguration>()},
        {"DailyChallengeGeneralConfiguration", ByParse<DailyChallengeGeneralConfiguration>(),
         {"RetryInterstitialPlacement", "RegularMilestones", "RegularFTUEMilestones", "TutorialLevelsConfiguration"}},
        {"DailyChallengeEvents", ByParse<DailyChallengeConfigurationEventList>(), {"events"}},
        {"GameServerConfigurationURLs", ByParse<GameServerConfigurationURLs>(),
         {"DailyChallengeEvents", "DailyChallengeConfigurations"}},
        {std::string(DailyChallengeConfiguration::DefaultResourceName), ByParse<DailyChallengeConfiguration>(),
         {"Id", "LevelsConfiguration"}},
    };
    // The twelve monthly resources share one reader and one list of members, so they are added by
    // number, with months counted from 1.
    for (int month = 1; month <= 12; ++month)
        rows.push_back({DailyChallengeConfiguration::MonthResourceName(month), ByParse<DailyChallengeConfiguration>(),
                        {"Id", "LevelsConfiguration"}});
    return rows;
}

// Every level object of the level-holding resources, with where it stands.
std::vector<std::pair<std::string, Json>> LevelObjects() {
    std::vector<std::pair<std::string, Json>> levels;
    // Copies each level out of its document, because the parsed documents are temporaries that are
    // gone after the call. The label joins the place and the id, so a failure names the level at
    // fault.
    const auto add = [&](const std::string& where, const Json& list) {
        for (const Json& level : list) levels.emplace_back(where + " " + level.value("Id", "<no id>"), level);
    };
    add("LevelsConfiguration", JsonOf("LevelsConfiguration")["Levels"]);
    add("tutorial", JsonOf("DailyChallengeGeneralConfiguration")["TutorialLevelsConfiguration"]["Levels"]);
    add("default month", JsonOf(std::string(DailyChallengeConfiguration::DefaultResourceName))["LevelsConfiguration"]["Levels"]);
    for (int month = 1; month <= 12; ++month) {
        const std::string name = DailyChallengeConfiguration::MonthResourceName(month);
        add(name, JsonOf(name)["LevelsConfiguration"]["Levels"]);
    }
    return levels;
}

// Proves the tool that the next test leans on. The lower-case "scoreperchip" counts as read, since
// lookups ignore case. "Hammer" and "0" are map keys chosen by the content and are not reported
// either, but the misspelt member inside "Hammer" is.
TEST(BuiltInContent, TheKeyRecorderNamesMisspeltKeysAtAnyDepthButNotMapKeys) {
    Engine::ScopedLogCapture quiet;
    // Made before the inner recorder to show how they nest: while the inner one lives, it alone
    // receives the lookups.
    ConfigurationJson::KeyLookupRecorder outer;
    {
        ConfigurationJson::KeyLookupRecorder recorder;
        ASSERT_TRUE(GameConfiguration::Parse(
            R"({"scoreperchip": 1, "ScorePerChp": 2, "BoostersConfiguration": {"Hammer": {"Cost": 5, "UnlockLevl": 3}},)"
            R"( "TimingsMultipliers": {"0": {"FlipAnimationDuration": 1}}})"));
        const std::vector<std::string> unread = recorder.UnreadKeys();
        ASSERT_EQ(unread.size(), 2u);
        // rfind with position 0 matches only at the start of the string, so this asks whether the
        // message begins with the quoted key. The rest of the message is left open.
        EXPECT_EQ(unread[0].rfind("\"ScorePerChp\" in ", 0), 0u) << unread[0];
        EXPECT_EQ(unread[1].rfind("\"UnlockLevl\" in ", 0), 0u) << unread[1];
    }
    // Nothing of the inner parse reached the outer recorder. With the inner one gone, the next
    // parse is recorded by the outer one again.
    EXPECT_EQ(outer.SearchedObjects(), 0u);
    ASSERT_TRUE(WeeklyQuestsConfiguration::Parse(R"({"Version": 1, "WeeklyQuests": {"q": {"Objectve": 3}}})"));
    ASSERT_EQ(outer.UnreadKeys().size(), 1u);
    EXPECT_EQ(outer.UnreadKeys()[0].rfind("\"Objectve\"", 0), 0u);
}

// For each row, the reader must succeed, look up each key present and log no error or warning; the
// raw document must then hold the required members. These are separate demands: an unread key
// points to a spelling mistake, while a missing one could be hidden by a default.
TEST(BuiltInContent, EveryResourceReadsThroughItsReaderWithEveryKeyReadAndNothingLogged) {
    for (const Resource& row : Resources()) {
        SCOPED_TRACE(row.name);
        // The text is fetched before the log capture and the recorder start, so both see only what
        // the reader itself does.
        const std::string text = Text(row.name);
        Engine::ScopedLogCapture log;
        ConfigurationJson::KeyLookupRecorder recorder;
        EXPECT_TRUE(row.read(text));
        // A reader that bypassed the recorder would leave an empty list of unread keys and pass
        // for nothing. At least one searched object shows that the recorder was in use.
        EXPECT_GT(recorder.SearchedObjects(), 0u);
        for (const std::string& key : recorder.UnreadKeys()) ADD_FAILURE() << "a key no reader reads: " << key;
        EXPECT_EQ(log->Count(Engine::LogLevel::Error) + log->Count(Engine::LogLevel::Warning), 0u);
        const Json json = JsonOf(row.name);
        // The raw document is searched here rather than the parsed record, because a record cannot
        // tell a default from a value that was given.
        for (const std::string& key : row.required) EXPECT_TRUE(HasKey(json, key)) << "missing " << key;
    }
    for (const auto& [where, level] : LevelObjects())
        for (const std::string& key : LevelKeys) EXPECT_TRUE(HasKey(level, key)) << where << " misses " << key;
}

// These two resources stand outside the reader table, so their keys are compared with known sets
// instead of through the recorder.
TEST(BuiltInContent, TheHapticsTableAndTheChipColoursHoldOnlyTheirReadersKeys) {
    Engine::ScopedLogCapture log;
    const Json haptics = JsonOf("HapticsConfiguration");
    const Haptic::HapticConfig table = haptics.get<Haptic::HapticConfig>();
    // Serialising a default entry gives the set of keys that the type writes, which serves as the
    // list of allowed keys.
    const Json written = Json(Haptic::HapticConfig::HapticEntry{});
    ASSERT_TRUE(haptics.contains("Entries"));
    // Equal sizes show that the reader dropped no entry on the way.
    ASSERT_EQ(haptics["Entries"].size(), table.Entries.size());
    for (const Json& entry : haptics["Entries"])
        for (auto it = entry.begin(); it != entry.end(); ++it)
            EXPECT_TRUE(written.contains(it.key())) << "a haptics key no reader reads: " << it.key();
    using Type = Haptic::HapticConfig::EntryType;
    // Walks the enum itself, so a newly added type fails here until the table has an entry for it.
    // None is the one value that needs no entry.
    for (const Type type : Engine::Enum::Members<Type>()) {
        if (type == Type::None) continue;
        EXPECT_TRUE(table.FirstEntry(type)) << "no haptic entry for " << Engine::Enum::Name(type);
    }

    const Json chips = JsonOf("ChipColorSettings");
    const ChipColorSettings colours = ChipColorSettings::FromJsonText(Text("ChipColorSettings"));
    // As with the haptics, an entry lost or merged in reading would make the counts differ.
    ASSERT_EQ(chips.size(), colours.ChipColors().size());
    for (const Json& entry : chips)
        for (auto it = entry.begin(); it != entry.end(); ++it)
            EXPECT_TRUE(it.key() == "Id" || it.key() == "Color") << "a chip colour key no reader reads: " << it.key();
    EXPECT_EQ(log->Count(Engine::LogLevel::Error) + log->Count(Engine::LogLevel::Warning), 0u);
}

// ---- cross-checks ----

struct Content {
    // Parses the resources that the cross-checks compare. Each result is dereferenced directly, so
    // this constructor requires that they all parse; the reader test above is the one that reports
    // a resource that does not. The log is captured meanwhile to keep the output quiet.
    Content() {
        Engine::ScopedLogCapture quiet;
        levels = *LevelsConfiguration::Create(Text("LevelsConfiguration"));
        order = *LevelsOrderConfiguration::Parse(Text("LevelsOrderConfiguration"));
        chapters = *ChaptersConfiguration::Parse(Text("ChaptersConfiguration"));
        game = *GameConfiguration::Parse(Text("GameConfiguration"));
        hands = *InvisibleHandsConfiguration::Parse(Text("InvisibleHandConfiguration"));
        patterns = *StackGenerationConfiguration::Parse(Text("StackGenerationConfiguration"));
        injections = *BankStackInjectionsConfiguration::Parse(Text("BankStackInjectionConfiguration"));
        scoreTable = *CellUnlockScoreTableConfiguration::Parse(Text("CellUnlockScoreTableConfiguration"));
        general = *DailyChallengeGeneralConfiguration::Parse(Text("DailyChallengeGeneralConfiguration"));
        colours = ChipColorSettings::FromJsonText(Text("ChipColorSettings"));
        generic = Engine::TryParseJson(Text("GenericLevelConfiguration")).Value->get<GenericLevelConfiguration>();
        for (int month = 1; month <= 12; ++month)
            months.push_back(*DailyChallengeConfiguration::Parse(Text(DailyChallengeConfiguration::MonthResourceName(month))));
        defaultMonth = *DailyChallengeConfiguration::Parse(Text(std::string(DailyChallengeConfiguration::DefaultResourceName)));
    }

    // Every shipped level: the journey, each month, the default month and the tutorial levels.
    std::vector<std::pair<std::string, std::shared_ptr<LevelConfiguration>>> AllLevels() const {
        std::vector<std::pair<std::string, std::shared_ptr<LevelConfiguration>>> all;
        // A list without levels counts as empty. The level objects are shared with this bundle,
        // not copied.
        const auto add = [&](const std::string& where, const LevelsConfiguration& list) {
            for (const auto& level : list.Levels.value_or(std::vector<std::shared_ptr<LevelConfiguration>>{}))
                all.emplace_back(where + " " + level->Id().value_or("<no id>"), level);
        };
        add("journey", levels);
        add("tutorial", general.TutorialLevelsConfiguration);
        add("default month", defaultMonth.Levels());
        // The vector starts at 0 and the label at 1, so months[0] appears as "month 1".
        for (std::size_t m = 0; m < months.size(); ++m) add("month " + std::to_string(m + 1), months[m].Levels());
        return all;
    }

    // Find returns null for a chip without an entry, so this asks whether the chip has a colour at
    // all.
    bool HasColour(Chip chip) const { return colours.Find(chip) != nullptr; }

    LevelsConfiguration levels;
    LevelsOrderConfiguration order;
    ChaptersConfiguration chapters;
    GameConfiguration game;
    InvisibleHandsConfiguration hands;
    StackGenerationConfiguration patterns;
    BankStackInjectionsConfiguration injections;
    CellUnlockScoreTableConfiguration scoreTable;
    DailyChallengeGeneralConfiguration general;
    ChipColorSettings colours;
    GenericLevelConfiguration generic;
    std::vector<DailyChallengeConfiguration> months;
    DailyChallengeConfiguration defaultMonth;
};

// Chips that a board may hold although no level lists them as a colour. The level test relies on
// both sides of this: presets may use them freely, and a level's colour list may not contain them.
bool IsSpecialChip(Chip c) { return c == u'0' || c == u's' || c == u'v' || c == u'w' || c == u'x'; }

// Checks each shipped level by itself and against the other resources: chips against the colour
// table, and score tables, hands and injections by name. The ASSERT lines guard values that are
// dereferenced afterwards; a failing one ends the whole test, so the levels after it are not
// looked at in that run.
TEST(BuiltInContent, EveryLevelIsWellFormedAndNamesOnlyWhatExists) {
    const Content content;
    const auto all = content.AllLevels();
    ASSERT_FALSE(all.empty());
    EXPECT_GE(content.generic.MaxBlockSize(), 1);
    for (const auto& [where, level] : all) {
        SCOPED_TRACE(where);
        ASSERT_TRUE(level->Field());
        const auto& cells = level->Field()->Cells();
        EXPECT_FALSE(cells.empty());
        // Writing the parsed cells back must give the very text they came from, so the cell reader
        // neither loses nor changes anything.
        EXPECT_EQ(CellConfigurationExtensions::ToStringConfiguration(cells), level->Field()->CellsString());

        // insert reports false for a position that is already present, which is how two cells in
        // one place are found.
        std::set<std::array<int, 2>> positions;
        for (const CellConfiguration& cell : cells) {
            ASSERT_TRUE(cell.Position);
            EXPECT_TRUE(positions.insert(*cell.Position).second) << "two cells at " << (*cell.Position)[0] << "."
                                                                 << (*cell.Position)[1];
            // A preset chip needs a colour entry, and must be either special or among the level's
            // own colours. A cell without a preset passes as an empty list.
            for (Chip chip : cell.Preset.value_or(ChipArray{}))
                EXPECT_TRUE(content.HasColour(chip) && (IsSpecialChip(chip) || std::count(level->Colors().begin(), level->Colors().end(), chip)))
                    << "preset chip " << static_cast<int>(chip);
            // An absent or empty name means that no score table is used, so only a real name is
            // looked up.
            if (cell.ScoreTableToUnlock && !cell.ScoreTableToUnlock->empty()) {
                const auto& table = content.scoreTable.ScoreTable;
                EXPECT_TRUE(std::any_of(table.begin(), table.end(),
                                        [&](const auto& entry) { return entry.first == *cell.ScoreTableToUnlock; }))
                    << "no score table " << *cell.ScoreTableToUnlock;
            }
        }

        EXPECT_FALSE(level->Colors().empty());
        // A set drops repeats, so a list such as a, b, a would give 2 against 3 and fail.
        std::set<Chip> distinct(level->Colors().begin(), level->Colors().end());
        EXPECT_EQ(distinct.size(), level->Colors().size());
        for (Chip colour : level->Colors()) {
            EXPECT_TRUE(content.HasColour(colour)) << "colour " << static_cast<int>(colour);
            EXPECT_FALSE(IsSpecialChip(colour)) << "colour " << static_cast<int>(colour);
        }

        if (level->PredefinedHandBRC()) {
            const auto& colours = level->Colors();
            for (const auto& [brc, stacks] : *level->PredefinedHandBRC()) {
                // Each predefined hand offers exactly three stacks, whatever the key it is listed
                // under.
                EXPECT_EQ(stacks.size(), 3u) << "predefined hand at " << brc;
                for (const std::string& stack : stacks) {
                    // One chip of the level's colours is enough, so a stack may mix in special
                    // chips. An empty stack fails, because any_of over nothing is false.
                    EXPECT_TRUE(std::any_of(stack.begin(), stack.end(), [&](char c) {
                        return std::count(colours.begin(), colours.end(), static_cast<Chip>(c)) > 0;
                    })) << "a predefined stack without a colour chip: " << stack;
                    for (char c : stack) EXPECT_TRUE(content.HasColour(static_cast<Chip>(c))) << stack;
                }
            }
        }

        ASSERT_TRUE(level->InvisibleHand());
        // The level refers to its hand tuning by name only, so a renamed tuning would leave the
        // reference dangling without this check.
        EXPECT_TRUE(content.hands.InvisibleHands.Contains(*level->InvisibleHand())) << *level->InvisibleHand();
        if (level->BankStackInjection()) {
            EXPECT_TRUE(content.injections.BankStackInjections.Contains(*level->BankStackInjection()))
                << *level->BankStackInjection();
        }
        // Gem goals are not compared with the board below, unlike coins or planks. Instead, a
        // level that asks for gems of any of the three kinds must name an injection.
        if (level->TargetGems() + level->TargetHeartGems() + level->TargetStarGems() > 0) {
            EXPECT_TRUE(level->BankStackInjection()) << "a gem goal without gem injection";
        }
        // The block size is optional for a level, but where it is given it must allow at least one
        // chip.
        if (level->Settings().MaxBlockSize) {
            EXPECT_GE(*level->Settings().MaxBlockSize, 1);
        }

        const int goals = level->TargetScore() + level->TargetWoodPlanks() + level->TargetCoins() + level->TargetGems() +
                          level->TargetHeartGems() + level->TargetStarGems() + level->TargetEggs() +
                          level->TargetEggsBrown() + level->TargetSleepingTile();
        EXPECT_GT(goals, 0) << "a level without a goal";
        // Counts what the board can deliver. Coins and sleeping tiles are counted per chip in the
        // presets, planks are summed as the number stored in the cell, and nests count one per
        // flagged cell.
        int coins = 0, planks = 0, nests = 0, brownNests = 0, tiles = 0;
        for (const CellConfiguration& cell : cells) {
            for (Chip chip : cell.Preset.value_or(ChipArray{})) {
                // A comparison adds 0 or 1, so a preset with three '0' chips adds 3 to the coins.
                coins += chip == u'0';
                tiles += chip == u's';
            }
            planks += cell.WoodPlanks;
            nests += cell.IsChickenOccupies;
            brownNests += cell.IsChickenBrownOccupies;
        }
        // Coins, planks, nests and sleeping tiles come only from the board.
        EXPECT_LE(level->TargetCoins(), coins);
        // The target may stay below the supply but not exceed it: with cells holding 2 and 3
        // planks, a target of 5 passes and 6 fails.
        EXPECT_LE(level->TargetWoodPlanks(), planks);
        EXPECT_LE(level->TargetEggs(), nests);
        EXPECT_LE(level->TargetEggsBrown(), brownNests);
        EXPECT_LE(level->TargetSleepingTile(), tiles);
    }
}

// The order must name each journey level exactly once, and the chapters must divide the positions
// of that order into ranges that touch without overlapping.
TEST(BuiltInContent, TheOrderAndTheChaptersCoverTheJourneyWithoutGaps) {
    const Content content;
    ASSERT_TRUE(content.levels.Levels);
    EXPECT_GE(content.order.Levels.size(), 30u);
    std::set<std::string> ids;
    // An absent id becomes the empty string, so a second level without an id would be caught as a
    // repeat.
    for (const auto& level : *content.levels.Levels) EXPECT_TRUE(ids.insert(level->Id().value_or("")).second) << level->Id().value_or("");
    std::set<std::string> ordered;
    for (const auto& [id, override] : content.order.Levels) {
        ASSERT_TRUE(id);
        EXPECT_TRUE(ids.count(*id)) << "the order names no level " << *id;
        EXPECT_TRUE(ordered.insert(*id).second) << "the order names " << *id << " twice";
    }
    // The loop has shown that each ordered id exists; comparing the sets also catches the reverse,
    // a level that the order leaves out.
    EXPECT_EQ(ordered, ids) << "a level outside the order is never played";

    ASSERT_TRUE(content.chapters.ChaptersOrder);
    EXPECT_EQ(content.chapters.ChaptersOrder->size(), 3u);
    EXPECT_GE(content.chapters.ChapterSetId, 0);
    // The position at which the next chapter must begin. If the first chapter covers 0 to 9, next
    // becomes 10, and a second one starting at 9 or 11 fails. Both ends of a range belong to the
    // chapter.
    int next = 0;
    for (const auto& [id, chapter] : *content.chapters.ChaptersOrder) {
        EXPECT_EQ(chapter->LevelFrom(), next) << "chapter " << id;
        EXPECT_GE(chapter->LevelTo(), chapter->LevelFrom()) << "chapter " << id;
        EXPECT_FALSE(chapter->AssetBundleKey().value_or("").empty()) << "chapter " << id;
        next = chapter->LevelTo() + 1;
    }
    // Positions start at 0, so with 30 ordered levels the last chapter must end at 29, which
    // leaves next at 30.
    EXPECT_EQ(next, static_cast<int>(content.order.Levels.size()));
}

// The tutorial depends on one exact spot of the first board, so editing that level can break it.
// The cell at 0.-1 must be empty and open, a neighbouring stack must show 'b' on top, and the
// first hand must offer a stack that also has 'b' on top.
TEST(BuiltInContent, TheFirstLevelFitsTheOnboardingTutorial) {
    const Content content;
    ASSERT_TRUE(content.game.TutorialLevels);
    ASSERT_FALSE(content.game.TutorialLevels->empty());
    EXPECT_EQ(content.game.TutorialLevels->front(), 0);
    // The first level is the one the order puts first, which need not be the first in the levels
    // file, so it is looked up by id.
    const std::string firstId = *content.order.Levels.front().first;
    std::shared_ptr<LevelConfiguration> first;
    for (const auto& level : *content.levels.Levels)
        if (level->Id() == firstId) first = level;
    ASSERT_TRUE(first);

    const auto& cells = first->Field()->Cells();
    // Returns a pointer into the level's own cells, or null where the board has no cell. The
    // pointer holds as long as the level is kept alive by the variable above.
    const auto at = [&](int x, int y) -> const CellConfiguration* {
        for (const CellConfiguration& cell : cells)
            if (*cell.Position == std::array<int, 2>{x, y}) return &cell;
        return nullptr;
    };
    const CellConfiguration* free = at(0, -1);
    ASSERT_TRUE(free) << "no cell at 0.-1";
    EXPECT_TRUE(free->Preset.value_or(ChipArray{}).empty());
    // All the counted locks and obstacles are added up, so one set value is enough to fail; the
    // flags and the score table follow on the next line.
    EXPECT_EQ(free->ScoreToUnlock + free->ScorePercentToUnlock + free->MovesToUnlock + free->WoodPlanks + free->PepperBombs, 0);
    EXPECT_FALSE(free->RVToUnlock || free->IsChickenOccupies || free->IsChickenBrownOccupies || free->ScoreTableToUnlock);
    // The neighbours of (0, -1), an even column.
    bool besideB = false;
    // Positions without a cell, and cells without chips, are skipped. One matching neighbour among
    // the six is enough. The last chip of a preset is its top, hence back().
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, -2}, {1, -2}, {1, -1}, {0, 0}, {-1, -1}, {-1, -2}})
        if (const CellConfiguration* cell = at(x, y); cell && cell->Preset && !cell->Preset->empty())
            besideB = besideB || cell->Preset->back() == u'b';
    EXPECT_TRUE(besideB) << "no stack with 'b' on top beside 0.-1";

    ASSERT_TRUE(first->PredefinedHandBRC());
    ASSERT_FALSE(first->PredefinedHandBRC()->empty());
    // The first predefined hand must belong to key 0, so that it is the one offered at the very
    // start.
    const auto& [brc, stacks] = first->PredefinedHandBRC()->front();
    EXPECT_EQ(brc, 0);
    EXPECT_TRUE(std::any_of(stacks.begin(), stacks.end(), [](const std::string& s) { return !s.empty() && s.back() == 'b'; }));
}

// The records bring their own Validate, which returns a list of problems, and each one becomes a
// failure of its own. Hands are validated together with the stack patterns because they refer to
// them. The rest checks the weights against the symbols that the shipped levels really use.
TEST(BuiltInContent, TheHandRecordsPassTheirChecksAndCoverEverySymbol) {
    const Content content;
    for (const std::string& p : content.patterns.Validate()) ADD_FAILURE() << "stack generation: " << p;
    for (const std::string& p : content.hands.Validate(&content.patterns)) ADD_FAILURE() << "invisible hand: " << p;
    for (const std::string& p : content.injections.Validate()) ADD_FAILURE() << "injection: " << p;
    for (char letter : content.patterns.AllPatternsLetters)
        EXPECT_TRUE(letter >= 'A' && letter <= 'Z') << "pattern letter " << letter;

    // Starts with the special chips and adds the colours of each shipped level, daily ones
    // included. A level with a new colour therefore requires a weight for it in each hand tuning.
    std::set<Chip> symbols = {u'0', u's', u'v', u'w', u'x'};
    for (const auto& [where, level] : content.AllLevels()) symbols.insert(level->Colors().begin(), level->Colors().end());
    for (const auto& [name, tuning] : content.hands.InvisibleHands) {
        for (Chip symbol : symbols)
            EXPECT_TRUE(tuning.WeightsByColor.Contains(symbol)) << name << " has no weights for " << static_cast<int>(symbol);
        // Colours come in one after another as a level goes on.
        const auto& first = tuning.ColorsWeightsByBRC[0].second;
        const auto& last = tuning.ColorsWeightsByBRC[tuning.ColorsWeightsByBRC.size() - 1].second;
        // At least one colour must still have zero weight in the first row, while the last row
        // needs six or more weights, all above zero. A first row of 1, 1, 1, 0, 0, 0 and a last
        // row of six ones would pass.
        EXPECT_GT(std::count_if(first.begin(), first.end(), [](float w) { return w == 0.0f; }), 0) << name;
        EXPECT_GE(last.size(), 6u) << name;
        EXPECT_TRUE(std::all_of(last.begin(), last.end(), [](float w) { return w > 0.0f; })) << name;
    }
}

// Checks the general settings against the length of the journey, so that nothing is tied to a
// level that the order does not reach, and checks that the merge timings are usable.
TEST(BuiltInContent, TheGameConfigurationFitsTheJourneyAndTheSolver) {
    const Content content;
    const GameConfiguration& game = content.game;
    const int journey = static_cast<int>(content.order.Levels.size());
    EXPECT_EQ(game.ScorePerChip, 1) << "the solver counts score progress in chips";
    ASSERT_TRUE(game.TimingsMultipliers);
    ASSERT_FALSE(game.TimingsMultipliers->empty());
    // The table must begin at combo 0, so that the lowest count already has a row.
    EXPECT_EQ(game.TimingsMultipliers->front().first, 0);
    // Holds the average of the three multipliers of the row before. Starting at 2 bounds the first
    // row's sum by about 6.
    float previous = 2.0f;
    for (const auto& [count, multipliers] : *game.TimingsMultipliers) {
        // Compares this row's sum with that of the row before, as three times its average is its
        // sum again. After 1, 1, 1 the next sum must stay below 3.001, so 0.9, 0.9, 0.9 passes and
        // 1.1, 1, 1 fails. The small margin lets equal rows pass despite rounding.
        EXPECT_LT(multipliers.DelayBeforeBlockRemove + multipliers.DelayBetweenFlipAnimation + multipliers.FlipAnimationDuration,
                  3.0f * previous + 0.001f) << "combo " << count;
        EXPECT_GT(multipliers.FlipAnimationDuration, 0.0f);
        // Must come after the checks, as they need the value of the row before.
        previous = (multipliers.DelayBeforeBlockRemove + multipliers.DelayBetweenFlipAnimation + multipliers.FlipAnimationDuration) / 3.0f;
    }
    EXPECT_GT(game.DelayBeforeBlockRemove, 0);
    EXPECT_GT(game.FlipAnimationDuration, 0);
    EXPECT_GT(game.MaxMergeTime, 0.0f);
    ASSERT_TRUE(game.ShuffleInvisibleHand);
    EXPECT_TRUE(InvisibleHandConstants::IsHandName(*game.ShuffleInvisibleHand));

    // Keyed by the setting's name so that a failure says which one is wrong. A new unlock setting
    // is checked only once it is added here.
    const std::map<std::string, int> unlocks = {
        {"WeeklyQuestsTutorialLevel", game.WeeklyQuestsTutorialLevel}, {"StreakUnlockLevel", game.StreakUnlockLevel},
        {"DailyChallengeUnlockLevel", game.DailyChallengeUnlockLevel}, {"ChangeNameLevel", game.ChangeNameLevel},
        {"WinnersWheelUnlockLevel", game.WinnersWheelUnlockLevel},     {"PiggyBankUnlockLevel", game.PiggyBankUnlockLevel},
        {"LeagueUnlockLevel", game.LeagueUnlockLevel},                 {"RaceUnlockLevel", game.RaceUnlockLevel},
        {"LevelWinMultiplierUnlockLevel", game.LevelWinMultiplierUnlockLevel},
        {"NoAdsUnlockLevel", game.NoAdsUnlockLevel},                   {"RedirectToLobbyAfterLevel", game.RedirectToLobbyAfterLevel}};
    for (const auto& [name, level] : unlocks) {
        // Together with the next line this allows 1 up to the last position: in a journey of 30
        // levels, 1 to 29 pass, while 0 and 30 fail.
        EXPECT_GT(level, 0) << name;
        EXPECT_LT(level, journey) << name;
    }
    ASSERT_TRUE(game.BoostersConfiguration);
    // Boosters have only an upper bound, so one that is open from the start, with level 0, is
    // accepted.
    for (const char* booster : {"Hammer", "Shuffle", "Hand"}) {
        const BoosterConfiguration* b = game.BoostersConfiguration->Find(booster);
        ASSERT_TRUE(b) << booster;
        EXPECT_LT(b->UnlockLevel, journey) << booster;
    }
    for (int level : *game.TutorialLevels) EXPECT_LT(level, journey);
    // A new player takes the first listed avatar, so it must be open from the start.
    ASSERT_TRUE(game.AvatarsUnlock);
    ASSERT_FALSE(game.AvatarsUnlock->empty());
    // The pairs hold avatar and level, and the list keeps its order, so front() is the first
    // avatar listed.
    EXPECT_EQ(game.AvatarsUnlock->front().second, 0);
    for (const auto& [avatar, level] : *game.AvatarsUnlock) {
        EXPECT_GE(level, 0) << avatar;
        EXPECT_LT(level, journey) << avatar;
    }
}

// Pins the versions that the shipped feature records must carry, then checks that the quests name
// known types and ranks. Raising a version in the content alone fails here.
TEST(BuiltInContent, TheFeatureRecordsKeepTheirVersionRules) {
    Engine::ScopedLogCapture quiet;
    const auto race = FeatureRecord::Parse<RaceConfiguration>(Text("DefaultRaceConfiguration"));
    ASSERT_TRUE(race);
    EXPECT_EQ(race->Version, 4);
    const auto leagues = LeaguesConfiguration::Parse(Text("LeaguesConfiguration"));
    ASSERT_TRUE(leagues);
    EXPECT_EQ(leagues->Version, LeaguesConfiguration::AcceptedVersion);
    EXPECT_FALSE(leagues->LeaguesSet.empty());
    for (const auto& [id, set] : leagues->LeaguesSet) {
        EXPECT_FALSE(set.Leagues.empty()) << id;
        // The version is stored twice, on the whole record and on each league, and both must be
        // the accepted one.
        for (const auto& league : set.Leagues) EXPECT_EQ(league.Version, LeaguesConfiguration::AcceptedVersion) << league.LeagueId.value_or("");
    }

    const auto quests = WeeklyQuestsConfiguration::Parse(Text("WeeklyQuestsConfiguration"));
    ASSERT_TRUE(quests);
    EXPECT_GT(quests->Version, 0) << "the first week is made at the first start only above 0";
    // The complete list of types the content may use. A quest whose type is spelt differently,
    // even in case alone, is not found in it.
    const std::set<std::string_view> types = {
        WeeklyQuestTypes::CollectChips, WeeklyQuestTypes::CompleteLevels, WeeklyQuestTypes::CompleteLevelsInRow,
        WeeklyQuestTypes::Merge3Blocks, WeeklyQuestTypes::PlayMinutes,    WeeklyQuestTypes::UnlockTiles,
        WeeklyQuestTypes::UseUnlockTile, WeeklyQuestTypes::UseHammer,     WeeklyQuestTypes::UseHand,
        WeeklyQuestTypes::UseRevive,    WeeklyQuestTypes::UseShuffle};
    for (const auto& [id, quest] : quests->WeeklyQuests) {
        EXPECT_TRUE(types.count(quest.Type)) << id << ": " << quest.Type;
        // A rank that is missing from this table has no number of quests assigned to it, so each
        // quest must use a listed rank.
        EXPECT_TRUE(quests->QuestsNumberByRank.Contains(quest.Rank)) << id << ": " << quest.Rank;
        EXPECT_GT(quest.Objective, 0) << id;
    }
    // The starting weeks refer to quests by id, and each such reference must resolve to a quest.
    for (const auto& [week, list] : quests->StartQuests)
        for (const auto& predefined : list) EXPECT_TRUE(quests->Resolve(predefined)) << predefined.QuestId;
}

// February counts 29 days, so its level list also covers a leap year.
int DaysIn(int month) { return month == 2 ? 29 : (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31; }

// Each month needs a level per day, and the event list must agree with the table of built-in
// addresses.
TEST(BuiltInContent, TheDailyChallengeHasALevelForEveryDayAndItsBuiltInUrls) {
    const Content content;
    for (int month = 1; month <= 12; ++month) {
        const auto& list = content.months[static_cast<std::size_t>(month - 1)].Levels().Levels;
        ASSERT_TRUE(list) << month;
        // More levels than days are fine; fewer would leave the last days of the month without
        // one. April, for example, needs at least 30.
        EXPECT_GE(static_cast<int>(list->size()), DaysIn(month)) << "month " << month;
    }
    ASSERT_TRUE(content.defaultMonth.Levels().Levels);
    // The default month is not tied to a calendar month, so it must cover the longest one.
    EXPECT_GE(content.defaultMonth.Levels().Levels->size(), 31u);
    ASSERT_TRUE(content.general.TutorialLevelsConfiguration.Levels);
    EXPECT_EQ(content.general.TutorialLevelsConfiguration.Levels->size(), 3u);
    EXPECT_FALSE(content.general.RegularMilestones.empty());
    EXPECT_FALSE(content.general.RegularFTUEMilestones.empty());

    Engine::ScopedLogCapture quiet;
    const auto events = DailyChallengeConfigurationEventList::Parse(Text("DailyChallengeEvents"));
    const auto urls = GameServerConfigurationURLs::Parse(Text("GameServerConfigurationURLs"));
    ASSERT_TRUE(events && urls);
    ASSERT_TRUE(urls->DailyChallengeEvents);
    // Maps the month of an event's start to its levels address. The year is ignored, so two events
    // that start in the same month of different years also collide, and emplace reports that with
    // false.
    std::map<int, std::string> byMonth;
    for (const auto& event : events->Events) {
        const auto start = Engine::DateTime::TryParse(event.StartTime);
        ASSERT_TRUE(start) << event.StartTime;
        EXPECT_TRUE(byMonth.emplace(start->Month(), event.DailyChallengeLevelsUrl).second) << "two events in month " << start->Month();
    }
    // Twelve distinct months can only be January to December, so none is missing.
    EXPECT_EQ(byMonth.size(), 12u);
    // Compares keys and addresses at once: each month must carry exactly the same text in both
    // resources, and a difference in one character is enough to fail.
    EXPECT_EQ(byMonth, urls->DailyChallengeConfigurations) << "a built-in month would be downloaded";
}

} // namespace
} // namespace Client::Runtime
