/*
 * Checks that the initialisation steps fill a ServiceLocator when run in order, and that the
 * open-chests loader works on a wired one. The registry tests run the steps by hand on a bare
 * locator, builders before creators, because the second step looks up what the first stored. The
 * loading test takes its locator from LiveOpsWiring, talks to a fake server and reads the recorded
 * request to see what was sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "packages/liveops/DataLoading/Events/OpenChestsEventsDataLoader.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/LiveOpsWiring.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;

TEST(RegistryInitialisation, TheCreatorsStepNeedsTheBuildersStepFirst) {
    ServiceLocator locator;
    EXPECT_THROW(RequestCreatorsInitialisation().Initialise(locator), Engine::KeyNotFoundError);
}

struct RegistryInitialisationTest : LiveOpsTest {};

TEST_F(RegistryInitialisationTest, TheStepsFillTheKeyTable) {
    ServiceLocator locator;
    RequestBuildersInitialisation(std::make_shared<LiveOpsUser>(logger), std::string("app-1"), "3.8.0-rc.4",
                                  std::make_shared<WiringIdentifier>(), "00:00:00", std::make_shared<LiveOpsPlatformProvider>())
        .Initialise(locator);
    RequestCreatorsInitialisation().Initialise(locator);
    EXPECT_TRUE(locator.GetService<IRequestBuilder<LiveOpsRequest>>());
    const auto chests = locator.GetService<OpenChestRequestBuilder>();
    ASSERT_TRUE(chests);
    // Both keys must give the same pointer, so state kept in the builder is seen whichever key a
    // caller uses.
    EXPECT_EQ(locator.GetService<IRequestBuilder<OpenChestRequest>>().get(), chests.get()) << "one object under three keys";
    // The cast to the interface comes first because a base subobject may have another address than
    // the whole object.
    EXPECT_EQ(locator.GetService<IChestsRequestsAggregator>().get(), static_cast<IChestsRequestsAggregator*>(chests.get()));
    EXPECT_TRUE(locator.GetService<ILiveOpsRequestCreator<LiveOpsRequest>>());
    EXPECT_TRUE(locator.GetService<ILiveOpsRequestCreator<OpenChestRequest>>());
    EXPECT_THROW(locator.GetService<EventsLoaderResolver>(), Engine::KeyNotFoundError) << "the third step's key";

    EventsLoaderResolver resolver;
    // A resolver with no loaders registered throws for an unknown name rather than returning null.
    EXPECT_THROW(resolver.GetEventsLoader("OpenChestsEventsDataLoader"), Engine::KeyNotFoundError);
}

struct OpenChestsLoadingTest : StartedLiveOpsFake, LiveOpsTest {
    // Members are built after the bases, so the fake server, logger and folder exist before the
    // wiring takes them.
    LiveOpsWiring w{logger, folder.path, fake.BaseUrl()};
};

TEST_F(OpenChestsLoadingTest, ChestsAddedInOrderAreSentNewestFirstAndTheAnswerComesBack) {
    fake.LoadWorld(Json::parse(R"({"events":[{"event_id":6}]})"));
    OpenChestsEventsDataLoader loader({{"jwt-a", 1}, {"jwt-b", 2}, {"jwt-c", 3}}, w.locator);
    const auto events = Run(loader.LoadDataAsync());
    ASSERT_TRUE(events && events->Events);
    EXPECT_EQ(events->Events->front().Id, 6);
    const auto body = Json::parse(fake.Http().Requests("/api/v2/events/open_chests").back().body);
    std::vector<std::string> order;
    for (const auto& chest : body["chests"]) order.push_back(chest["chest_jwt"].get<std::string>());
    EXPECT_EQ(order, (std::vector<std::string>{"jwt-c", "jwt-b", "jwt-a"}));
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
