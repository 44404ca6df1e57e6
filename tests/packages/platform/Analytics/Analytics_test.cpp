/*
 * Checks how the analytics facade turns its logging calls into events and passes them through
 * processors to trackers. An event goes first to the processors in turn, each receiving the result
 * of the one before, and then to every active tracker. Trackers become active only in Init, which
 * also logs session events, so tests clear what they recorded before the call under test.
 * Recording processors and trackers stand at both ends and can throw on demand, which shows that
 * one failure stays with the part that caused it. The last tests pin payload values, event texts
 * and the hook for the lower layers.
 */
#include "packages/platform/Analytics/Analytics.h"

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "packages/platform/Analytics/AltTesterTracker.h"
#include "packages/platform/Analytics/AnalyticEvents.h"
#include "packages/platform/Analytics/ScreenNames.h"
#include "packages/platform/Analytics/SolVendarAnalyticsTracker.h"
#include "tests/packages/platform/Analytics/AnalyticsTestSupport.h"

namespace SolVendar::Analytics {
namespace {

using Testing::Delivery;
using Testing::FacadeTest;

// Records the payload it sees and the order it ran in; may throw after adding an entry.
class RecordingProcessor final : public IAnalyticsEventProcessor {
public:
    // The order list is shared between several processors, so it shows their sequence across
    // instances.
    RecordingProcessor(std::string name, std::shared_ptr<std::vector<std::string>> order) : m_name(std::move(name)), m_order(std::move(order)) {}
    // Throws only after the event was recorded and marked, so a test can tell whether the
    // half-done change leaks to the next processor.
    bool throws = false;
    std::vector<Event> seen;
    // Stores the event as it arrived and only then writes its own name into ArgumentType. That
    // mark shows later which processor's result a tracker received.
    Event ProcessEvent(Event e) override {
        m_order->push_back(m_name);
        seen.push_back(e);
        e.ArgumentType = m_name;
        if (throws) throw std::runtime_error("processor failed");
        return e;
    }

private:
    std::string m_name;
    std::shared_ptr<std::vector<std::string>> m_order;
};

// SetTrackers alone activates nothing: the active list stays empty until Init, and an event logged
// before then reaches no tracker.
TEST_F(FacadeTest, BeforeInitEventsGoNowhere) {
    auto tracker = Tracker("a");
    analytics.SetTrackers({tracker});
    analytics.LogEvent("Early");
    EXPECT_TRUE(trace->empty());
    EXPECT_TRUE(analytics.ActiveTrackers().empty());
}

TEST_F(FacadeTest, ProcessorsRunBeforeTrackersWithTheRoundIdFirst) {
    auto order = std::make_shared<std::vector<std::string>>();
    auto processor = std::make_shared<RecordingProcessor>("tagger", order);
    analytics.AddEventProcessor(processor);
    InitWith({Tracker("a")});
    // InitWith clears the trace only. The processor was added before Init and has therefore
    // already seen the session events.
    processor->seen.clear();
    analytics.LogEvent("Game_Start");
    ASSERT_EQ(processor->seen.size(), 1u);
    ASSERT_TRUE(processor->seen[0].Payload);
    EXPECT_TRUE(processor->seen[0].Payload->Contains("game_round_id")); // tagged before this processor ran
    ASSERT_EQ(trace->size(), 1u);
    // The tracker receives the event the processor returned, not the one that was logged.
    EXPECT_EQ((*trace)[0].event.ArgumentType, "tagger");
}

// Mended: a failing processor or tracker no longer loses the event for the trackers after
// it, nor throws into the code that logged it.
TEST_F(FacadeTest, AThrowingProcessorOrTrackerIsLoggedAndTheOthersStillGetTheEvent) {
    // Both failing parts come first in their lists, so the working ones behind them prove that the
    // chain goes on.
    auto order = std::make_shared<std::vector<std::string>>();
    auto failing = std::make_shared<RecordingProcessor>("failing", order);
    failing->throws = true;
    auto after = std::make_shared<RecordingProcessor>("after", order);
    analytics.AddEventProcessor(failing);
    analytics.AddEventProcessor(after);
    auto first = Tracker("first");
    first->throwOnEvent = true;
    InitWith({first, Tracker("second")});
    // The failing parts already threw during the session events of Init. The log, the order and
    // the seen events are emptied so that the exact comparisons below cover one event only.
    log->Clear();
    order->clear();
    after->seen.clear();

    EXPECT_NO_THROW(analytics.LogEvent("Level_Won"));
    EXPECT_EQ(*order, (std::vector<std::string>{"failing", "after"}));
    ASSERT_EQ(after->seen.size(), 1u);
    EXPECT_FALSE(after->seen[0].ArgumentType); // the event as it was before the failing one
    // The first tracker counts too, because it records the delivery before it throws.
    ASSERT_EQ(trace->size(), 2u);
    EXPECT_EQ((*trace)[1].tracker, "second");
    EXPECT_EQ((*trace)[1].event.ArgumentType, "after");
    // The log names a processor by its type and a tracker by its Name(), and each failure gives
    // two lines. The processor's come first, as it runs first.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[SVDSDK][Analytics] Exception in event processor RecordingProcessor for \"Level_Won\"",
                                                 "<exception>", "[SVDSDK][Analytics] Exception in tracker first for \"Level_Won\"",
                                                 "<exception>"}));
}

