#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventData.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "packages/platform/AppsFlyer/AppsFlyerManager.h"
#include "packages/platform/AppsFlyer/AppsFlyerService.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"

namespace Client::Runtime::Analytics::Testing {
namespace {

using ::SolVendar::Analytics::ObjectPayload;
using ::SolVendar::Analytics::PayloadValue;
using ::SolVendar::Analytics::TextPayload;
using Names = std::vector<std::string>;

// The logger's level is shared state outside the fixture, so it is reset before and after each
// test; otherwise the verbose level one test sets would carry over into the next.
struct SenderTest : ::testing::Test {
    Engine::ScopedLogCapture log;
    // Declared before the sender because Outlets() returns functions that hold this object's
    // address: it has to exist first, outlive the sender and stay where it is.
    RecordingAnalyticsOutlets outlets;
    SendGenericAnalyticsEventCommand sender{outlets.Outlets()};

    SenderTest() { ::SolVendar::Logger::Reset(); }
    ~SenderTest() override { ::SolVendar::Logger::Reset(); }
};

TEST_F(SenderTest, AbsentValuesBecomeEmptyTextForThePlatformAndInTheCallersMap) {
    AnalyticsEventData data("Game_End");
    data.ArgumentType = "level";
    data.ArgumentValue = "4";
    data.GameType = "Journey";
    data.ScreenName = "Game_Screen";
    data.Payload = MakeAnalyticsPayload({{"gone", std::nullopt}, {"three", PayloadValue(3)}});
    // Shares the record's map instead of copying its entries. Execute takes the record by value,
    // but the map behind it stays the same one, so the empty text put in for the absent value
    // shows up here too.
    const auto callersMap = data.Payload;
    sender.Execute(data);

    ASSERT_EQ(outlets.platform.size(), 1u);
    const auto& sent = outlets.platform[0];
    EXPECT_EQ(sent.name, "Game_End");
    EXPECT_EQ(sent.argumentType, "level");
    EXPECT_EQ(sent.argumentValue, "4");
    EXPECT_EQ(sent.gameType, "Journey");
    EXPECT_EQ(sent.screenName, "Game_Screen");
    ASSERT_TRUE(sent.payload);
    // The absent value is the one that changes: gone becomes empty text, and three stays the
    // integer 3.
    EXPECT_EQ(*sent.payload, (ObjectPayload{{"gone", PayloadValue(std::string())}, {"three", PayloadValue(3)}}));
    EXPECT_EQ(*callersMap, (AnalyticsPayload{{"gone", PayloadValue(std::string())}, {"three", PayloadValue(3)}}));
    ASSERT_TRUE(sent.payload->Find("three")->As<std::int32_t>()) << "the integer keeps its kind";
    EXPECT_TRUE(outlets.attribution.empty()) << "no attribution names: nothing to attribution";
}

// Optional parts that were not set arrive as absent: the sender makes up neither an empty map nor
// empty text for them.
TEST_F(SenderTest, ARecordWithoutPayloadReachesThePlatformWithoutOne) {
    sender.Execute(AnalyticsEventData("App_Start"));
    ASSERT_EQ(outlets.platform.size(), 1u);
    EXPECT_FALSE(outlets.platform[0].payload);
    EXPECT_FALSE(outlets.platform[0].argumentType);
    EXPECT_FALSE(outlets.platform[0].screenName);
}

// The attribution copies, built from the record alone.
TEST_F(SenderTest, AttributionCopies) {
    struct Case {
        const char* what;
        // A function, so the record and its payload map are made fresh when the case runs; sending
        // can change the map.
        std::function<AnalyticsEventData()> record;
        // Tells an absent map (nullopt) from one with entries. A record with neither a payload nor
        // a usable argument yields the absent one.
        std::vector<RecordingAnalyticsOutlets::AttributionEvent> expected;
    };
    const Case cases[] = {
        {"names, no payload, no argument: each event without a map",
         [] { return AnalyticsEventData("Game_Start", Names{"Game_Start_5", "Game_Start_any"}); },
         {{"Game_Start_5", std::nullopt}, {"Game_Start_any", std::nullopt}}},
        {"an empty argument type adds nothing",
         [] {
             AnalyticsEventData data("Game_Start", Names{"A"});
             // The type serves as the entry's key, so with an empty one the value 5 is dropped and
             // no map is made.
             data.ArgumentType = "";
             data.ArgumentValue = "5";
             return data;
         },
         {{"A", std::nullopt}}},
        {"no payload, argument amount = 5: the one entry",
         [] {
             // An argument alone is enough to create the map, with its type as the key and its
             // value as the text.
             AnalyticsEventData data("Currency_Balance", Names{"A"});
             data.ArgumentType = "amount";
             data.ArgumentValue = "5";
             return data;
         },
         {{"A", TextPayload{{"amount", "5"}}}}},
        {"the argument replaces a payload key of its name, in place",
         [] {
             AnalyticsEventData data("Currency_Balance", Names{"A"});
             data.ArgumentType = "amount";
             data.ArgumentValue = "5";
             // The payload's 7 gives way to the argument's 5 in first position and level stays
             // second: the entry is overwritten, not removed and appended.
             data.Payload = MakeAnalyticsPayload({{"amount", PayloadValue(7)}, {"level", PayloadValue(2)}});
             return data;
         },
         {{"A", TextPayload{{"amount", "5"}, {"level", "2"}}}}},
        {"values as their default text",
         [] {
             AnalyticsEventData data("Game_End", Names{"A"});
             // Covers kinds whose text could easily differ: booleans come out capitalised,
             // 10000000000 does not fit in 32 bits, 12.5 is exact in binary so no rounding digits
             // appear, and an absent value turns into empty text instead of being left out.
             data.Payload = MakeAnalyticsPayload({{"won", PayloadValue(true)},
                                                  {"lost", PayloadValue(false)},
                                                  {"moves", PayloadValue(-3)},
                                                  {"coins", PayloadValue(std::int64_t{10000000000})},
                                                  {"fps", PayloadValue(12.5f)},
                                                  {"gone", std::nullopt},
                                                  {"text", PayloadValue("x")}});
             return data;
         },
         {{"A", TextPayload{{"won", "True"},
                            {"lost", "False"},
                            {"moves", "-3"},
                            {"coins", "10000000000"},
                            {"fps", "12.5"},
                            {"gone", ""},
                            {"text", "x"}}}}},
    };
    for (const Case& c : cases) {
        RecordingAnalyticsOutlets recording;
        SendGenericAnalyticsEventCommand one(recording.Outlets());
        one.Execute(c.record());
        EXPECT_EQ(recording.attribution, c.expected) << c.what;
        EXPECT_EQ(recording.platform.size(), 1u) << c.what;
    }
}

// The argument overwrites amount just in the text map made for attribution. If the merge were done
// in the record's own map, the platform and the caller would find the text 5 in place of the
// integer 7.
TEST_F(SenderTest, APayloadKeyNamedLikeTheArgumentKeepsItsValueForThePlatform) {
    AnalyticsEventData data("Currency_Balance", Names{"A"});
    data.ArgumentType = "amount";
    data.ArgumentValue = "5";
    data.Payload = MakeAnalyticsPayload({{"amount", PayloadValue(7)}});
    sender.Execute(data);
    ASSERT_EQ(outlets.platform.size(), 1u);
    EXPECT_EQ(*outlets.platform[0].payload, (ObjectPayload{{"amount", PayloadValue(7)}}));
    EXPECT_EQ(*data.Payload, (AnalyticsPayload{{"amount", PayloadValue(7)}})) << "the caller's map keeps its value";
}

TEST_F(SenderTest, AFailingPlatformStillLetsTheAttributionEventsGoAndTheNextEventIsSent) {
    outlets.platformThrows = true;
    sender.Execute(AnalyticsEventData("Game_Start", Names{"A", "B"}));
    EXPECT_EQ(outlets.attribution.size(), 2u);
    EXPECT_EQ(log->ExceptionCount(), 1u);
    EXPECT_TRUE(log->Contains("platform analytics down"));

    // The failure is not remembered: once the platform works again, the next event becomes its
    // first entry and the exception count stays at 1.
    outlets.platformThrows = false;
    sender.Execute(AnalyticsEventData("Game_End"));
    ASSERT_EQ(outlets.platform.size(), 1u);
    EXPECT_EQ(outlets.platform[0].name, "Game_End");
    EXPECT_EQ(log->ExceptionCount(), 1u);
}

TEST_F(SenderTest, AFailingAttributionEventStillLetsTheLaterNamesGo) {
    outlets.attributionThrowsFor = {"A"};
    // A failure is caught per name, not around the whole loop: A is logged, then B and C still go
    // out in their order.
    sender.Execute(AnalyticsEventData("Game_Start", Names{"A", "B", "C"}));
    ASSERT_EQ(outlets.attribution.size(), 2u);
    EXPECT_EQ(outlets.attribution[0].first, "B");
    EXPECT_EQ(outlets.attribution[1].first, "C");
    EXPECT_EQ(outlets.platform.size(), 1u);
    EXPECT_EQ(log->ExceptionCount(), 1u);
    EXPECT_TRUE(log->Contains("attribution down for A"));
}

TEST_F(SenderTest, TheDebugLineAppearsAtTheVerboseLevelOnly) {
    // Sends one record with a payload and argument and one with neither, since the debug line has
    // a form for both.
    const auto send = [this] {
        AnalyticsEventData data("Currency_Balance", Names{"Balance_af"});
        data.ArgumentType = "amount";
        data.ArgumentValue = "5";
        data.Payload = MakeAnalyticsPayload({{"level", PayloadValue(3)}});
        sender.Execute(data);
        AnalyticsEventData bare("Game_Start", Names{"Bare_af"});
        sender.Execute(bare);
    };
    ::SolVendar::Logger::SetLogLevel(::SolVendar::LogLevel::Info);
    send();
    // Checked before the verbose run: the capture gathers text over the whole test, so afterwards
    // the name would be found in any case.
    EXPECT_FALSE(log->Contains("Balance_af"));

    ::SolVendar::Logger::SetLogLevel(::SolVendar::LogLevel::Verbose);
    send();
    // Payload entries come first and the argument last, one per line, with the values in the text
    // form attribution receives.
    EXPECT_TRUE(log->Contains("Attribution event Balance_af\n{\nlevel : 3\namount : 5\n}"));
    // Without a map the braces are still printed, with nothing between them.
    EXPECT_TRUE(log->Contains("Attribution event Bare_af\n{\n}"));
}

// Absent fields and payload values are written as null here, because the record has not gone
// through the sender, which would turn gone into empty text. The comparison is on the exact
// string, so field order, payload order and the lack of spaces all count. A nested JSON value is
// written as an object, not as quoted text.
TEST(AnalyticsEventDataTest, TextFormIsTheRecordAsJson) {
    AnalyticsEventData data("Game_End", Names{"Game_End_3"});
    data.ScreenName = "Game_Screen";
    data.Payload = MakeAnalyticsPayload({{"level", PayloadValue(3)},
                                         {"won", PayloadValue(true)},
                                         {"gone", std::nullopt},
                                         {"powerup_inventory", PayloadValue(Engine::Json{{"Hammer", 1}, {"Hand", 0}})}});
    EXPECT_EQ(data.ToString(),
              R"({"EventName":"Game_End","AttributionEventsNames":["Game_End_3"],"ArgumentType":null,"ArgumentValue":null,)"
              R"("GameType":null,"ScreenName":"Game_Screen","Payload":{"level":3,"won":true,"gone":null,)"
              R"("powerup_inventory":{"Hammer":1,"Hand":0}}})");
}

TEST(AnalyticsVocabularyTest, GameModeName) {
    EXPECT_EQ(GameModeName(GameMode::Journey), "Journey");
    EXPECT_EQ(GameModeName(GameMode::DailyChallenge), "Daily_Challenge");
    // Numbers that match neither mode give empty text instead of failing.
    EXPECT_EQ(GameModeName(static_cast<GameMode>(2)), "");
    EXPECT_EQ(GameModeName(static_cast<GameMode>(-1)), "");
}

TEST(AnalyticsVocabularyTest, EveryConstantHasItsText) {
    // The texts are spelled out because they can't be derived from the constants' names:
    // Screens::OutOfLives is OutOfLives but Screens::GameOver is Game_Over, and the daily
    // challenge is Daily_Challenge as a game type but DailyChallenge as a meta event. A new
    // constant has to be added here by hand, as the table can't notice that one is missing.
    const std::pair<const char*, const char*> table[] = {
        {Events::ScreenShown, "Screen_Shown"}, {Events::GameStart, "Game_Start"}, {Events::GameEnd, "Game_End"},
        {Events::GameComplete, "GameComplete"}, {Events::JourneyGameEnd, "Journey_Game_End"},
        {Events::JourneyLevelWon, "Journey_Level_Won"}, {Events::ItemTransaction, "Item_Transaction"},
        {Events::CurrencyTransaction, "Currency_Transaction"}, {Events::StoreOpen, "Store_Open"},
        {Events::MetaProgress, "Meta_Progress"}, {Events::EventStart, "Event_Start"}, {Events::ObjectiveEnd, "Objective_End"},
        {Events::EventProgress, "Event_Progress"}, {Events::EventEnd, "Event_End"}, {Events::EventComplete, "Event_Complete"},
        {Events::AppStart, "App_Start"}, {Events::UserFunnel, "User_Funnel"}, {Events::ScreenInteraction, "Screen_Interaction"},
        {Events::ConfigurationReset, "Event_Configuration_Reset"}, {Events::CurrencyBalance, "Currency_Balance"},
        {Events::GameEvent, "Game_Event"}, {Events::ObjectiveStart, "Objective_Start"},
        {Events::ObjectiveProgress, "Objective_Progress"}, {Events::ObjectiveComplete, "Objective_Complete"},
        {GameTypes::Journey, "Journey"}, {GameTypes::DailyChallenge, "Daily_Challenge"},
        {Screens::Loading, "Loading"}, {Screens::Lobby, "Lobby"}, {Screens::ProfileSettings, "Profile_Settings"},
        {Screens::LivesPopup, "Lives_Popup"}, {Screens::GameScreen, "Game_Screen"}, {Screens::Shop, "Shop"},
        {Screens::League, "League"}, {Screens::Settings, "Settings"}, {Screens::WeeklyQuestsPopup, "Weekly_Quests_Popup"},
        {Screens::StreakPopup, "Streak_Popup"}, {Screens::Race, "Race"}, {Screens::DailyRewards, "Daily_Rewards"},
        {Screens::GameOver, "Game_Over"}, {Screens::WinnersWheel, "Winners_Wheel"}, {Screens::RestoreLives, "Restore_Lives"},
        {Screens::RestoreLifeAd, "Restore_Life_Ad"}, {Screens::RestartLevel, "Restart_Level"},
        {Screens::SpecialOffer, "Special_Offer"}, {Screens::PiggyBank, "Piggy_Bank"}, {Screens::WinScreen, "Win_Screen"},
        {Screens::LoseScreen, "Lose_Screen"}, {Screens::OutOfLives, "OutOfLives"}, {Screens::AdBreak, "AdBreak"},
        {Screens::ConfirmRetry, "Confirm_Retry"}, {Screens::StreakWarning, "Streak_Warning"}, {Screens::Calendar, "Calendar"},
        {Screens::NoAds, "NoAds"}, {Screens::RateUs, "Rate_Us"},
        {MetaEvents::Race, "Race"}, {MetaEvents::WeeklyQuests, "WeeklyQuests"}, {MetaEvents::DailyRewards, "DailyRewards"},
        {MetaEvents::Leagues, "Leagues"}, {MetaEvents::Streak, "Streak"}, {MetaEvents::DailyChallenge, "DailyChallenge"},
        {MetaEvents::WinnersWheel, "Winners_Wheel"},
        {TransactionType::GameStart, "game_start"}, {TransactionType::InGame, "in_game"},
        {TransactionType::GameEnd, "game_end"}, {TransactionType::Purchase, "purchase"}, {TransactionType::AD, "ad"},
        {TransactionType::DailyBonus, "daily_bonus"}, {TransactionType::Reward, "reward"},
        {TransactionType::WinnersWheel, "winners_wheel"}, {TransactionType::League, "league"},
        {TransactionType::Race, "race"}, {TransactionType::RestoreLives, "restore_lives"}, {TransactionType::Chest, "chest"},
        {TransactionType::WeeklyQuests, "weekly_quests"}, {TransactionType::Streak, "streak"},
        {TransactionType::DcChest, "dc_chest"}, {TransactionType::Seed, "seed"},
        {TransactionType::DailyChallengeWin, "daily_challenge_win"}, {TransactionType::UseHammer, "use_hammer"},
        {TransactionType::UseHand, "use_hand"}, {TransactionType::UseShuffle, "use_shuffle"},
        {TransactionType::PlayOn, "play_on"}, {TransactionType::LevelWin, "level_win"},
    };
    // Compares the characters; a plain equality check on two char pointers would compare their
    // addresses.
    for (const auto& [constant, text] : table) EXPECT_STREQ(constant, text);
}

} // namespace
} // namespace Client::Runtime::Analytics::Testing

