/*
 * Runs the typed analytics commands over the shared fixture and checks the exact events they send.
 * In the table test each row's lambda sets up state, builds a command on the fixture's sender and
 * executes it; the recorded events are then rendered as text and compared with the row. The
 * commands draw level and balances from the profile, and some also read the current game mode, the
 * current activity or the configuration, so a row must set these before Execute. Two further tests
 * cover a booster type outside the enum and who owns the payload map that a caller passes in.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/System/Analytics/SendConfigurationResetAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendFunnelAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendGameCompleteAnalyticsCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendObjectiveAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendRewardsAnalyticsCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"

namespace Client::Runtime::Analytics::Testing {
namespace {

using ::SolVendar::Analytics::PayloadValue;
using Currency = SendCurrencyTransactionAnalyticsEventCommand;

// One run of a command and the full record it must leave. The lists are compared whole, so an
// empty one states that nothing went to that outlet.
struct TypedCase {
    const char* what;
    std::function<void(TypedAnalyticsCommandsFixture&)> run;
    std::vector<std::string> platform;    // DescribeEvent of each platform event
    std::vector<std::string> attribution; // DescribeAttribution of each attribution event
};

// Shortens the rows that pass additional entries. The expected strings depend on the order written
// here, and an entry may hold std::nullopt as its value, which the last test relies on.
std::shared_ptr<AnalyticsPayload> Extra(std::initializer_list<AnalyticsPayload::Entry> entries) { return MakeAnalyticsPayload(entries); }

const std::vector<TypedCase>& TypedCases() {
    // Numbers in the rows follow from the fixture: level index 4 is reported as level 5, and the
    // profile's 120 coins are the balance after the change. The previous balance is 120 minus the
    // amount, so the first row's -50 gives 120 - (-50) = 170.
    static const std::vector<TypedCase> cases = {
        {"currency, short constructor: no multiplier; balances after and before the change",
         [](auto& f) { Currency(f.sender, f.profile).Execute(Currency::EventData(-50, std::nullopt, "Shop", "buy", nullptr, GameMode::Journey, "purchase")); },
         {R"(Currency_Transaction | amount=-50 | Journey | Shop | currency="HC" type="purchase" level=5 balance=120 previous_balance=170 itemtype="")"},
         {}},
        {"currency, absent multiplier: \"\"",
         [](auto& f) {
             // The explicit std::nullopt at the end selects the constructor with a multiplier. The
             // key is then sent with empty text, while the shorter constructor of the row above
             // leaves the key out altogether.
             Currency(f.sender, f.profile).Execute(Currency::EventData(30, std::nullopt, "Win_Screen", "", nullptr, GameMode::Journey, "level_win", std::nullopt));
         },
         {R"(Currency_Transaction | amount=30 | Journey | Win_Screen | currency="HC" type="level_win" level=5 balance=120 previous_balance=90 itemtype="" multiplier="")"},
         {}},
        {"currency, multiplier 2 and moves; the additional entries replace a fixed key in place and come last",
         [](auto& f) {
             // The extra "type" overwrites in_game but keeps that key's place between currency and
             // level, while "extra" is a new key and goes to the end, after move_count. The
             // previous balance is 120 - 20 = 100.
             Currency(f.sender, f.profile)
                 .Execute(Currency::EventData(20, 7, "Game_Screen", "", Extra({{"type", PayloadValue("override")}, {"extra", PayloadValue(1)}}),
                                              GameMode::DailyChallenge, "in_game", 2));
         },
         {R"(Currency_Transaction | amount=20 | Daily_Challenge | Game_Screen | currency="HC" type="override" level=5 balance=120 previous_balance=100 itemtype="" multiplier=2 move_count=7 extra=1)"},
         {}},
        {"booster, moves -1: no subtype",
         [](auto& f) { SendBoosterUpdateAnalyticsEventCommand(f.sender, f.profile).Execute({-1, "Game_Screen", BoosterType::Shuffle, GameMode::Journey, -1, nullptr, "use_shuffle"}); },
         {R"(Item_Transaction | amount=-1 | Journey | Game_Screen | level=5 itemtype="Shuffle" balance=3 type="use_shuffle")"},
         {}},
        {"booster, moves 7: subtype after the additional entries",
         [](auto& f) {
             // The 7 becomes subtype, placed after the caller's x; the row above passes -1, which
             // means no move count, and gets no subtype. The balance is the profile's hand count
             // of 1 as it stands, without the amount added.
             SendBoosterUpdateAnalyticsEventCommand(f.sender, f.profile)
                 .Execute({1, "Shop", BoosterType::Hand, GameMode::DailyChallenge, 7, Extra({{"x", PayloadValue("y")}}), "purchase"});
         },
         {R"(Item_Transaction | amount=1 | Daily_Challenge | Shop | level=5 itemtype="Hand" balance=1 type="purchase" x="y" subtype=7)"},
         {}},
        {"infinite lives",
         [](auto& f) {
             // The 3 ends up as subtype and the 3600 as amount. This event puts type first and has
             // no balance key, unlike the booster event.
             SendInfiniteLivesUpdateAnalyticsEventCommand(f.sender, f.profile)
                 .Execute({"Daily_Rewards", 3, 3600, Extra({{"day", PayloadValue(2)}}), GameMode::Journey, "daily_bonus"});
         },
         {R"(Item_Transaction | amount=3600 | Journey | Daily_Rewards | type="daily_bonus" level=5 itemtype="InfiniteLives" day=2 subtype=3)"},
         {}},
        {"lives: the current mode's game type, no additional entries",
         [](auto& f) {
             // The input has no mode field, so the game type can only come from this state. The
             // balance is the profile's 4 lives, and the 12 becomes subtype.
             f.gameMode->SetValue(GameMode::DailyChallenge);
             SendLivesUpdateAnalyticsEventCommand(f.sender, f.profile, f.gameMode).Execute({-1, "Restart_Level", 12, "game_end"});
         },
         {R"(Item_Transaction | amount=-1 | Daily_Challenge | Restart_Level | level=5 itemtype="Life" balance=4 type="game_end" subtype=12)"},
         {}},
        {"screen interaction: the given mode wins over the current one",
         [](auto& f) {
             // The current mode is left at its initial value here; the mode in the input decides
             // the game type.
             SendScreenInteractionAnalyticsEventCommand(f.sender, f.gameMode)
                 .Execute({"Play", "Lobby", GameMode::DailyChallenge, Extra({{"slot", PayloadValue(1)}})});
         },
         {R"(Screen_Interaction | screen_element=Play | Daily_Challenge | Lobby | slot=1)"},
         {}},
        {"screen interaction without a mode or payload: the current mode, no payload",
         [](auto& f) {
             // Set because the input gives std::nullopt for the mode, which makes the command fall
             // back to this state. The null payload is passed on as null, not as an empty map.
             f.gameMode->SetValue(GameMode::DailyChallenge);
             SendScreenInteractionAnalyticsEventCommand(f.sender, f.gameMode).Execute({"Close", "Settings", std::nullopt, nullptr});
         },
         {R"(Screen_Interaction | screen_element=Close | Daily_Challenge | Settings | null)"},
         {}},
        {"funnel during a level: the level number",
         [](auto& f) {
             // In this activity the profile's level index 4 is reported as level number 5. The
             // next row uses the same profile in the lobby and expects 4.
             f.currentActivity->SetValue("GameField");
             SendFunnelAnalyticsEventCommand(f.sender, f.profile, f.currentActivity).Execute({"hammer_start", "Game_Screen", GameMode::Journey});
         },
         {R"(User_Funnel | ftue=hammer_start | Journey | Game_Screen | Unlock_Level=5)"},
         {}},
        {"funnel in the lobby: the index itself",
         [](auto& f) {
             // Outside a level the index goes out without the added 1, so Unlock_Level is 4 for
             // the same profile.
             f.currentActivity->SetValue("Lobby");
             SendFunnelAnalyticsEventCommand(f.sender, f.profile, f.currentActivity).Execute({"race_start", "Lobby", GameMode::Journey});
         },
         {R"(User_Funnel | ftue=race_start | Journey | Lobby | Unlock_Level=4)"},
         {}},
        {"event start: type and level, then the additional entries",
         [](auto& f) {
             // The last field names the event's argument, so event_id=dr_1 is built from two
             // inputs. The caller's day follows the fixed keys.
             SendEventStartAnalyticsEventCommand(f.sender, f.profile)
                 .Execute({"DailyRewards", "dr_1", "Daily_Rewards", Extra({{"day", PayloadValue(3)}}), GameMode::Journey, "event_id"});
         },
         {R"(Event_Start | event_id=dr_1 | Journey | Daily_Rewards | type="DailyRewards" level=5 day=3)"},
         {}},
        {"event start of the race: neither type nor level",
         [](auto& f) { SendEventStartAnalyticsEventCommand(f.sender, f.profile).Execute({"Race", "r1", "Race", nullptr, GameMode::Journey, "event_id"}); },
         {R"(Event_Start | event_id=r1 | Journey | Race | )"},
         {}},
        {"event progress: the five fixed keys (type and level also for the race)",
         [](auto& f) {
             // The numbers 10, 6 and 2 become mission_objective, progress and objective_count in
             // that order. The argument name is Id here, and the input has no field to change it.
             // Type and level stay in for the race, although the start event of the race drops
             // both.
             SendEventProgressAnalyticsEventCommand(f.sender, f.profile)
                 .Execute({"Race", "r1", "Race", 10, 6, 2, Extra({{"stage", PayloadValue(1)}}), GameMode::Journey});
         },
         {R"(Event_Progress | Id=r1 | Journey | Race | type="Race" level=5 mission_objective=10 progress=6 objective_count=2 stage=1)"},
         {}},
        {"event end, short constructor: no mission_objective; attribution Event_End",
         [](auto& f) { SendEventEndAnalyticsEventCommand(f.sender, f.profile).Execute({"Leagues", "l7", "League", nullptr, GameMode::Journey}); },
         {R"(Event_End | event_id=l7 | Journey | League | type="Leagues" level=5)"},
         {"Event_End {type=Leagues level=5 event_id=l7}"}},
        {"event end with 0 objectives left: no mission_objective",
         [](auto& f) { SendEventEndAnalyticsEventCommand(f.sender, f.profile).Execute({"WeeklyQuests", "w", "Lobby", 0, nullptr, GameMode::Journey}); },
         {R"(Event_End | event_id=w | Journey | Lobby | type="WeeklyQuests" level=5)"},
         {"Event_End {type=WeeklyQuests level=5 event_id=w}"}},
        {"event end of the streak with 3 objectives left",
         [](auto& f) { SendEventEndAnalyticsEventCommand(f.sender, f.profile).Execute({"Streak", "s", "Streak_Popup", 3, nullptr, GameMode::Journey}); },
         {R"(Event_End | event_id=s | Journey | Streak_Popup | mission_objective=3)"},
         {"Event_End {mission_objective=3 event_id=s}"}},
        {"event complete of the streak: neither type nor level",
         [](auto& f) {
             // With type and level left out, the payload is just the caller's entries. No
             // attribution event is expected either, in contrast to the event end rows above,
             // which also send Event_End with event_id as the last key of the map.
             SendEventCompleteAnalyticsEventCommand(f.sender, f.profile)
                 .Execute({"Streak", "s", "Streak_Popup", Extra({{"wins", PayloadValue(5)}}), GameMode::Journey, "event_id"});
         },
         {R"(Event_Complete | event_id=s | Journey | Streak_Popup | wins=5)"},
         {}},
        {"objective start: no game type, a copy of the additional entries",
         [](auto& f) {
             // This command is built from the sender alone, so it has no profile to take a level
             // from and no mode to report; the game type shows as "-".
             SendObjectiveStartAnalyticsEventCommand(f.sender).Execute({"objective_id", "q3", Extra({{"goal", PayloadValue(10)}}), "Weekly_Quests_Popup"});
         },
         {R"(Objective_Start | objective_id=q3 | - | Weekly_Quests_Popup | goal=10)"},
         {}},
        {"objective progress with neither argument nor entries",
         [](auto& f) { SendObjectiveProgressAnalyticsEventCommand(f.sender).Execute({std::nullopt, std::nullopt, nullptr, std::nullopt}); },
         {R"(Objective_Progress | -=- | - | - | null)"},
         {}},
        {"objective end: no screen",
         [](auto& f) { SendObjectiveEndAnalyticsEventCommand(f.sender).Execute({"objective_id", "q3", nullptr}); },
         {R"(Objective_End | objective_id=q3 | - | - | null)"},
         {}},
        {"configuration reset: no game type, screen Loading, no payload",
         [](auto& f) { SendConfigurationResetAnalyticsEventCommand(f.sender).Execute({"Leagues"}); },
         {R"(Event_Configuration_Reset | event_type=Leagues | - | Loading | null)"},
         {}},
        {"game complete of a listed level: its own name, also to attribution",
         [](auto& f) {
             // Index 11 is level 12, and 12 is what must be found in the list below and put into
             // the event name. Comparing the index itself would find no match and send nothing.
             f.profile->SetCurrentLevel(11);
             f.configuration->value.AppsflyerGameCompleteEventLevels = {3, 12};
             SendGameCompleteAnalyticsCommand(f.sender, f.profile, f.configuration).Execute({true});
         },
         {R"(GameComplete_12 | -=- | - | - | null)"},
         {"GameComplete_12 -"}},
        {"game complete of a level not listed: nothing",
         [](auto& f) {
             // The fixture's level 5 is not in this list, so both outlets must stay empty.
             f.configuration->value.AppsflyerGameCompleteEventLevels = {3, 12};
             SendGameCompleteAnalyticsCommand(f.sender, f.profile, f.configuration).Execute({false});
         },
         {},
         {}},
        {"rewards: coins as a currency event typed by the item transaction type; other ids nothing",
         [](auto& f) {
             // The three commands share the fixture's sender, so whatever the rewards command
             // delegates to them lands in the same recording, in the order sent.
             auto currency = std::make_shared<Currency>(f.sender, f.profile);
             auto lives = std::make_shared<SendInfiniteLivesUpdateAnalyticsEventCommand>(f.sender, f.profile);
             auto booster = std::make_shared<SendBoosterUpdateAnalyticsEventCommand>(f.sender, f.profile);
             // Of the three ids only coins leads to an event. Its previous balance is 120 - 100 =
             // 20, and its type is the last field, daily_bonus, not the "reward" passed after the
             // screen.
             SendRewardsAnalyticsCommand(currency, lives, booster)
                 .Execute({{{"coins", 100}, {"powerup_erase", 1}, {"noads", 1}}, "Daily_Rewards", "reward", GameMode::Journey, nullptr, "daily_bonus"});
         },
         {R"(Currency_Transaction | amount=100 | Journey | Daily_Rewards | currency="HC" type="daily_bonus" level=5 balance=120 previous_balance=20 itemtype="")"},
         {}},
        {"rewards: infinite life and each booster id, in the map's order, with the input's entries",
         [](auto& f) {
             auto currency = std::make_shared<Currency>(f.sender, f.profile);
             auto lives = std::make_shared<SendInfiniteLivesUpdateAnalyticsEventCommand>(f.sender, f.profile);
             auto booster = std::make_shared<SendBoosterUpdateAnalyticsEventCommand>(f.sender, f.profile);
             // The expected event order is both the written and the alphabetical order of these
             // ids. Balances 2, 1 and 3 are the profile's counts for hammer, hand and shuffle, not
             // the granted amounts. All four events carry spin=1 from the one shared map, and none
             // shows a key added for another, because the delegated commands copy the entries. No
             // subtype appears, as no move count or similar number is passed in here.
             SendRewardsAnalyticsCommand(currency, lives, booster)
                 .Execute({{{"infinite_life", 900}, {"powerup_hammer", 1}, {"powerup_hand", 2}, {"powerup_shuffle", 3}},
                           "Winners_Wheel",
                           "reward",
                           GameMode::DailyChallenge,
                           Extra({{"spin", PayloadValue(1)}}),
                           "winners_wheel"});
         },
         {R"(Item_Transaction | amount=900 | Daily_Challenge | Winners_Wheel | type="winners_wheel" level=5 itemtype="InfiniteLives" spin=1)",
          R"(Item_Transaction | amount=1 | Daily_Challenge | Winners_Wheel | level=5 itemtype="Hammer" balance=2 type="winners_wheel" spin=1)",
          R"(Item_Transaction | amount=2 | Daily_Challenge | Winners_Wheel | level=5 itemtype="Hand" balance=1 type="winners_wheel" spin=1)",
          R"(Item_Transaction | amount=3 | Daily_Challenge | Winners_Wheel | level=5 itemtype="Shuffle" balance=3 type="winners_wheel" spin=1)"},
         {}},
    };
    return cases;
}

// Every row: name, argument, game type, screen, payload keys in order with their kinds, and the
// attribution names with their text maps, as the platform and attribution stand-ins got them.
TEST(TypedAnalyticsCommandsTest, EachCommandSendsItsRecord) {
    for (const TypedCase& row : TypedCases()) {
        SCOPED_TRACE(row.what);
        // Rows change the game mode, the activity, the level and the configuration, so each starts
        // from a new fixture; otherwise the result would depend on the order of the rows.
        TypedAnalyticsCommandsFixture f;
        row.run(f);
        std::vector<std::string> platform, attribution;
        for (const auto& event : f.outlets.platform) platform.push_back(DescribeEvent(event));
        for (const auto& event : f.outlets.attribution) attribution.push_back(DescribeAttribution(event));
        // Comparing the lists as a whole also catches an event too many and a wrong order between
        // events, which matters for the rewards rows.
        EXPECT_EQ(platform, row.platform);
        EXPECT_EQ(attribution, row.attribution);
    }
}

// A booster type outside the three is a programming error: it raises before anything is sent.
TEST(TypedAnalyticsCommandsTest, UnknownBoosterTypeRaisesAndSendsNothing) {
    TypedAnalyticsCommandsFixture f;
    SendBoosterUpdateAnalyticsEventCommand command(f.sender, f.profile);
    // Written as try and catch rather than EXPECT_THROW because the message is checked as well as
    // the type.
    try {
        // The cast makes a value that matches none of the named booster types. The -1 keeps the
        // move count out of play.
        command.Execute({1, "Shop", static_cast<BoosterType>(7), GameMode::Journey, -1, nullptr, "purchase"});
        FAIL() << "no error";
    } catch (const Engine::ArgumentOutOfRangeError& error) {
        // The message carries the number behind the enum value, so the 7 cast above must appear in
        // it.
        EXPECT_STREQ(error.what(), "unknown type 7");
    }
    EXPECT_TRUE(f.outlets.platform.empty());
    EXPECT_TRUE(f.outlets.attribution.empty());
}

// The screen interaction hands on the caller's map itself: the sender's "" for an absent value
// is visible to the caller afterwards; the other commands copy the additional entries.
TEST(TypedAnalyticsCommandsTest, ScreenInteractionSendsTheCallersMapOthersCopyIt) {
    TypedAnalyticsCommandsFixture f;
    // The key is present but has no value. That is the state in which the sender's replacement
    // with empty text can be observed.
    auto map = Extra({{"slot", std::nullopt}});
    SendScreenInteractionAnalyticsEventCommand(f.sender, f.gameMode).Execute({"Play", "Lobby", std::nullopt, map});
    // Makes sure the event really went out, since the change to the map is made on the way to the
    // outlet.
    ASSERT_EQ(f.outlets.platform.size(), 1u);
    // The first half checks that the key exists, the second that it now holds a value. Both are
    // needed before the next line dereferences twice.
    ASSERT_TRUE(map->Find("slot") && *map->Find("slot"));
    EXPECT_EQ(*map->Find("slot"), AnalyticsValue(PayloadValue(std::string())));

    auto extra = Extra({{"note", std::nullopt}});
    // This command takes the entries into a map of its own, so the sender's empty text goes into
    // that copy and not into extra.
    SendObjectiveStartAnalyticsEventCommand(f.sender).Execute({"objective_id", "q", extra, "Race"});
    ASSERT_TRUE(extra->Find("note"));
    // The entry still has no value after the send, which shows that the caller's map was left
    // alone. A caller may therefore reuse one map for several of the copying commands, but not for
    // a screen interaction if it relies on absent values.
    EXPECT_FALSE(*extra->Find("note"));
}

} // namespace
} // namespace Client::Runtime::Analytics::Testing
