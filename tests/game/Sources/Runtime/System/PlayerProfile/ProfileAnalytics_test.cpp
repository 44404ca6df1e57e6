/*
 * Sends each kind of profile event and compares what arrives, down to the payload text. The
 * requests carry the amount, the place and the type, while the level and the balances are read
 * from the profile. With only a profile the events go to the shared platform facade, where a
 * tracker collects them; with a sender and a game mode they pass through the typed commands into
 * the outlets of the fixture.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/PlayerProfile/ProfileAnalytics.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Analytics/AnalyticsTracker.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"

namespace Client::Runtime::Testing {
namespace {

using SolVendar::Analytics::Analytics;
using SolVendar::Analytics::Event;

// Keeps the events in the order of arrival, so a test can check them by index.
class EventTrace final : public SolVendar::Analytics::AnalyticsTracker {
public:
    std::vector<Event> events;
    std::string Name() const override { return "EventTrace"; }

protected:
    // The optional time is dropped, as no expectation here depends on it.
    void LogEventImplementation(Event e, std::optional<Engine::DateTime>) override { events.push_back(std::move(e)); }
};

// Replaces the process-wide facade for the length of one test. The old one is taken in the member
// initializer, before the constructor body sets the new one, and the destructor puts it back so
// that later tests don't send to this trace.
struct SharedFacade {
    std::shared_ptr<Analytics> previous = Analytics::SharedPointer();
    std::shared_ptr<Analytics> facade = std::make_shared<Analytics>();
    std::shared_ptr<EventTrace> trace = std::make_shared<EventTrace>();
    SharedFacade() {
        facade->AddTracker(trace);
        Analytics::SetShared(facade);
    }
    ~SharedFacade() { Analytics::SetShared(previous); }
};

// An event without a payload gives "null", the same text as JSON null.
std::string PayloadText(const Event& e) { return e.Payload ? SolVendar::Analytics::ToJson(*e.Payload).dump() : "null"; }

// Without a sender of its own it reaches the platform facade: names, arguments and the balances
// read from the profile when sent.
TEST(ProfileAnalyticsTest, SendsTheEventsThroughTheFacadeWithTheProfilesBalances) {
    SharedFacade shared;
    auto profile = std::make_shared<PlayerProfile>("Player 1");
    // Events report one level more than the profile holds: 4 here is sent as 5.
    profile->SetCurrentLevel(4);
    profile->SetShufflePowerupsNumber(3);
    profile->SetSoftCurrency(250);
    ProfileAnalytics analytics(profile);

    // The last value is the subtype, and -1 leaves it out of the payload; the other test passes 5
    // and gets subtype=5.
    analytics.SendBoosterUpdate({2, "League", BoosterType::Shuffle, GameMode::Journey, "league", -1});
    // The profile already holds the 100 when the event is sent, so the previous balance is worked
    // back: 250 - 100 = 150. The empty optional leaves out the move count.
    analytics.SendCurrencyTransaction({100, "Loading", "initial_balance", std::nullopt, "seed", GameMode::Journey});
    analytics.SendConfigurationReset({"Race"});

    const auto& events = shared.trace->events;
    // Stops the test on a wrong count, since the lines below index the events.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].Name, "Item_Transaction");
    EXPECT_EQ(events[0].ArgumentType, "amount");
    EXPECT_EQ(events[0].ArgumentValue, "2");
    EXPECT_EQ(events[0].ScreenName, "League");
    EXPECT_EQ(PayloadText(events[0]), R"({"level":5,"itemtype":"Shuffle","balance":3,"type":"league"})");
    EXPECT_EQ(events[1].Name, "Currency_Transaction");
    EXPECT_EQ(PayloadText(events[1]),
              R"({"currency":"HC","type":"seed","level":5,"balance":250,"previous_balance":150,"itemtype":""})");
    EXPECT_EQ(events[2].Name, "Event_Configuration_Reset");
    EXPECT_EQ(events[2].ArgumentType, "event_type");
    EXPECT_EQ(events[2].ArgumentValue, "Race");
    EXPECT_EQ(events[2].ScreenName, "Loading");
}

// The events go through the typed commands: the game type is the analytics name of the mode
// ("Daily_Challenge", not the enum's name), the lives event takes the current mode, infinite
// lives are "InfiniteLives", the purchase type is not reported, and the configuration reset has
// no game type.
TEST(ProfileAnalyticsTest, SendsThroughTheTypedCommands) {
    ::Client::Runtime::Analytics::Testing::TypedAnalyticsCommandsFixture f;
    // The lives request names no mode, so this value is what its event must report.
    f.gameMode->SetValue(GameMode::DailyChallenge);
    ProfileAnalytics analytics(f.profile, f.sender, f.gameMode);

    analytics.SendBoosterUpdate({1, "Loading", BoosterType::Hammer, GameMode::DailyChallenge, "seed", 5});
    analytics.SendLivesUpdate({5, "Loading", "seed", -1});
    analytics.SendCurrencyTransaction({100, "Loading", "initial_balance", 3, "seed", GameMode::Journey});
    // The 600 is sent as the amount, and unlike the other lives event this one carries no balance.
    analytics.SendInfiniteLivesUpdate({"Loading", 600, GameMode::Journey, "seed", -1});
    analytics.SendConfigurationReset({"DailyRewards"});

    std::vector<std::string> sent;
    // Each event becomes one line: name, argument, game type, screen and payload, with "-" for a
    // missing game type.
    for (const auto& event : f.outlets.platform) sent.push_back(::Client::Runtime::Analytics::Testing::DescribeEvent(event));
    // The balances come from the fixture's profile. For the currency it is 120, so the previous
    // one is 120 - 100 = 20, and the 3 passed above appears as move_count.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"(Item_Transaction | amount=1 | Daily_Challenge | Loading | level=5 itemtype="Hammer" balance=2 type="seed" subtype=5)",
                        R"(Item_Transaction | amount=5 | Daily_Challenge | Loading | level=5 itemtype="Life" balance=4 type="seed")",
                        R"(Currency_Transaction | amount=100 | Journey | Loading | currency="HC" type="seed" level=5 balance=120 previous_balance=20 itemtype="" move_count=3)",
                        R"(Item_Transaction | amount=600 | Journey | Loading | type="seed" level=5 itemtype="InfiniteLives")",
                        R"(Event_Configuration_Reset | event_type=DailyRewards | - | Loading | null)",
                    }));
    // These events belong to the platform outlet alone.
    EXPECT_TRUE(f.outlets.attribution.empty());
}

} // namespace
} // namespace Client::Runtime::Testing
