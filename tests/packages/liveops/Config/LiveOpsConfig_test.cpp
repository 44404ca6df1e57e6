/*
 * Checks how a LiveOpsConfig is read from JSON text or from a resource, and how it turns an
 * environment into a server address. The tests ask for an address either with an explicit
 * environment or through a MemorySettingsStore, whose stored integer goes before the environment
 * written in the text. Where a test swaps the resource or counts log lines, the scoped catalogue
 * or log capture has to be alive before the configuration is read. The closing test is separate
 * and checks that AppLinkInvoker hands a link on to its subscribers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Storage/Resources.h"
#include "packages/liveops/AppLink/AppLinkInvoker.h"
#include "packages/liveops/Config/LiveOpsConfig.h"

namespace SolVendar::LiveOpsSdk {
namespace {

// Development settings are left out, and two tests below depend on it: asking for the development
// address has to throw until the member is filled in.
LiveOpsConfig Sample() {
    return LiveOpsConfig::FromText(R"({"environment":"Staging","appId":"app",
        "productionSettings":{"ServerUrl":"https://p.invalid"},"stagingSettings":{"ServerUrl":"https://s.invalid"}})");
}

TEST(LiveOpsConfig, UrlForEachEnvironment) {
    const LiveOpsConfig config = Sample();
    EXPECT_EQ(config.UrlForEnvironment(LiveOpsEnvironment::Production), "https://p.invalid");
    EXPECT_EQ(config.UrlForEnvironment(LiveOpsEnvironment::Staging), "https://s.invalid");
    // 3 lies past the named environments (0 to 2) and gives no address, while a named environment
    // without settings, as on the next line, throws.
    EXPECT_EQ(config.UrlForEnvironment(static_cast<LiveOpsEnvironment>(3)), std::nullopt);
    EXPECT_THROW(config.UrlForEnvironment(LiveOpsEnvironment::Development), Engine::InvalidOperationError);
    EXPECT_EQ(config.AppId(), "app");
}

TEST(LiveOpsConfig, TheStoredOverrideChoosesTheEnvironment) {
    LiveOpsConfig config = Sample();
    Engine::MemorySettingsStore settings;
    EXPECT_EQ(config.Environment(settings), LiveOpsEnvironment::Staging);
    EXPECT_EQ(config.LiveOpsUrl(settings), "https://s.invalid");
    // The integer is the enumerator's value: 2 selects Development here and 0 selects Production
    // below, both ahead of the "Staging" in the text.
    settings.SetInt(LiveOpsConfig::LiveOpsEnvironmentPrefsKey, 2);
    EXPECT_EQ(config.Environment(settings), LiveOpsEnvironment::Development);
    // An override to an environment without settings does not fall back to the staging address.
    EXPECT_THROW(config.LiveOpsUrl(settings), Engine::InvalidOperationError);
    config.developmentSettings = LiveOpsEnvironmentSettings{"http://127.0.0.1:8080"};
    EXPECT_EQ(config.LiveOpsUrl(settings), "http://127.0.0.1:8080");
    settings.SetInt(LiveOpsConfig::LiveOpsEnvironmentPrefsKey, 0);
    EXPECT_EQ(config.LiveOpsUrl(settings), "https://p.invalid");
}

TEST(LiveOpsConfig, TheShippedResourceHasNoDevelopmentSettings) {
    const LiveOpsConfig config = LiveOpsConfig::Load();
    Engine::MemorySettingsStore settings;
    EXPECT_EQ(config.Environment(settings), LiveOpsEnvironment::Production);
    for (const auto env : {LiveOpsEnvironment::Production, LiveOpsEnvironment::Staging}) {
        const auto url = config.UrlForEnvironment(env);
        ASSERT_TRUE(url);
        EXPECT_TRUE(url->starts_with("https://")) << *url;
        EXPECT_TRUE(url->ends_with(".invalid")) << *url;
    }
    EXPECT_FALSE(config.developmentSettings);
}

TEST(LiveOpsConfig, OverrideHostsAreASettingEmptyInTheShippedResource) {
    EXPECT_TRUE(LiveOpsConfig::Load().overrideHosts.empty()) << "production never follows an override";
    EXPECT_EQ(LiveOpsConfig::FromText(R"({"overrideHosts": ["a.example", "b.example"]})").overrideHosts,
              (std::vector<std::string>{"a.example", "b.example"}));
}

TEST(LiveOpsConfig, ABadResourceIsLoggedAndGivesTheFreshConfiguration) {
    // The first text is not JSON at all; the second parses, but its root is an array and not an
    // object. Both must take the same path: one error, then the defaults.
    for (const char* text : {"{broken", "[1]"}) {
        SCOPED_TRACE(text);
        Engine::ScopedLogCapture log;
        Engine::ScopedResourceCatalogue catalogue({{std::string(LiveOpsConfig::ResourceName), text}});
        const LiveOpsConfig config = LiveOpsConfig::Load();
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
        EXPECT_EQ(config.UrlForEnvironment(LiveOpsEnvironment::Production), std::string(LiveOpsConfig::DefaultProductionUrl));
    }
    // A member of the wrong type keeps its default, logged.
    Engine::ScopedLogCapture log;
    // The environment is accepted as a number, 1 being Staging, but a numeric appId is not turned
    // into "5".
    const LiveOpsConfig config = LiveOpsConfig::FromText(R"({"environment":1,"appId":5,"developmentSettings":{"ServerUrl":"https://d.invalid"}})");
    EXPECT_EQ(config.environment, LiveOpsEnvironment::Staging);
    EXPECT_EQ(config.appId, "");
    EXPECT_EQ(config.UrlForEnvironment(LiveOpsEnvironment::Development), "https://d.invalid");
    EXPECT_TRUE(log->Contains("appId"));
}

TEST(AppLinkInvoker, EverySubscriberGetsTheLinkUnchanged) {
    AppLinkInvoker invoker;
    // With no subscriber the call must simply return; this link must not turn up in the list
    // checked below.
    invoker.Invoke("no one listens");
    std::vector<std::string> got;
    std::vector<IAppLinkInvoker*> senders;
    auto a = invoker.AppLinkInvoked().Connect([&](IAppLinkInvoker& sender, const std::string& link) {
        senders.push_back(&sender);
        got.push_back("a:" + link);
    });
    auto b = invoker.AppLinkInvoked().Connect([&](IAppLinkInvoker&, const std::string& link) { got.push_back("b:" + link); });
    // The query and the space would show up any escaping, trimming or cutting of the link.
    invoker.Invoke("game://shop?x=1 y");
    EXPECT_EQ(got, (std::vector<std::string>{"a:game://shop?x=1 y", "b:game://shop?x=1 y"}));
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], &invoker);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk
