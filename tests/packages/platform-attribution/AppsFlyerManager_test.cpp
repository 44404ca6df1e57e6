#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/packages/platform-attribution/AttributionTest.h"

namespace SolVendar::Testing {
namespace {

using namespace std::chrono_literals;

// Subscribers get this object with "is_first_launch" in it, while the analytics event takes just
// three values and renames "af_siteid" to "site_id".
const char* kPaid = R"({"media_source": "paid_net", "campaign": "spring", "af_siteid": "s1", "is_first_launch": true})";

struct AppsFlyerManagerTest : AttributionTest {
    std::vector<Engine::Json> received;
    // Connects while the fixture is being built, so the base must already have made the manager,
    // and received must be declared above.
    Engine::Connection subscription = manager->OnConversionDataReceived.Connect([this](const Engine::Json& data) { received.push_back(data); });

    // Counts over the whole test, restarts included, because Restart leaves the list of events
    // alone.
    std::size_t ConversionEvents() const {
        std::size_t count = 0;
        for (const auto& logged : events)
            if (logged.event.name == "AF_Conversion_Data") ++count;
        return count;
    }
    // The client started against the fake, its first init call done.
    void StartServer() {
        InitAgainstFake();
        // Without this wait the first init call could arrive after a test has counted the posts
        // and be taken for a second one.
        ASSERT_TRUE(Until([&] { return server.InitCallTask().IsCompleted(); }));
    }
    // The signal belongs to the manager, so the subscription is dropped before StartApp and made
    // anew on the manager that is there afterwards. The received list is kept and goes on growing
    // across starts.
    void Restart() {
        subscription.Disconnect();
        StartApp();
        subscription = manager->OnConversionDataReceived.Connect([this](const Engine::Json& data) { received.push_back(data); });
    }
};

TEST_F(AppsFlyerManagerTest, InitCallsTheServiceInItsOrder) {
    // Set before Init, which reads the timeout; the 30 comes back in the wait call below.
    Remote(R"({"appsflyer_att_timeout": 30})");
    manager->Init();
    // The whole list is compared, so order and number of calls both count: the customer id is set
    // before InitSDK, and the deep link subscription and the wait for authorization come before
    // StartSDK.
    EXPECT_EQ(appsFlyer->calls, (std::vector<std::string>{"SetIsDebug(true)", "SetCustomerUserId(" + server.ExternalId() + ")", "InitSDK(dev-key)",
                                                          "SubscribeForDeepLink()", "WaitForATTUserAuthorizationWithTimeoutInterval(30)",
                                                          "StartSDK()"}));
    EXPECT_EQ(appsFlyer->appleAppId, "id42");
    ASSERT_TRUE(manager->conversionDataHelper);
    Engine::GameObject& listener = manager->conversionDataHelper->GetGameObject();
    EXPECT_EQ(listener.Name(), "AppsFlyerConversionDataHelper");
    EXPECT_EQ(listener.GetTransform().Parent(), &object.GetTransform());
    EXPECT_TRUE(manager->IsFreshUserFireGcProEvent()); // the first start

    // The advertising id fetched again.
    IDFAHelper::ForceRefreshed().Invoke();
    ASSERT_FALSE(appsFlyer->events.empty());
    // The event has a payload, but an empty one.
    EXPECT_EQ(appsFlyer->events.back(), (AppsFlyerStandIn::SentEvent{"user_att_opt_in", Analytics::TextPayload{}}));
}

// Fresh means that Init ran during the first start. After the wipe the first Restart is start 1,
// without Init, and the second is start 2, with Init; that is too late, so the flag stays false.
TEST_F(AppsFlyerManagerTest, OnlyAFirstStartThatRanInitMakesTheInstallationFresh) {
    manager->Init();
    Restart();
    manager->Init();
    EXPECT_TRUE(manager->IsFreshUserFireGcProEvent()); // never set back
    // Wipes the start count along with the flag, so the next start counts as the first again.
    settings->DeleteAll();
    Restart();
    Restart(); // the first start did not run Init
    manager->Init();
    EXPECT_EQ(stats->AppStartCount(), 2);
    EXPECT_FALSE(manager->IsFreshUserFireGcProEvent());
}

TEST_F(AppsFlyerManagerTest, TheFirstPaidConversionIsLoggedStoredAndReinitsTheServer) {
    StartServer();
    manager->Init();
    // Both init addresses are added up, so the test does not depend on which of them the client
    // picks.
    const std::size_t initCalls = Posts("/api/v4/init") + Posts("/api/v4/install_init");
    ASSERT_TRUE(appsFlyer->DeliverConversionData(kPaid));
    EXPECT_EQ(ConversionEvents(), 1u);
    for (const auto& logged : events)
        if (logged.event.name == "AF_Conversion_Data") {
            EXPECT_EQ(*logged.event.payload, Engine::Json::parse(R"({"source": "paid_net", "campaign": "spring", "site_id": "s1"})"));
        }
    EXPECT_EQ(manager->MediaSource(), "paid_net");
    EXPECT_EQ(settings->GetString(AppsFlyerManager::CampaignPrefsKey), "spring");
    EXPECT_EQ(LinesWith(R"([SVDSDK][AppsFlyer] Attribution data changed "" -> "paid_net", "" -> "spring")"), 1u);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["is_first_launch"], true);
    // The new init call is looked for after the clock has moved two seconds.
    Advance(2s);
    ASSERT_TRUE(Until([&] { return Posts("/api/v4/init") + Posts("/api/v4/install_init") == initCalls + 1; }));
    // Gives a second init call time to show up; the count must still be one more than before.
    Advance(5s);
    Frames(10);
    EXPECT_EQ(Posts("/api/v4/init") + Posts("/api/v4/install_init"), initCalls + 1);