// Calls SetTrackers and Init directly, since InitWith would clear the trace and with it the
// session events checked at the end.
TEST_F(FacadeTest, ATrackerWhoseInitThrowsIsLeftOut) {
    auto broken = Tracker("BrokenTracker");
    broken->throwOnInit = true;
    auto good = Tracker("good");
    analytics.SetTrackers({broken, good});
    analytics.Init();
    EXPECT_EQ(analytics.ActiveTrackers(), (Analytics::Trackers{good}));
    const std::vector<std::string> lines = Lines();
    // Only the first two lines are fixed; Init may log more after them.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[SVDSDK][Analytics] Exception during BrokenTracker initialization");
    EXPECT_EQ(lines[1], "<exception>");
    // The session events of Init already reach the tracker that started.
    ASSERT_FALSE(trace->empty());
    EXPECT_EQ((*trace)[0].event.Name, "Session_Start");
}

TEST_F(FacadeTest, TheDefaultListIsTheOwnTrackerAndSetTrackersReplacesIt) {
    {
        // A second facade without SetTrackers shows the default list. It borrows the fixture's
        // services but gets the test's folder as its data path.
        Analytics defaults;
        defaults.Services = analytics.Services;
        defaults.Services.persistentDataPath = folder.path;
        const Analytics::Trackers list = defaults.SetupTrackerList();
        ASSERT_EQ(list.size(), 1u);
        EXPECT_NE(dynamic_cast<SolVendarAnalyticsTracker*>(list[0].get()), nullptr);
    }
    auto only = Tracker("only");
    InitWith({only});
    EXPECT_EQ(analytics.ActiveTrackers(), (Analytics::Trackers{only}));
}

// The tracker that shortens names comes first, so a change made to a shared event would show up in
// the second. "Store_Open" becomes "Stor" for one and stays whole for the other.
TEST_F(FacadeTest, OneTrackersNameChangeIsNotSeenByTheOthers) {
    auto cutting = Tracker("cutting");
    cutting->adapt = [](const std::string& name) { return name.substr(0, 4); };
    InitWith({cutting, Tracker("plain")});
    analytics.LogEvent("Store_Open");
    ASSERT_EQ(trace->size(), 2u);
    EXPECT_EQ((*trace)[0].event.Name, "Stor");
    EXPECT_EQ((*trace)[1].event.Name, "Store_Open");
}

