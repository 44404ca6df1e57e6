/*
 * Checks how the game server configuration picks an environment, validates it, fills in a missing
 * address and survives JSON. An integer in the settings store overrides the configured
 * environment, and the address, signature key and app id all follow from that choice. Validate
 * returns a bool and, on refusal, logs exactly one line, which the table compares word for word.
 * The store is passed in by the caller, so most tests use an empty one in memory, while the last
 * reads the shipped resource through the runtime fixture.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Net/WebRequest.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Storage/Resources.h"
#include "packages/platform/GameServer/GameServerConfig.h"
#include "tests/packages/platform/PlatformTest.h"

namespace SolVendar::Testing {
namespace {

using GameServer::GameServerConfig;
using GameServer::ServerEnvironment;
using GameServer::ServerEnvironmentSettings;

constexpr const char* kGuid = "0b9f6c1e-2a3d-4e5f-8a9b-0c1d2e3f4a5b";
// Begins with the quote that closes the address printed before it.
constexpr const char* kUrlHelp = "\"\nPlease go to Edit -> ProjectSettings -> Solvendar -> GameServer and configure correct server url";
constexpr const char* kIdHelp = "\nPlease go to Edit -> ProjectSettings -> Solvendar -> GameServer and configure correct app id";

struct GameServerConfigTest : LoggerTest {
    Engine::MemorySettingsStore settings;

    // Fills in staging alone and leaves the environment at its default. The valid rows of the
    // table pass on the staging address, so staging is that default, and choosing production finds
    // no settings.
    static GameServerConfig Config(std::string appId, std::string stagingUrl) {
        GameServerConfig config;
        config.appId = std::move(appId);
        // The order is app id, address, signature key. The empty id makes AppId fall back to the
        // one of the config.
        config.stagingEnvironment = ServerEnvironmentSettings{{}, std::move(stagingUrl), {}};
        return config;
    }
};

TEST_F(GameServerConfigTest, ValidateTable) {
    struct Case {
        const char* name;
        std::string appId;
        std::string url;
        // Without a value the key is absent from the store and the environment of the config
        // decides.
        std::optional<int> overrideEnvironment;
        bool valid;
        std::string error; // the one Error line of a refusal
    };
    const std::string idUnset = std::string("[SVDSDK][GameServer] Failed to initialize. AppId is not set") + kIdHelp;
    const std::string idFormat =
        std::string("[SVDSDK][GameServer] Failed to initialize. AppId does not match uuid format") + kIdHelp;
    // An environment without settings is reported as an empty address, so badUrl("") expects two
    // quotes with nothing between them.
    auto badUrl = [](const std::string& url) {
        std::string line = "[SVDSDK][GameServer] Failed to initialize. Invalid server url \"";
        return line.append(url).append(kUrlHelp);
    };
    // Each refused row has a single fault, so its line names one cause. The valid rows show that
    // the GUID is searched for anywhere in the app id and in either case, and that http is
    // accepted for loopback.
    const std::vector<Case> cases = {
        {"https", kGuid, "https://gs.example.net", std::nullopt, true, ""},
        {"guid inside a longer text", std::string("app-") + kGuid + "-x", "https://gs.example.net", std::nullopt, true, ""},
        {"upper-case guid", "0B9F6C1E-2A3D-4E5F-8A9B-0C1D2E3F4A5B", "https://gs.example.net", std::nullopt, true, ""},
        {"http to loopback", kGuid, "http://127.0.0.1:8080", std::nullopt, true, ""},
        {"empty app id", "", "https://gs.example.net", std::nullopt, false, idUnset},
        {"app id without guid", "not-a-guid", "https://gs.example.net", std::nullopt, false, idFormat},
        {"relative url", kGuid, "/api/", std::nullopt, false, badUrl("/api/")},
        {"http to another host", kGuid, "http://gs.example.net", std::nullopt, false, badUrl("http://gs.example.net")},
        {"another scheme", kGuid, "ftp://gs.example.net", std::nullopt, false, badUrl("ftp://gs.example.net")},
        {"no host", kGuid, "https://", std::nullopt, false, badUrl("https://")},
        {"override 7: no settings", kGuid, "https://gs.example.net", 7, false, badUrl("")},
        {"override 0: no production settings", kGuid, "https://gs.example.net", 0, false, badUrl("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        // Store and log outlive a round, so both are emptied; otherwise an override left by one
        // row would decide the next, and the order of the rows would matter.
        settings.DeleteAll();
        if (c.overrideEnvironment) settings.SetInt(GameServerConfig::ServerEnvironmentPrefsKey, *c.overrideEnvironment);
        EXPECT_EQ(Config(c.appId, c.url).Validate(settings), c.valid);
        if (c.valid) {
            EXPECT_TRUE(Lines().empty());
        } else {
            // Stops the test on a wrong count, because the next line reads the first element.
            ASSERT_EQ(Lines().size(), 1u);
            EXPECT_EQ(Lines()[0], c.error);
        }
    }
}

TEST_F(GameServerConfigTest, OverrideChoosesEnvironmentAndItsAppId) {
    GameServerConfig config = Config(kGuid, "https://staging.example.net");
    config.environment = ServerEnvironment::Production;
    config.productionEnvironment = ServerEnvironmentSettings{{}, "https://prod.example.net", "p"};
    config.developmentEnvironment = ServerEnvironmentSettings{"dev-app", "https://dev.example.net", "d"};
    // With an empty store the environment of the config counts, and production is number 0.
    EXPECT_EQ(config.Environment(settings), 0);
    EXPECT_EQ(config.ServerUrl(settings), "https://prod.example.net");
    EXPECT_EQ(config.AppId(settings), kGuid); // empty per-environment id: the config's

    // The stored 2 selects development although the config still says production. This environment
    // has an app id of its own, which now wins over the general one.
    settings.SetInt(GameServerConfig::ServerEnvironmentPrefsKey, 2);
    EXPECT_EQ(config.Environment(settings), 2);
    EXPECT_EQ(config.ServerUrl(settings), "https://dev.example.net");
    EXPECT_EQ(config.SignatureKey(settings), "d");
    EXPECT_EQ(config.AppId(settings), "dev-app");

    // An unknown number does not fall back to the configured environment: there are no settings
    // and no address, and only the app id still has a value.
    settings.SetInt(GameServerConfig::ServerEnvironmentPrefsKey, 7);
    EXPECT_EQ(config.EnvironmentSettings(settings), nullptr);
    EXPECT_EQ(config.ServerUrl(settings), std::nullopt);
    EXPECT_EQ(config.AppId(settings), kGuid);
}

// The development override points the environment in force at another server.
TEST_F(GameServerConfigTest, ServerUrlOverrideReplacesTheEnvironmentInForce) {
    const struct {
        std::optional<int> override;
        // Also tells whether Validate should succeed: no address, no valid config.
        std::optional<std::string> expected;
    } cases[] = {{std::nullopt, "http://127.0.0.1:8080"}, {2, "http://127.0.0.1:8080"}, {7, std::nullopt}};
    for (const auto& c : cases) {
        // Here -1 only labels the case without an override; it is not stored.
        SCOPED_TRACE(c.override.value_or(-1));
        Engine::MemorySettingsStore store;
        if (c.override) store.SetInt(GameServerConfig::ServerEnvironmentPrefsKey, *c.override);
        // Made anew in each round, because SetServerUrl changes the config. The store tells it
        // which environment to change: staging without an override, development for 2, and none
        // for 7, where the address stays absent and validation fails.
        GameServerConfig config = Config(kGuid, "https://staging.example.net");
        config.SetServerUrl(store, "http://127.0.0.1:8080");
        EXPECT_EQ(config.ServerUrl(store), c.expected);
        EXPECT_EQ(config.Validate(store), c.expected.has_value());
        if (c.override == 2) {
            EXPECT_EQ(config.StagingUrl(), "https://staging.example.net"); // made the development one
        }
    }
}

TEST_F(GameServerConfigTest, SaveHookFillsOnlyAnEmptyProductionUrl) {
    GameServerConfig config;
    // Even without an app id the hook creates the production entry, but leaves its address empty,
    // so a later save can still fill it.
    config.OnBeforeSerialize();
    ASSERT_TRUE(config.productionEnvironment.has_value());
    EXPECT_EQ(config.productionEnvironment->ServerUrl, ""); // no app id yet

    config.appId = kGuid;
    config.productionDomain = ".gs.example.net";
    config.OnBeforeSerialize();
    EXPECT_EQ(config.ProductionUrl(), std::string("https://") + kGuid + ".gs.example.net");

    // An address that is already set must survive every later save, even though app id and domain
    // would give a different one.
    config.productionEnvironment->ServerUrl = "https://kept.example.net";
    config.OnBeforeSerialize();
    EXPECT_EQ(config.ProductionUrl(), "https://kept.example.net");
}

TEST_F(GameServerConfigTest, ReadsItsTextAndRoundTrips) {
    // Reading does not validate: "x" is no GUID and is still accepted, and the unknown key is
    // ignored.
    GameServerConfig config = GameServerConfig::FromJson(Engine::Json::parse(R"({
        "appId": "x", "environment": "Development",
        "developmentEnvironment": {"AppId": "", "ServerUrl": "http://localhost:1", "SignatureKey": "k"},
        "unknown": 1})"));
    EXPECT_EQ(config.environment, ServerEnvironment::Development);
    EXPECT_EQ(config.DevelopmentUrl(), "http://localhost:1");
    EXPECT_EQ(config.StagingUrl(), GameServerConfig::DefaultStagingUrl); // absent: the constructor's
    EXPECT_EQ(config.ProductionUrl(), std::nullopt);

    const GameServerConfig back = GameServerConfig::FromJson(config.ToJson());
    // Compares the JSON of both configs, so a field that reading or writing drops on the second
    // pass shows up as a difference.
    EXPECT_EQ(back.ToJson(), config.ToJson());
    EXPECT_THROW(GameServerConfig::FromJson(Engine::Json::array()), Engine::FormatError);
}

TEST_F(GameServerConfigTest, LoadDefaultLogsMissingAndUnreadableResource) {
    Engine::ScopedResourceCatalogue catalogue;
    // Broken JSON ends as an empty result and a log line; no exception reaches the caller.
    catalogue.Set("GameServerConfig", "{not json");
    EXPECT_FALSE(GameServerConfig::LoadDefault(true).has_value());
    log->Clear();
    EXPECT_FALSE(GameServerConfig::LoadDefault().has_value());
    // Only the last line is compared, so other lines may come before it.
    EXPECT_EQ(Lines().back(), "[SVDSDK][GameServer] Failed to initialize. Failed to load config\nPlease go to Edit -> "
                              "ProjectSettings -> Solvendar -> GameServer and configure settings");

    // A text with nothing but an app id is enough to load.
    catalogue.Set("GameServerConfig", std::string(R"({"appId": ")") + kGuid + R"("})");
    const auto config = GameServerConfig::LoadDefault();
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->appId, kGuid);
}

using ShippedConfigTest = RuntimeTest;

// The shipped configuration is valid and names only reserved hosts, so a plain run never
// reaches a real server.
TEST_F(ShippedConfigTest, IsValidAndPointsAtReservedHosts) {
    const auto config = GameServerConfig::LoadDefault();
    ASSERT_TRUE(config.has_value());
    EXPECT_TRUE(config->Validate(*settings));
    for (const auto& url : {config->ProductionUrl(), config->StagingUrl(), config->DevelopmentUrl()}) {
        // An environment without an address has nothing to reach and is skipped.
        if (!url) continue;
        const std::string host = url->substr(0, url->find('/', 8));
        EXPECT_TRUE(host.size() > 8 && host.ends_with(".invalid")) << *url;
    }
}

} // namespace
} // namespace SolVendar::Testing