namespace Client::Runtime::Analytics::Testing {
namespace {

// Without outlets of its own the sender goes through the SDK's facade and attribution wrapper.
struct SenderPlatformTest : Engine::Testing::EngineTest {};

TEST_F(SenderPlatformTest, TheDefaultOutletsAreTheSdksFacadeAndAttributionWrapper) {
    ::SolVendar::SDKCore::UnitTestCleanup();
    // Lives outside the block because the sink's callback writes to it by reference and the checks
    // at the end read it once the sink is gone.
    std::vector<::SolVendar::Analytics::AnalyticsEvent> logged;
    {
        ::SolVendar::Analytics::ScopedAnalyticsSink sink([&](const ::SolVendar::Analytics::AnalyticsEvent& e) { logged.push_back(e); });
        // The cast gives null if the SDK holds another kind of service; the assertion then ends
        // the test before the pointer is used.
        auto* service = dynamic_cast<::SolVendar::AppsFlyerStandIn*>(&::SolVendar::SDK::AppsFlyer().Sdk());
        ASSERT_TRUE(service);

        SendGenericAnalyticsEventCommand sender;
        AnalyticsEventData data("Game_Start", Names{"Game_Start_3"});
        data.ArgumentType = "level";
        data.ArgumentValue = "3";
        data.Payload = MakeAnalyticsPayload({{"moves", PayloadValue(4)}, {"gone", std::nullopt}});
        sender.Execute(data);

        // The service is read before the cleanup that ends this block, so the pointer is not used
        // after the SDK's state has been reset.
        ASSERT_EQ(service->events.size(), 1u);
        EXPECT_EQ(service->events[0].name, "Game_Start_3");
        // The integer 4 arrives as text, and level follows the payload entries because no payload
        // key has its name.
        EXPECT_EQ(service->events[0].payload, (TextPayload{{"moves", "4"}, {"gone", ""}, {"level", "3"}}));
        ::SolVendar::SDKCore::UnitTestCleanup();
    }
    // An assertion rather than an expectation, as the checks below index the first entry.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].name, "Game_Start");
    EXPECT_EQ(logged[0].argumentType, "level");
    EXPECT_EQ(logged[0].argumentValue, "3");
    ASSERT_TRUE(logged[0].payload);
    // The platform's map keeps 4 as a number and has no level entry, since the argument travels in
    // its own fields.
    EXPECT_EQ(*logged[0].payload, Engine::Json::parse(R"({"moves": 4, "gone": ""})"));
    // The sender logs a failing outlet and carries on, so an exception would show up in this count
    // rather than end the test.
    EXPECT_EQ(log->ExceptionCount(), 0u);
}

} // namespace
} // namespace Client::Runtime::Analytics::Testing
