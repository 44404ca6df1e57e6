#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Analytics/SolVendarAnalyticsTracker.h"
#include "packages/platform/AppsFlyer/AppsFlyerAnalyticsTracker.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/packages/platform-attribution/AttributionTest.h"

namespace SolVendar::Testing {
namespace {

using namespace std::chrono_literals;
using Analytics::FirebaseAnalyticsTracker;
using Firebase::Parameter;

// Adds an attribution tracker and a short way to log one event to any tracker.
struct OutsideTrackersTest : AttributionTest {
    // The getter dereferences the manager when it is called, so the tracker follows a manager that
    // StartApp has replaced.
    std::shared_ptr<Analytics::AppsFlyerAnalyticsTracker> appsFlyerTracker =
        std::make_shared<Analytics::AppsFlyerAnalyticsTracker>([this]() -> AppsFlyerManager& { return *manager; });

    // Both payloads default to null, which gives an event with a name alone.
    void Log(Analytics::AnalyticsTracker& tracker, const std::string& name, std::shared_ptr<Analytics::ObjectPayload> payload = nullptr,
             std::shared_ptr<Analytics::TextPayload> text = nullptr) {
        Analytics::Event e;
        e.Name = name;
        e.Payload = std::move(payload);
        e.PayloadString = std::move(text);
        tracker.LogEvent(e);
    }
};

TEST_F(OutsideTrackersTest, AnalyticsServiceNamesAreAdaptedAndCut) {
    FirebaseAnalyticsTracker tracker;
    const std::string fifty(50, 'a');
    // "é" is one UTF-16 unit, "😀" two: a pair never splits at the cut.
    const std::string pairAtCut = std::string(39, 'b') + "\xF0\x9F\x98\x80" + "c";
    // Each replaced character becomes its own underscore and runs are not merged, so two spaces
    // give two underscores. The limit is 40 UTF-16 units, not bytes: 39 letters plus "é" make 40
    // units in 41 bytes, so "é" stays and "z" goes, while 39 letters plus the two units of the
    // emoji make 41, so the whole emoji goes and 39 units are left.
    for (const auto& [name, adapted] : std::vector<std::pair<std::string, std::string>>{
             {"Level Won-Now [x]", "Level_Won_Now__x_"},
             {"a  b--c[[", "a__b__c__"},
             {fifty, std::string(40, 'a')},
             {pairAtCut, std::string(39, 'b')},
             {std::string(39, 'e') + "\xC3\xA9" + "z", std::string(39, 'e') + "\xC3\xA9"}})
        EXPECT_EQ(tracker.AdaptEventName(name), adapted) << name;
    Log(tracker, "Level Won");
    EXPECT_EQ(firebase->events, (std::vector<Firebase::FirebaseStandIn::LoggedEvent>{{"Level_Won", false, {}}}));
}

TEST_F(OutsideTrackersTest, PayloadValuesConvertByKind) {
    FirebaseAnalyticsTracker tracker;
    // Integers are widened to a signed 64-bit value, so 4000000000 keeps its sign. An unsigned
    // 64-bit value goes out as a double, which rounds 18446744073709551615 up to 2^64. The
    // decimal, the byte and the nested object have no counterpart and are missing from the
    // expected list.
    auto payload = Analytics::MakePayload({{"yes", true},
                                           {"no", false},
                                           {"i16", std::int16_t{-3}},
                                           {"u32", std::uint32_t{4000000000u}},
                                           {"i64", std::int64_t{-9000000000}},
                                           {"u64", std::uint64_t{18446744073709551615ull}},
                                           {"f", 1.5f},
                                           {"d", 2.25},
                                           {"text", "t"},
                                           {"decimal", Engine::Decimal::Parse("1.5")},
                                           {"byte", std::uint8_t{7}},
                                           {"nested", Engine::Json::parse(R"({"a": 1})")}});
    // The text payload is passed as well to show that it is ignored once there is an object
    // payload.
    Log(tracker, "Mixed", payload, Analytics::MakePayloadString({{"ignored", "x"}}));
    ASSERT_EQ(firebase->events.size(), 1u);
    EXPECT_EQ(firebase->events[0].parameters,
              (std::vector<Parameter>{{"yes", std::string("True")},
                                      {"no", std::string("False")},
                                      {"i16", std::int64_t{-3}},
                                      {"u32", std::int64_t{4000000000}},
                                      {"i64", std::int64_t{-9000000000}},
                                      {"u64", 18446744073709551615.0},
                                      {"f", 1.5},
                                      {"d", 2.25},
                                      {"text", std::string("t")}}));

    firebase->events.clear();
    // When no value can be converted the event still goes out, but in the form without parameters
    // (the false flag) and not with an empty list.
    Log(tracker, "Dropped", Analytics::MakePayload({{"decimal", Engine::Decimal::Parse("2")}, {"byte", std::uint8_t{1}}}));
    Log(tracker, "Texts", nullptr, Analytics::MakePayloadString({{"k", "v"}}));
    EXPECT_EQ(firebase->events, (std::vector<Firebase::FirebaseStandIn::LoggedEvent>{
                                    {"Dropped", false, {}}, {"Texts", true, {{"k", std::string("v")}}}}));
}

TEST_F(OutsideTrackersTest, AdRevenueGoesOutUnderSixNamesOnlyWhileAvailable) {
    FirebaseAnalyticsTracker::SendAdRevenue("mediation", "net", "unit", "interstitial", 0.25);
    const std::vector<Parameter> parameters{{"ad_platform", std::string("mediation")}, {"ad_source", std::string("net")},
                                            {"ad_unit_name", std::string("unit")}, {"ad_format", std::string("interstitial")},
                                            {"value", 0.25},                       {"currency", std::string("USD")}};
    std::vector<Firebase::FirebaseStandIn::LoggedEvent> expected;
    // The vectors are compared whole, so the order of the six names counts too, and each name
    // carries the same parameters.
    for (const char* name : {"client_ad_revenue", "client_ad_revenue_2", "client_ad_revenue_3", "client_ad_revenue_4", "client_ad_revenue_5",
                             "ad_impression"})
        expected.push_back({name, true, parameters});
    EXPECT_EQ(firebase->events, expected);

    // A failed dependency check leaves the service silent.
    firebase->events.clear();
    // The fixture's check has already ended as available, so the static state is reset before Init
    // can meet the failing status.
    FirebaseAnalyticsTracker::ResetForTests();
    firebase->status = Firebase::DependencyStatus::UnavailableOther;
    // Set to false beforehand, so that the last expectation shows Init did not switch collection
    // on.
    firebase->collectionEnabled = false;
    FirebaseAnalyticsTracker tracker;
    tracker.Init();
    // The task completes on a failed check too, so code waiting for the check goes on either way.
    EXPECT_TRUE(FirebaseAnalyticsTracker::CheckDependenciesTCS().Task().IsCompleted());
    FirebaseAnalyticsTracker::SendAdRevenue("mediation", "net", "unit", "interstitial", 0.25);
    FirebaseAnalyticsTracker::SendGcProEvent();
    Log(tracker, "Level_Won");
    // Raises the refresh event that would log the opt-in if the service were available.
    IDFAHelper::ForceRefreshed().Invoke();
    EXPECT_TRUE(firebase->events.empty());
    EXPECT_FALSE(firebase->collectionEnabled);
}

TEST_F(OutsideTrackersTest, ARefreshedAdvertisingIdLogsTheOptIn) {
    FirebaseAnalyticsTracker tracker;
    // The fixture has already run Init on another tracker, so a single logged name also shows that
    // a second Init does not double the opt-in.
    tracker.Init();
    IDFAHelper::ForceRefreshed().Invoke();
    EXPECT_EQ(FirebaseNames(), std::vector<std::string>{"user_att_opt_in"});
}

TEST_F(OutsideTrackersTest, CrashKeysReachTheServiceAfterItsCheck) {
    Firebase::FirebaseStandIn& shared = Firebase::FirebaseStandIn::Shared();
    Firebase::IFirebaseService::Set(nullptr);
    shared.Reset();
    FirebaseAnalyticsTracker::ResetForTests();
    CrashReports::HandlerPairs().clear();
    // The check has to be held before Init starts it, or the state in between could not be seen.
    shared.HoldDependencyCheck();
    FirebaseAnalyticsTracker tracker;
    tracker.Init();
    SDKCore::SetCrashMetadata("external_id", "e1");
    // The handler gets the key at once, while the service's copy waits until the check has ended.
    EXPECT_EQ(CrashReports::HandlerPairs(), (std::vector<CrashReports::Pair>{{"external_id", "e1"}}));
    EXPECT_TRUE(CrashReports::ServicePairs().empty());
    shared.ReleaseDependencyCheck();
    // Releasing the check is not enough: the step lets the waiting work run and hand over the
    // stored key.
    driver.Step();
    EXPECT_EQ(CrashReports::ServicePairs(), (std::vector<CrashReports::Pair>{{"external_id", "e1"}}));
    SDKCore::SetCrashMetadata("idfa", "z");
    EXPECT_EQ(CrashReports::ServicePairs().back(), (CrashReports::Pair{"idfa", "z"}));
    shared.Reset();
    CrashReports::HandlerPairs().clear();
}

TEST_F(OutsideTrackersTest, TheAllowListArrayBeatsTheCommaText) {
    struct Case {
        const char* remote;
        std::set<std::string> list;
    };
    // The array wins when both keys are present. The comma text is split without trimming or
    // dropping empty parts: "a,, b,a" gives "a", an empty name and " b", and the second "a"
    // vanishes in the set. An empty text gives an empty list, not a list with one empty name.
    for (const Case& c : {Case{R"({"appsflyer_event_allowlist": ["level_won", "Shop"], "appsflyer_event_whitelist": "a,b"})", {"level_won", "Shop"}},
                          Case{R"({"appsflyer_event_whitelist": "a,, b,a"})", {"a", "", " b"}},
                          Case{R"({"appsflyer_event_whitelist": ""})", {}}, Case{"{}", {}}}) {
        SCOPED_TRACE(c.remote);
        Remote(c.remote);
        Analytics::AppsFlyerAnalyticsTracker tracker([this]() -> AppsFlyerManager& { return *manager; });
        tracker.InitEventWhitelist();
        EXPECT_EQ(tracker.EventWhitelist(), c.list);
    }
}

TEST_F(OutsideTrackersTest, AttributionNamesAreAdaptedAndLookedUpInLowerCase) {
    // Names are put in lower case for the lookup but the list entries are not, so the entry "Shop"
    // can never match.
    Remote(R"({"appsflyer_event_allowlist": ["level_won", "players_choice", "Shop"]})");
    appsFlyerTracker->Init();
    // Spaces become underscores, an apostrophe is removed without a replacement, and underscores
    // at both ends are cut off. A name of spaces alone therefore ends up empty.
    for (const auto& [name, adapted] : std::vector<std::pair<std::string, std::string>>{
             {"_ Level Won _", "Level_Won"}, {"Player's Choice", "Players_Choice"}, {"__a_b__", "a_b"}, {"  ", ""}})
        EXPECT_EQ(appsFlyerTracker->AdaptEventName(name), adapted) << name;
    appsFlyer->events.clear();
    // Found as "level_won" but sent as "Level_Won", and the object payload does not go along: the
    // expected values are empty.
    Log(*appsFlyerTracker, " Level Won", Analytics::MakePayload({{"level", 3}}));
    Log(*appsFlyerTracker, "Player's Choice");
    Log(*appsFlyerTracker, "Shop"); // "shop" is not listed
    Log(*appsFlyerTracker, "Other");
    EXPECT_EQ(appsFlyer->events, (std::vector<AppsFlyerStandIn::SentEvent>{{"Level_Won", Analytics::TextPayload{}},
                                                                            {"Players_Choice", Analytics::TextPayload{}}}));
}

// One "Game_End" through the facade with all three trackers.
TEST_F(OutsideTrackersTest, AGameEndReachesEveryTracker) {
    Remote(R"({"appsflyer_event_allowlist": ["game_end"]})");
    // The token is issued by the fake server itself and stored before the client starts.
    settings->SetString("SVD_GameServer_Token", fake.IssueToken());
    InitAgainstFake();
    auto analytics = std::make_shared<Analytics::Analytics>();
    analytics->Services.settings = settings.get();
    analytics->Services.persistentDataPath = folder.path;
    analytics->Services.gameServer = [this]() -> GameServer::GameServer* { return &server; };
    analytics->Services.remoteConfig = [this] { return &remoteConfig; };
    analytics->Services.outsideTrackers = [this] {
        return Analytics::Analytics::Trackers{std::make_shared<FirebaseAnalyticsTracker>(), appsFlyerTracker};
    };
    Analytics::Analytics::SetShared(analytics); // the manager's processor joins this facade
    analytics->Init();
    // The two outside trackers and the facade's own one.
    ASSERT_EQ(analytics->ActiveTrackers().size(), 3u);
    // Drops whatever the start has logged, so that only the game end is compared.
    firebase->events.clear();
    appsFlyer->events.clear();
    analytics->LogGameEnd(Analytics::GameEndReason::Win, std::string("Game"));
    EXPECT_EQ(FirebaseNames(), std::vector<std::string>{"Game_End"});
    EXPECT_EQ(appsFlyer->EventNames(), std::vector<std::string>{"Game_End"});
    EXPECT_EQ(manager->CompletedGamesCount(), 1);
    // The facade's own tracker delivers later than the other two, so time is moved on and the fake
    // server's received bodies are searched until the name turns up.
    Advance(20s);
    ASSERT_TRUE(Until([&] {
        for (const std::string& body : fake.EventBodies())
            if (body.find("\"Game_End\"") != std::string::npos) return true;
        return false;
    }));
    // The facade's services capture this fixture, so it must not stay shared after the test.
    Analytics::Analytics::SetShared(nullptr);
}

} // namespace
} // namespace SolVendar::Testing