    // A later start gets the same data again.
    Restart();
    manager->Init();
    // Counted anew after the restart and Init, so what follows shows the effect of the repeated
    // data alone.
    const std::size_t before = Posts("/api/v4/init") + Posts("/api/v4/install_init");
    ASSERT_TRUE(appsFlyer->DeliverConversionData(kPaid));
    EXPECT_EQ(ConversionEvents(), 1u);
    // Subscribers hear of each delivery, also of a repeated one. The analytics event, the log line
    // and the init call do not come again, since source and campaign equal the stored ones.
    EXPECT_EQ(received.size(), 2u);
    Advance(5s);
    Frames(10);
    EXPECT_EQ(Posts("/api/v4/init") + Posts("/api/v4/install_init"), before);
    EXPECT_EQ(LinesWith("Attribution data changed"), 1u);
}

TEST_F(AppsFlyerManagerTest, ConversionEntriesReadAsText) {
    manager->Init();
    struct Case {
        const char* data;
        const char* source;
        const char* campaign;
    };
    // A null or missing entry reads as empty text, the number 7 as "7" and true as "True" with a
    // capital. The rows share one manager, so each delivery also has to replace the values of the
    // one before.
    for (const Case& c : {Case{R"({"media_source": null, "campaign": "c"})", "", "c"},
                          Case{R"({"campaign": 7})", "", "7"},
                          Case{R"({"media_source": true, "campaign": "c"})", "True", "c"}}) {
        SCOPED_TRACE(c.data);
        ASSERT_TRUE(appsFlyer->DeliverConversionData(c.data));
        EXPECT_EQ(manager->MediaSource(), c.source);
        EXPECT_EQ(manager->Campaign(), c.campaign);
    }
    // The first one only was an analytics event.
    EXPECT_EQ(ConversionEvents(), 1u);
}

TEST_F(AppsFlyerManagerTest, DeepLinksRaiseOnlyWhenFound) {
    manager->Init();
    std::vector<Engine::Json> links;
    Engine::Connection connection = manager->OnDeepLinkActivated.Connect([&](const Engine::Json& link) { links.push_back(link); });
    struct Case {
        const char* result;
        const char* raised; // none when nothing is raised
    };
    // The status decides: anything but "FOUND", and text that is not JSON, is accepted but raises
    // nothing. For a found link the members of "deepLink" move to the top level and "error" is
    // added, with "TIMEOUT" when the result names none.
    for (const Case& c : {Case{R"({"status": "NOT_FOUND"})", nullptr}, Case{R"({"status": "ERROR", "error": "NETWORK"})", nullptr},
                          Case{"not json", nullptr}, Case{R"({"status": "FOUND"})", R"({"error": "TIMEOUT"})"},
                          Case{R"({"status": "FOUND", "error": "HTTP_STATUS_CODE", "deepLink": {"deep_link_value": "shop"}})",
                               R"({"deep_link_value": "shop", "error": "HTTP_STATUS_CODE"})"}}) {
        SCOPED_TRACE(c.result);
        links.clear();
        ASSERT_TRUE(appsFlyer->DeliverDeepLink(c.result));
        if (c.raised) {
            ASSERT_EQ(links.size(), 1u);
            EXPECT_EQ(links[0], Engine::Json::parse(c.raised));
        } else {
            EXPECT_TRUE(links.empty());
        }
    }
    std::vector<Engine::Json> opens;
    Engine::Connection open = manager->OnAppOpenAttribution.Connect([&](const Engine::Json& data) { opens.push_back(data); });
    ASSERT_TRUE(appsFlyer->DeliverAppOpenAttribution(R"({"link": "x"})"));
    // A reported failure is taken in as well, but does not raise the app open signal, which still
    // has its one entry.
    EXPECT_TRUE(appsFlyer->DeliverConversionDataFailure("boom"));
    EXPECT_EQ(opens, std::vector<Engine::Json>{Engine::Json::parse(R"({"link": "x"})")});
}

TEST_F(AppsFlyerManagerTest, PurchasesCarryTheInvariantRevenue) {
    struct Case {
        const char* contentType;
        Analytics::TextPayload payload;
    };
    // The amount is passed as the decimal text "4.99", with a point. An empty content type leaves
    // the entry out instead of sending it empty.
    for (const Case& c : {Case{"gems", {{"af_currency", "EUR"}, {"af_revenue", "4.99"}, {"af_content_type", "gems"}}},
                          Case{"", {{"af_currency", "EUR"}, {"af_revenue", "4.99"}}}}) {
        appsFlyer->events.clear();
        manager->SendPurchaseEvent("EUR", Engine::Decimal::Parse("4.99"), c.contentType);
        EXPECT_EQ(appsFlyer->events, (std::vector<AppsFlyerStandIn::SentEvent>{{"af_purchase", c.payload}}));
    }
    // The events are cleared for each row but the log is not, so both purchases are counted here.
    EXPECT_EQ(LinesWith(R"([SVDSDK][AppsFlyer] Send event: "af_purchase")"), 2u);
}

// Init has to give up before its first call to the service, with one log line naming the reason,
// and leave no listener object behind.
TEST_F(AppsFlyerManagerTest, ABadConfigurationStopsInitWithItsMessage) {
    struct Case {
        const char* resource;
        const char* message;
    };
    for (const Case& c : {Case{"", "[SVDSDK][AppsFlyer] Failed to initialize. Failed to load config\nPlease go to Edit -> ProjectSettings -> "
                                   "Solvendar -> AppsFlyer and configure settings"},
                          Case{R"({"devKey": ""})", "[SVDSDK][AppsFlyer] Failed to initialize. Dev key is not set\nPlease go to Edit -> "
                                                   "ProjectSettings -> Solvendar -> AppsFlyer and configure correct dev key"}}) {
        SCOPED_TRACE(c.message);
        // The restart comes before the clearing, so anything it records is wiped too and the
        // checks see what Init does and no more.
        Restart();
        appsFlyer->calls.clear();
        appsFlyer->events.clear();
        events.clear();
        log->Clear();
        // Has to be replaced before Init, which loads the configuration.
        resources.Set("AppsFlyerConfig", c.resource);
        manager->Init();
        EXPECT_EQ(LinesWith(c.message), 1u);
        EXPECT_TRUE(appsFlyer->calls.empty());
        EXPECT_FALSE(manager->conversionDataHelper);
        // Analytics go on without the manager as a processor; its events still reach the service.
        Analytics::Analytics::Shared().LogEvent("Game_End");
        EXPECT_EQ(events.size(), 1u);
        // Games are counted while the manager processes analytics events. After a failed Init it
        // is not among the processors, so the event passes by and the count stays 0.
        EXPECT_EQ(manager->CompletedGamesCount(), 0);
        manager->SendEvent("level_won");
        EXPECT_EQ(appsFlyer->EventNames(), std::vector<std::string>{"level_won"});
        EXPECT_EQ(LinesWith(R"([SVDSDK][AppsFlyer] Send event: "level_won")"), 1u);
    }
}

} // namespace
} // namespace SolVendar::Testing
