/*
 * Checks how config providers pick, cache and announce a record when their source is a function, a
 * pair of other providers, remote config, or a URL delivered by the init call. The tests read
 * Config, change the source, signal an update and compare the record and the number of
 * ConfigUpdated signals. A signal does not imply a new record: some providers pass it on while
 * their cached or chosen record stays. Dispose ends the reaction to the source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/JsonFields.h"
#include "packages/platform/ConfigProviders/CustomConfigProvider.h"
#include "packages/platform/ConfigProviders/FallbackConfigProvider.h"
#include "packages/platform/ConfigProviders/InitSectionConfigProvider.h"
#include "packages/platform/ConfigProviders/RemoteConfigConfigProvider.h"
#include "tests/packages/platform/Downloader/DownloaderTest.h"

namespace SolVendar::Configs {

struct Rules {
    int version = 0;
    std::vector<std::string> names;
};
// Ties the members to their JSON names. Most JSON in these tests leaves out "names", and such a
// record still loads.
HEX_JSON_FIELDS(Rules, (version, "version"), (names, "names"));

namespace {

using Testing::DownloaderTest;
using Testing::RuntimeTest;
using RulesPtr = std::shared_ptr<Rules>;

// Makes a new object at each call, so two equal pointers in a test prove that the same cached
// record came back.
RulesPtr Version(int version) { return std::make_shared<Rules>(Rules{version, {}}); }

TEST(CustomConfigProvider, TheFunctionRunsAtEveryReadWhileItGivesNothingAndOnceAfter) {
    // The fourth answer must not be reached: the third read caches version 1, and the read after
    // it leaves `calls` at 3.
    std::vector<RulesPtr> answers = {nullptr, nullptr, Version(1), Version(2)};
    int calls = 0;
    CustomConfigProvider<RulesPtr> provider([&] { return answers[static_cast<std::size_t>(calls++)]; });
    EXPECT_EQ(provider.Config(), nullptr);
    EXPECT_EQ(provider.Config(), nullptr);
    const RulesPtr first = provider.Config();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->version, 1);
    EXPECT_EQ(provider.Config(), first);
    EXPECT_EQ(calls, 3);

    int updates = 0;
    Engine::Connection connection = provider.ConfigUpdated.Connect([&] { ++updates; });
    provider.TriggerUpdated();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(provider.Config(), first); // the cached record stays

    int valueCalls = 0;
    CustomConfigProvider<int> plain([&] { return ++valueCalls; });
    EXPECT_EQ(plain.Config(), 0); // a plain value is never missing
    // The provider's initial 0 already counts as a value, so the function is not asked at all.
    EXPECT_EQ(valueCalls, 0);
}

TEST(FallbackConfigProvider, TheSecondaryServesUntilThePrimaryGivesARecord) {
    RulesPtr primaryRecord;
    // Captures the variable by reference, so assigning `primaryRecord` later changes what the
    // primary gives. As it caches nothing while the answer is null, the new record is picked up.
    auto primary = std::make_shared<CustomConfigProvider<RulesPtr>>([&] { return primaryRecord; });
    auto secondary = std::make_shared<CustomConfigProvider<RulesPtr>>([] { return Version(2); });
    FallbackConfigProvider<RulesPtr> fallback(primary, secondary);
    ASSERT_NE(fallback.Config(), nullptr);
    EXPECT_EQ(fallback.Config()->version, 2);

    int updates = 0;
    Engine::Connection connection = fallback.ConfigUpdated.Connect([&] { ++updates; });
    primaryRecord = Version(1);
    primary->TriggerUpdated();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(fallback.Config()->version, 1);
    secondary->TriggerUpdated();
    // Signals from the secondary are passed on even after the primary was chosen, so a listener
    // may be called without a change of record.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(fallback.Config()->version, 1); // the primary stays chosen

    fallback.Dispose();
    primary->TriggerUpdated();
    EXPECT_EQ(updates, 2);

    auto none = std::make_shared<CustomConfigProvider<RulesPtr>>([] { return RulesPtr(); });
    FallbackConfigProvider<RulesPtr> empty(none, none);
    // With both sources empty the result is null, so callers have to be ready for that.
    EXPECT_EQ(empty.Config(), nullptr);
}

TEST_F(RuntimeTest, ARemoteConfigProviderReadsItsKeyAgainAtEveryUpdate) {
    RemoteConfig::RemoteConfig config;
    config.DefaultValuesProvider = std::make_shared<RemoteConfig::StringDefaultValuesProvider>(R"({"rules": {"version": 1}})");
    RemoteConfigConfigProvider<std::optional<Rules>> rules(config, "rules");
    // A key without a value gives the type's default, here 0.
    RemoteConfigConfigProvider<int> absent(config, "no/such/key");
    ASSERT_TRUE(rules.Config().has_value());
    EXPECT_EQ(rules.Config()->version, 1);
    EXPECT_EQ(absent.Config(), 0);

    int ruleUpdates = 0, absentUpdates = 0;
    Engine::Connection first = rules.ConfigUpdated.Connect([&] { ++ruleUpdates; });
    Engine::Connection second = absent.ConfigUpdated.Connect([&] { ++absentUpdates; });
    config.NewValuesFetched(Engine::Json::parse(R"({"rules": {"version": 2, "names": ["a"]}})"));
    config.NewValuesFetched(Engine::Json::parse(R"({"rules": {"version": 3}})"));
    EXPECT_EQ(rules.Config()->version, 3);
    EXPECT_EQ(ruleUpdates, 2);
    EXPECT_EQ(absent.Config(), 0);
    // The signal follows the fetch and not the key: the provider is told of both fetches although
    // its key is in neither.
    EXPECT_EQ(absentUpdates, 2);

    rules.Dispose();
    config.NewValuesFetched(Engine::Json::parse(R"({"rules": {"version": 4}})"));
    EXPECT_EQ(ruleUpdates, 2);
    // After Dispose the provider keeps the last record it read, though the remote config has moved
    // on to version 4.
    EXPECT_EQ(rules.Config()->version, 3);
}

// The init-section provider over the runtime's downloader and the fake file host; init calls
// complete by hand.
struct InitSectionTest : DownloaderTest {
    using Provider = InitSectionConfigProvider<std::optional<Rules>>;

    InitSectionTest() {
        files.Put("/rules/v1.json", R"({"version": 1})");
        files.Put("/rules/v2.json", R"({"version": 2})");
        provider = std::make_unique<Provider>("shop_rules", files.Url("/rules/v1.json"), server, downloader);
        connection = provider->ConfigUpdated.Connect([this] { ++updates; });
    }
    // Destroys the provider ahead of the members. Otherwise `updates` and `connection`, declared
    // after it, would go first while the provider could still signal them.
    ~InitSectionTest() override { provider.reset(); }

    // Hands the response straight to the signal, so no request is made. Without a URL the answer
    // still has a config section, but an empty one. The frames give the provider time to react.
    void InitCall(std::optional<std::string> url) {
        GameServer::InitCallResponse response;
        response.Configs.emplace();
        if (url) (*response.Configs)["shop_rules"] = GameServer::ConfigEntry{*url};
        server.InitCallCompleted.Invoke(response);
        Frames(3);
    }
    // Uses -1 for an empty record, which none of the served files has as its version. Inside the
    // fixture this name hides the free function Version(int).
    int Version() {
        const auto& config = provider->Config();
        return config ? config->version : -1;
    }

    GameServer::GameServer server{*settings};
    std::unique_ptr<Provider> provider;
    Engine::Connection connection;
    int updates = 0;
};

TEST_F(InitSectionTest, ReadsTheDefaultUrlsCachedFile) {
    EXPECT_EQ(Version(), -1); // nothing cached yet: the default record
    ASSERT_TRUE(Run(downloader->DownloadFile(files.Url("/rules/v1.json"))).has_value());
    // The first read found no file and that result is kept, so the download does not show up in
    // this provider. The new one below reads the same URL for the first time and finds version 1.
    EXPECT_EQ(Version(), -1); // read once per URL
    EXPECT_EQ(provider->CurrentUrl(), files.Url("/rules/v1.json"));
    EXPECT_EQ(provider->PrefsKey(), "SVD_InitSectionConfigProvider_shop_rules");

    Provider fresh("shop_rules", files.Url("/rules/v1.json"), server, downloader);
    EXPECT_EQ(fresh.Config()->version, 1);
}

TEST_F(InitSectionTest, SwitchesOnlyAfterANewUrlWasDownloaded) {
    struct Step {
        const char* name;
        std::optional<std::string> url;
        int version;
        int updates;
    };
    // The steps share one provider and build on each other, so their order matters and `updates`
    // is a running total. It rises when a new URL was downloaded; a failed download, a missing URL
    // and a repeated URL leave both record and total alone.
    const std::vector<Step> steps = {
        {"a failed download", files.Url("/rules/missing.json"), -1, 0},
        {"no URL in the answer", std::nullopt, -1, 0},
        {"a new URL", files.Url("/rules/v2.json"), 2, 1},
        {"the same URL", files.Url("/rules/v2.json"), 2, 1},
        {"back to the first URL", files.Url("/rules/v1.json"), 1, 2},
    };
    const std::size_t requestsBefore = files.Http().Requests().size();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        InitCall(step.url);
        // InitCall has already run three frames, so a download it caused has begun before the
        // count is tested. The frames afterwards let the provider take over the finished file.
        ASSERT_TRUE(Until([&] { return downloader->ActiveDownloadCount() == 0; }));
        Frames(3);
        EXPECT_EQ(Version(), step.version);
        EXPECT_EQ(updates, step.updates);
    }
    // The setting holds the URL now in use, the last one downloaded.
    EXPECT_EQ(settings->GetString("SVD_InitSectionConfigProvider_shop_rules"), files.Url("/rules/v1.json"));
    EXPECT_EQ(files.Count("/rules/v2.json"), 1u);
    // Three of the five steps cause a request; the repeated URL and the answer without one cause
    // none.
    EXPECT_EQ(files.Http().Requests().size() - requestsBefore, 3u); // missing, v2, v1
}

TEST_F(InitSectionTest, ADisposedProviderIgnoresLaterInitCalls) {
    provider->Dispose();
    InitCall(files.Url("/rules/v2.json"));
    // Extra frames, so that a download started by mistake would have time to reach the file host
    // and be counted.
    Frames(10);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(files.Count("/rules/v2.json"), 0u);
}

} // namespace
} // namespace SolVendar::Configs
