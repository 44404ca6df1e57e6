/*
 * Drives a real analytics facade through starts, kills and background trips on a controlled clock,
 * and checks which session events reach a recording tracker. The fixture keeps the settings, clock
 * and trace while facades come and go, so whatever a restart remembers must have come through the
 * stored settings. Frames run by the driver refresh a stored heartbeat, and the next start or
 * return measures the break from it. Most tests clear the trace after the setup steps, so that
 * only the events of the step under test are compared. The last two tests follow the round id that
 * tags events between a game's start and its end.
 */
#include "packages/platform/Analytics/AnalyticsSessionHelper.h"

#include <gtest/gtest.h>

#include "packages/platform/Analytics/GameRoundIdEventProcessor.h"
#include "packages/platform/Settings/SettingsStoreEx.h"
#include "packages/platform/Storage/Storage.h"
#include "tests/packages/platform/Analytics/AnalyticsTestSupport.h"

namespace SolVendar::Analytics {
namespace {

using namespace std::chrono_literals;
using Testing::Delivery;

// Each Start is a new process: a new facade over the same stored settings.
struct SessionTest : SolVendar::Testing::RuntimeTest {
    // Shared with the tracker of each facade, so deliveries from before and after a restart line
    // up in one list. Tests clear it themselves.
    std::shared_ptr<std::vector<Delivery>> trace = std::make_shared<std::vector<Delivery>>();
    std::unique_ptr<Analytics> facade;

