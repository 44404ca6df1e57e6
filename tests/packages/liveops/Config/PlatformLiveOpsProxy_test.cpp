/*
 * Checks that PlatformLiveOpsProxy answers from the "GameServerConfig" resource as it stands at
 * the moment of the call. One proxy lives through the whole test while the resource is replaced
 * under it, so a value kept from the first access would fail the later expectations.
 */
#include <gtest/gtest.h>

#include "engine/Storage/Resources.h"
#include "packages/liveops/Config/ILiveOpsProxy.h"
#include "packages/platform/GameServer/GameServerConfig.h"
#include "tests/packages/liveops/LiveOpsTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

struct PlatformLiveOpsProxyTest : LiveOpsTest {
    // Declared before the proxy, so it is built first and destroyed last.
    Engine::ScopedResourceCatalogue catalogue;
    PlatformLiveOpsProxy proxy;
};

TEST_F(PlatformLiveOpsProxyTest, ReadsTheGameServerConfigurationAtEachAccess) {
    // An unreadable resource gives no app id, and Staging as the environment.
    catalogue.Set("GameServerConfig", "{not json");
    EXPECT_EQ(proxy.AppId(), std::nullopt);
    EXPECT_EQ(proxy.Environment(), LiveOpsEnvironment::Staging);

    const struct {
        const char* environment;
        LiveOpsEnvironment expected;
    } cases[] = {
        {"0", LiveOpsEnvironment::Production},
        {"1", LiveOpsEnvironment::Staging},
        {"2", LiveOpsEnvironment::Development},
    };
    for (const auto& c : cases) {
        catalogue.Set("GameServerConfig", std::string(R"({"appId":"app-7","environment":)") + c.environment + "}");
        EXPECT_EQ(proxy.AppId(), "app-7");
        EXPECT_EQ(proxy.Environment(), c.expected) << c.environment;
    }
    // The stored override wins, as for the game server.
    settings->SetInt(GameServer::GameServerConfig::ServerEnvironmentPrefsKey, 0);
    // The loop left the resource at "2", Development, so Production can come from the stored 0
    // alone.
    EXPECT_EQ(proxy.Environment(), LiveOpsEnvironment::Production);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