// Each row calls one overload and lists what the tracker must then see. Forms without a game type
// take the facade's, and every form but the ready-made events takes the facade's subgame. An
// explicitly empty game type stays empty, as in "all six, time", where "journey" is not filled in.
TEST_F(FacadeTest, EveryLogEventFormFillsTheEventAsItsColumnsSay) {
    InitWith({Tracker("a")});
    analytics.GameType = "journey";
    analytics.Subgame = "sub";
    const Engine::DateTime at(2024, 1, 2, 3, 4, 5, Engine::DateTimeKind::Utc);
    const auto object = MakePayload({{"n", 1}});
    const auto text = MakePayloadString({{"k", "v"}});
    struct Case {
        // Not just a label for messages: a form beginning with "event" is expected to keep its own
        // subgame, so a new row's text has to follow that.
        const char* form;
        std::function<void()> log;
        std::optional<std::string> argumentType, gameType, screen;
        bool objectPayload, textPayload, timestamp;
    };
    const std::optional<std::string> none;
    const std::vector<Case> cases = {
        {"name", [&] { analytics.LogEvent("E"); }, none, "journey", none, false, false, false},
        {"name, payload", [&] { analytics.LogEvent("E", object); }, none, "journey", none, true, false, false},
        {"name, payload, time", [&] { analytics.LogEvent("E", object, at); }, none, "journey", none, true, false, true},
        {"name, argument, payload", [&] { analytics.LogEvent("E", "t", "v", object); }, "t", "journey", none, true, false, false},
        {"all six", [&] { analytics.LogEvent("E", "t", "v", "given", "Lobby", object); }, "t", "given", "Lobby", true, false, false},
        {"all six, time", [&] { analytics.LogEvent("E", "t", "v", std::nullopt, "Lobby", object, at); }, "t", none, "Lobby", true, false, true},
        {"name, text", [&] { analytics.LogEvent("E", text); }, none, "journey", none, false, true, false},
        {"name, text, time", [&] { analytics.LogEvent("E", text, at); }, none, "journey", none, false, true, true},
        {"name, argument, text", [&] { analytics.LogEvent("E", "t", "v", text); }, "t", "journey", none, false, true, false},
        {"all six, text, time", [&] { analytics.LogEvent("E", "t", "v", "given", "Lobby", text, at); }, "t", "given", "Lobby", false, true, true},
        {"event", [&] { analytics.LogEvent(Event{"E", "own", "Map", "t", "v", "mine", nullptr, object}); }, "t", "own", "Map", true, false, false},
        {"event, time", [&] { analytics.LogEvent(Event{"E", "own", "Map", "t", "v", "mine", text, nullptr}, at); }, "t", "own", "Map", false, true, true},
    };
    for (const Case& c : cases) {
        trace->clear();
        c.log();
        ASSERT_EQ(trace->size(), 1u) << c.form;
        const Event& e = trace->front().event;
        EXPECT_EQ(e.ArgumentType, c.argumentType) << c.form;
        // All rows with an argument use the pair "t" and "v", so the expected value follows from
        // the type.
        EXPECT_EQ(e.ArgumentValue, c.argumentType ? std::optional<std::string>("v") : none) << c.form;
        EXPECT_EQ(e.GameType, c.gameType) << c.form;
        EXPECT_EQ(e.ScreenName, c.screen) << c.form;
        EXPECT_EQ(e.Subgame, std::string(c.form).rfind("event", 0) == 0 ? "mine" : "sub") << c.form;
        // Compares with the very payload passed in. No round is open here, so the tagger leaves
        // the payload alone and a form without one delivers none.
        EXPECT_EQ(e.Payload == object, c.objectPayload) << c.form;
        EXPECT_EQ(e.PayloadString == text, c.textPayload) << c.form;
        EXPECT_EQ(trace->front().timestamp.has_value(), c.timestamp) << c.form;
    }
}

TEST_F(FacadeTest, ScreenGameStartAndGameEndForms) {
    InitWith({Tracker("a")});
    analytics.GameType = "journey";
    analytics.LogScreenShown(ScreenNames::Lobby, "from", "map");
    // Showing a screen also updates the facade's record of the last screen, apart from the event
    // it logs.
    EXPECT_EQ(analytics.LastShownScreenName, "Lobby");
    analytics.LogGameStart(GameStartType::PlayOn, ScreenNames::Game);
    analytics.LogGameEnd(GameEndReason::Discontinue, ScreenNames::GameEndScreen);
    ASSERT_EQ(Names(), (std::vector<std::string>{"Screen_Shown", "Game_Start", "Game_End"}));
    EXPECT_EQ((*trace)[0].event.ScreenName, "Lobby");
    EXPECT_EQ((*trace)[1].event.ArgumentType, "game_start_type");
    EXPECT_EQ((*trace)[1].event.ArgumentValue, "play_on");
    EXPECT_EQ((*trace)[1].event.GameType, "journey");
    EXPECT_EQ((*trace)[2].event.ArgumentValue, "discontinue");
    // This screen's text happens to equal the name of the event that ends a game; the two are
    // separate constants.
    EXPECT_EQ((*trace)[2].event.ScreenName, "Game_End");
    // A number outside the enum throws instead of yielding some text that would then be logged.
    EXPECT_THROW(GameStartTypeExtensions::ToAnalyticsString(static_cast<GameStartType>(9)), Engine::ArgumentOutOfRangeError);
}

