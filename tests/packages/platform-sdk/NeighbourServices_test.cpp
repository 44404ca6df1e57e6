/*
 * Checks two services against stored or bundled configuration, on the runtime that the shared
 * fixture sets up. The first test saves lists to storage, has a bundle manager load them in Init,
 * then raises the server's init-call event by hand to see the list change. The second feeds
 * several configuration texts to push notifications and checks both the resulting state and the
 * number of log entries. In both, the data must be in place before Init runs.
 */
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Storage/Resources.h"
#include "packages/assetbundles/AssetBundles/AssetBundleManager.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/platform/Storage/Storage.h"
#include "packages/pushnotifications/Android/PushNotificationsFactory.h"
#include "packages/pushnotifications/PushNotifications/PushNotifications.h"
#include "tests/packages/platform/PlatformTest.h"

namespace SolVendar::Testing {
namespace {

using NeighbourServicesTest = RuntimeTest;

TEST_F(NeighbourServicesTest, AssetBundlesReadTheirSavedListsAndListenToTheInitCall) {
    using AssetBundles::AssetBundleManager;
    Storage::Lifetime().Save(AssetBundleManager::PersistentBundleIdsStorageKey, std::vector<std::string>{"a", "b"});
    Storage::Lifetime().Save(AssetBundleManager::ConfigStorageKey, Engine::Json::parse(R"({"base": {"url": "https://cdn.example/base"}})"));
    GameServer::GameServer server(*settings);
    RemoteConfig::RemoteConfig config;
    AssetBundleManager bundles;
    EXPECT_TRUE(bundles.AutoDownload);
    bundles.AutoDownload = false;
    bundles.Init(server, config);
    EXPECT_EQ(bundles.PersistentBundleIds(), (std::set<std::string>{"a", "b"}));
    // The shipped first chapter is always listed, beside what was saved.
    const auto urlOf = [](const AssetBundleManager& manager, std::string_view id) {
        const auto* item = manager.GetAssetBundleConfig().GetItem(id);
        return item ? item->Url : std::string("<none>");
    };
    EXPECT_EQ(urlOf(bundles, AssetBundleManager::ShippedFirstChapterId), AssetBundleManager::ShippedFirstChapterUrl);
    EXPECT_EQ(urlOf(bundles, "base"), "https://cdn.example/base");
    GameServer::InitCallResponse response;
    response.customSections["asset_bundle_config"] = Engine::Json::parse(R"({"theme": {"url": "https://cdn.example/theme"}})");
    // No request is sent: the manager hears this only because Init was given the same server.
    server.InitCallCompleted.Invoke(response);
    EXPECT_EQ(urlOf(bundles, "theme"), "https://cdn.example/theme");
    // The section replaces the saved list rather than merging with it: "theme" arrives and "base"
    // goes.
    EXPECT_EQ(urlOf(bundles, "base"), "<none>");

    // Nothing saved: empty lists; unreadable saved text: the default, logged.
    Storage::Lifetime().Delete(AssetBundleManager::PersistentBundleIdsStorageKey);
    // The temporary stream closes at the end of this statement, so the broken text is in the file
    // before the next Init reads it.
    std::ofstream(Storage::Lifetime().FilePathForKey(AssetBundleManager::ConfigStorageKey)) << "{not json";
    AssetBundleManager fresh;
    fresh.Init(server, config);
    EXPECT_TRUE(fresh.PersistentBundleIds().empty());
    // Nothing usable was saved, so the count is the shipped chapter alone: 0 + 1.
    EXPECT_EQ(fresh.GetAssetBundleConfig().Items.size(), 1u);
}

TEST_F(NeighbourServicesTest, PushNotificationsNeedTheirConfiguration) {
    const struct {
        const char* text;
        // "[1, 2]" is valid JSON but not an object, so parsing alone is not enough to start.
        bool started;
    } cases[] = {{"", false}, {"[1, 2]", false}, {"{not json", false}, {R"({"local": true})", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::ScopedResourceCatalogue resources;
        resources.Set("PushNotificationsConfig", c.text);
        // Cleared per case, so the count below covers only this case's Create and Init.
        log->Clear();
        const std::shared_ptr<PushNotifications::IPushNotifications> push = PushNotifications::PushNotificationsFactory::Create(SDK::PushNotificationsServices());
        push->Init();
        // A cast to a reference throws on a type mismatch instead of giving null.
        const auto& concrete = dynamic_cast<const PushNotifications::PushNotifications&>(*push);
        EXPECT_EQ(concrete.Config().has_value(), c.started);
        EXPECT_EQ(log->Entries().size(), c.started ? 0u : 1u);
    }
}

} // namespace
} // namespace SolVendar::Testing