    // Services and trackers must be in place before Init, because Init itself already logs the
    // session events. The memory figures given here come back in the payload of Session_Start.
    void Start() {
        facade = std::make_unique<Analytics>();
        facade->Services.settings = settings.get();
        facade->Services.lifecycle = &lifecycle;
        facade->Services.memoryInfo = [] { return AnalyticsServices::Memory{4096, 1024, true}; };
        facade->SetTrackers({std::make_shared<Testing::RecordingTracker>("rec", trace)});
        facade->Init();
    }
    // Destroys the facade without any pause or end call, as a killed process would. Nothing is
    // logged here; the end of the session is only reported by a later Start.
    void Kill() { facade.reset(); }
    // Frames of 100 ms: the heartbeat runs.
    void Run(std::chrono::milliseconds duration) { driver.StepFor(duration, 100ms); }
    // The clock jumps while the application is paused and no frame runs, so the heartbeat stays
    // where it was before the pause and the whole gap counts as a break.
    void Background(std::chrono::seconds gap) {
        lifecycle.OnApplicationPause(true);
        clock->Advance(Engine::TimeSpan::FromSeconds(static_cast<double>(gap.count())));
        lifecycle.OnApplicationPause(false);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Delivery& d : *trace) names.push_back(d.event.Name);
        return names;
    }
    // Returns the first delivery of that name, as a reference into the trace. It goes stale once
    // the trace is cleared or grows, so read it before logging more. A missing event throws, which
    // fails the test with the name in the message.
    const Delivery& Find(const std::string& name) const {
        for (const Delivery& d : *trace)
            if (d.event.Name == name) return d;
        throw std::runtime_error("no event " + name);
    }
    // Needs an event with an object payload that holds the key; both pointers are followed
    // unchecked.
    static const PayloadValue& Value(const Delivery& d, const char* key) { return *d.event.Payload->Find(key); }
    // Goes through JSON so that the caller need not know which numeric type the payload stores.
    static double Number(const Delivery& d, const char* key) { return Value(d, key).ToJson().get<double>(); }
    Engine::DateTime Stored(const char* key) const { return SettingsStoreEx::GetDateTime(*settings, key); }
};

TEST_F(SessionTest, TheFirstStartOpensSessionOne) {
    Start();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Session_Start", "SessionStart_1"}));
    const Delivery& start = Find("Session_Start");
    EXPECT_EQ(start.event.ArgumentType, "count");
    EXPECT_EQ(start.event.ArgumentValue, "1");
    EXPECT_EQ(start.event.ScreenName, "App_Start");
    EXPECT_FALSE(start.event.GameType);
    // Comparing the dumped text pins the order of the entries as well as their values.
    EXPECT_EQ(Engine::DumpJson(ToJson(*start.event.Payload)),
              R"({"state":"fresh","count":1,"memory_total":4096,"memory_available":1024,"memory_is_low":true})");
    EXPECT_FALSE(start.timestamp);
    EXPECT_FALSE(Find("SessionStart_1").event.Payload);
}

// Runs the same two gaps once as a background trip and once as a kill with a restart, since both
// paths must decide alike. A resume keeps the session number and the session storage; a new
// session first reports the end of the old one, then counts up.
TEST_F(SessionTest, AGapOfUpTo300SecondsResumesALongerOneStartsTheNextSession) {
    struct Case {
        std::chrono::seconds gap;
        bool fresh; // a kill and a restart in place of a trip to the background
        std::vector<std::string> names;
        // Session number expected after the gap; 1 also selects the resume checks below.
        int number;
    };
    const std::vector<Case> cases = {
        {299s, false, {"Session_Resume"}, 1},
        {301s, false, {"Session_End", "Session_Start", "SessionStart_2"}, 2},
        {299s, true, {"Session_Resume"}, 1},
        {301s, true, {"Session_End", "Session_Start", "SessionStart_2"}, 2},
    };
    for (const Case& c : cases) {
        // Wiping the settings makes every case begin at session 1 again.
        settings->DeleteAll();
        Start();
        Run(10s);
        // The heartbeat is at most one second old here. A gap of 299 s thus gives a break of 299
        // to 300 s, still a resume, and 301 s gives 301 to 302 s, so the age of the heartbeat
        // can't tip a case over the limit.
        const Engine::DateTime heartbeat = Stored(AnalyticsSessionHelper::SessionEndTimeKey);
        EXPECT_GE((clock->UtcNow() - heartbeat).TotalSeconds(), 0.0);
        EXPECT_LE((clock->UtcNow() - heartbeat).TotalSeconds(), 1.0);
        // A marker in the session storage: a resume must still find it, while a new session must
        // have dropped it and yield the default 0.
        Storage::Session().Save("kept", 1);
        trace->clear();
        if (c.fresh) {
            Kill();
            clock->Advance(Engine::TimeSpan::FromSeconds(static_cast<double>(c.gap.count())));
            Start();
        } else {
            Background(c.gap);
        }
        EXPECT_EQ(Names(), c.names) << c.gap.count() << (c.fresh ? " fresh" : " background");
        EXPECT_EQ(AnalyticsSessionHelper::SessionNumber(*settings), c.number);
        const std::string state = c.fresh ? "fresh" : "background";
        if (c.number == 1) {
            const Delivery& resume = Find("Session_Resume");
            EXPECT_EQ(*Value(resume, "state").As<std::string>(), state);
            EXPECT_NEAR(Number(resume, "break_length"), (clock->UtcNow() - heartbeat).TotalSeconds(), 1e-6);
            EXPECT_EQ(Storage::Session().Load("kept", 0), 1);
        } else {
            const Delivery& end = Find("Session_End");
            EXPECT_EQ(end.timestamp, heartbeat); // dated at the last sign of life
            EXPECT_EQ(end.event.ArgumentValue, "1");
            EXPECT_EQ(*Value(Find("Session_Start"), "state").As<std::string>(), state);
            EXPECT_EQ(*Value(Find("Session_Start"), "count").As<std::int32_t>(), 2);
            EXPECT_EQ(Storage::Session().Load("kept", 0), 0);
        }
        // The facade goes before the next round wipes the settings, so none is alive over emptied
        // settings.
        Kill();
    }
}

// A gap of 400 s exceeds the limit, so each of the six starts opens a session. The counter reaches
// 6 while the numbered events stop at 4.
TEST_F(SessionTest, OnlySessionsOneToFourLogTheirNumberedStart) {
    for (int i = 0; i < 6; ++i) {
        Start();
        Kill();
        clock->Advance(Engine::TimeSpan::FromSeconds(400));
    }
    std::vector<std::string> numbered;
    for (const std::string& name : Names())
        if (name.rfind("SessionStart_", 0) == 0) numbered.push_back(name);
    EXPECT_EQ(numbered, (std::vector<std::string>{"SessionStart_1", "SessionStart_2", "SessionStart_3", "SessionStart_4"}));
    EXPECT_EQ(AnalyticsSessionHelper::SessionNumber(*settings), 6);
}

// Plays 50 s, pauses 100 s and plays 50 s: about 200 s with the break and 100 s without. The
// tolerance of one second covers the age of the heartbeat when the pause began.
TEST_F(SessionTest, TheEndCountsTimeWithBreaksAndTheSessionLengthWithout) {
    Start();
    Run(50s);
    Background(100s);
    Run(50s);
    // Taken before the restart, which begins a new session with times of its own; the break total
    // has to be copied too, as its helper dies with the facade.
    const Engine::DateTime start = Stored(AnalyticsSessionHelper::SessionStartTimeKey);
    const Engine::DateTime heartbeat = Stored(AnalyticsSessionHelper::SessionEndTimeKey);
    const float breaks = facade->SessionHelper()->SessionTotalBreakLength();
    EXPECT_NEAR(breaks, 100.0, 1.0);
    EXPECT_NEAR(facade->SessionHelper()->GetSessionLength(false), 100.0, 1.0);
    Kill();
    clock->Advance(Engine::TimeSpan::FromSeconds(1000));
    trace->clear();
    Start();
    const Delivery& end = Find("Session_End");
    const double length = (heartbeat - start).TotalSeconds();
    EXPECT_NEAR(length, 200.0, 1.0);
    // "time" is in milliseconds and includes breaks, while "session_length" is in seconds without
    // them: here about 200000 and 100.
    EXPECT_DOUBLE_EQ(Number(end, "time"), length * 1000.0);
    EXPECT_NEAR(Number(end, "session_length"), length - breaks, 1e-3);
    EXPECT_EQ(*Value(end, "count").As<std::int32_t>(), 1);
    const AnalyticsSessionHelper& helper = *facade->SessionHelper();
    // The finished session has moved into the lifetime totals. The 1000 s between the sessions
    // belong to neither total.
    EXPECT_NEAR(helper.LifetimeSessionLength(), length, 1e-3);
    EXPECT_NEAR(helper.LifetimeBreakLength(), breaks, 1e-3);
    Run(10s);
    // Lifetime without breaks adds the running session: about 200 - 100 + 10 = 110 s.
    EXPECT_NEAR(helper.GetLifetimeSessionLength(false), length - breaks + 10.0, 0.5);
}

// A negative gap is below the limit, so the session resumes. The break is reported and added to
// the total as it is, about -3600 s, without being clamped to zero.
TEST_F(SessionTest, AClockSetBackResumesWithANegativeBreak) {
    Start();
    Run(5s);
    trace->clear();
    lifecycle.OnApplicationPause(true);
    clock->SetUtcNow(clock->UtcNow() - Engine::TimeSpan::FromHours(1));
    lifecycle.OnApplicationPause(false);
    EXPECT_EQ(Names(), std::vector<std::string>{"Session_Resume"});
    EXPECT_NEAR(Number(Find("Session_Resume"), "break_length"), -3600.0, 1.0);
    EXPECT_NEAR(facade->SessionHelper()->SessionTotalBreakLength(), -3600.0f, 1.0f);
}

TEST_F(SessionTest, RoundIdsTagEveryEventFromGameStartToGameEnd) {
    Start();
    trace->clear();
    // Looks in the object payload first and then in the text payload, because the tag goes into
    // whichever kind the event carries.
    const auto roundId = [](const Delivery& d) -> std::optional<std::string> {
        if (d.event.Payload && d.event.Payload->Find("game_round_id")) return *d.event.Payload->Find("game_round_id")->As<std::string>();
        if (d.event.PayloadString && d.event.PayloadString->Find("game_round_id")) return *d.event.PayloadString->Find("game_round_id");
        return std::nullopt;
    };
    facade->LogEvent("Before");
    facade->LogGameStart(GameStartType::New, "Game_Screen");
    const auto callers = MakePayloadString({{"k", "v"}});
    facade->LogEvent("Move", callers);
    Kill(); // a round cut short by a kill goes on after the restart
    Start();
    facade->LogEvent("AfterRestart");
    facade->LogGameStart(GameStartType::Replay, "Game_Screen");
    facade->LogGameEnd(GameEndReason::Win, "Game_Screen");
    facade->LogEvent("After");

    std::vector<std::pair<std::string, std::optional<std::string>>> ids;
    // Session events are dropped because the restart logs its own. Seven remain: Before,
    // Game_Start, Move, AfterRestart, Game_Start, Game_End, After.
    for (const Delivery& d : *trace)
        if (d.event.Name.rfind("Session", 0) != 0) ids.emplace_back(d.event.Name, roundId(d));
    ASSERT_EQ(ids.size(), 7u);
    EXPECT_FALSE(ids[0].second);
    ASSERT_TRUE(ids[1].second);
    const std::string first = *ids[1].second;
    // The id is a lower-case GUID of 36 characters with its dashes; the character at index 14 is
    // the version digit, 4 for a random one.
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(first[14], '4');
    for (char c : first) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-');
    EXPECT_EQ(ids[2].second, first);
    EXPECT_EQ(*callers->Find("game_round_id"), first); // the caller's map gained the entry
    EXPECT_EQ(ids[3].second, first);                    // after the restart
    ASSERT_TRUE(ids[4].second);
    EXPECT_NE(*ids[4].second, first); // a second start replaces it
    EXPECT_EQ(ids[5].first, "Game_End");
    EXPECT_EQ(ids[5].second, ids[4].second); // the end itself carries it
    EXPECT_FALSE(roundId(trace->back()));
    EXPECT_EQ(settings->GetString(GameRoundIdEventProcessor::GameRoundIdKey), "");
}

// "App_Start" carries the level as its "game_round_id"; inside a round the tagger used to
// replace it by the round's GUID. An id the event brings, in either payload, stays.
TEST_F(SessionTest, ARoundIdTheEventCarriesIsKept) {
    Start();
    facade->LogGameStart(GameStartType::New, "Game_Screen");
    trace->clear();
    const auto object = MakePayload({{"first_startup", false}, {"game_round_id", 6}});
    facade->LogEvent("App_Start", object);
    const auto text = MakePayloadString({{"game_round_id", "7"}});
    facade->LogEvent("Texted", text);
    facade->LogEvent("Plain");
    ASSERT_EQ(trace->size(), 3u);
    const Event& appStart = (*trace)[0].event;
    ASSERT_TRUE(appStart.Payload);
    ASSERT_TRUE(appStart.Payload->Find("game_round_id"));
    EXPECT_EQ(*appStart.Payload->Find("game_round_id"), PayloadValue(6));
    // The caller's own map is checked as well, since tagging writes into that same object.
    EXPECT_EQ(*object->Find("game_round_id"), PayloadValue(6));
    const Event& texted = (*trace)[1].event;
    // The tagger must not add an object payload beside the text one just to bring in its own id.
    EXPECT_FALSE(texted.Payload);
    EXPECT_EQ(*texted.PayloadString->Find("game_round_id"), "7");
    const Event& plain = (*trace)[2].event;
    // This event was logged without any payload, so the tagger had to create one for the id.
    ASSERT_TRUE(plain.Payload && plain.Payload->Find("game_round_id"));
    EXPECT_EQ(*plain.Payload->Find("game_round_id")->As<std::string>(),
              settings->GetString(GameRoundIdEventProcessor::GameRoundIdKey)) << "events without one are tagged";
}

} // namespace
} // namespace SolVendar::Analytics