TEST_F(FacadeTest, UserPropertiesReachEveryActiveTracker) {
    auto a = Tracker("a");
    auto b = Tracker("b");
    InitWith({a, b});
    analytics.SetUserProperty("tier", std::string("gold"));
    EXPECT_EQ(a->userProperties.size(), 1u);
    // Uses at(), so a property that never arrived fails as an exception rather than reading past
    // the end.
    EXPECT_EQ(b->userProperties.at(0).second, "gold");
}

TEST_F(FacadeTest, TheTestRecorderHandsOutItsTextsOnce) {
    InitWith({std::make_shared<AltTesterTracker>()});
    // Fetching empties the list, so this call throws away what Init logged. The list belongs to
    // the class and not to one tracker, and without the call those texts would lead the result
    // below.
    AltTesterTracker::GetLoggedEvents(); // the session events of Init
    analytics.LogEvent("E", "t", "v", std::nullopt, "Lobby", MakePayload({{"x", true}}));
    analytics.LogEvent("F", MakePayloadString({{"hidden", "1"}}));
    // Only the object payload appears in the text. The entry "hidden" of event F is in a text
    // payload, so its Payload reads null.
    EXPECT_EQ(AltTesterTracker::GetLoggedEvents(),
              (std::vector<std::string>{R"({"Name":"E","GameType":null,"ScreenName":"Lobby","ArgumentType":"t","ArgumentValue":"v","Subgame":null,"Payload":{"x":true}})",
                                        R"({"Name":"F","GameType":null,"ScreenName":null,"ArgumentType":null,"ArgumentValue":null,"Subgame":null,"Payload":null})"}));
    EXPECT_TRUE(AltTesterTracker::GetLoggedEvents().empty());
}

TEST_F(FacadeTest, PayloadValuesKeepTheirKindsAndOrder) {
    const auto payload = MakePayload({{"z", std::int8_t{-1}}, {"a", std::uint16_t{7}}, {"f", 0.1f}, {"d", 0.1},
                                      {"m", Engine::Decimal::Parse("1.25")}, {"b", std::uint8_t{200}}, {"t", "x"},
                                      {"j", Engine::Json::parse("[1]")}, {"ok", false}, {"l", std::int64_t{1} << 40}});
    payload->Set("a", std::uint32_t{8}); // replaced in place
    EXPECT_EQ(Engine::DumpJson(ToJson(*payload)), R"({"z":-1,"a":8,"f":0.1,"d":0.1,"m":1.25,"b":200,"t":"x","j":[1],"ok":false,"l":1099511627776})");
    // The replacement took over the new value's type, while the entry kept its second place in the
    // text above.
    EXPECT_NE(payload->Find("a")->As<std::uint32_t>(), nullptr);
    EXPECT_NE(payload->Find("b")->As<std::uint8_t>(), nullptr);
    EXPECT_NE(payload->Find("f")->As<float>(), nullptr);
}

// Several texts differ from the names of their constants, such as "Game_End" for GameEnded, so
// renaming a constant must not carry over to its text. The mask puts the number in: 12 gives
// "GameWon_12".
TEST(AnalyticEventNames, KeepTheirTexts) {
    EXPECT_STREQ(AnalyticEvents::GameEnded, "Game_End");
    EXPECT_STREQ(AnalyticEvents::AdTrackingOff, "LAT");
    EXPECT_STREQ(AnalyticEvents::AdImpressionBanner, "Ad_Impression_Banner");
    EXPECT_EQ(AnalyticEvents::FormatMask(AnalyticEvents::GameWonMask, 12), "GameWon_12");
    EXPECT_EQ(AnalyticEvents::BoolToString(false), "Off");
    EXPECT_STREQ(ScreenNames::ProgressionEventMap, "Map");
}

// The platform layers below the facade's holder log into the shared facade.
TEST(SharedFacade, ThePlatformHookReachesTheSharedFacadesTrackers) {
    // Declared before the sink, whose callback writes into it, so the list outlives the callback.
    std::vector<AnalyticsEvent> got;
    ScopedAnalyticsSink sink([&](const AnalyticsEvent& e) { got.push_back(e); });
    LogEvent("RemoteConfigSaved", Engine::Json{{"hash", "abc"}, {"n", 3}});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].name, "RemoteConfigSaved");
    EXPECT_EQ(Engine::DumpJson(*got[0].payload), R"({"hash":"abc","n":3})");
}

} // namespace
} // namespace SolVendar::Analytics
