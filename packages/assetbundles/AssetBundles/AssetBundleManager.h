#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Json/Json.h"

namespace SolVendar::GameServer {
class GameServer;
struct InitCallResponse;
} // namespace SolVendar::GameServer

namespace SolVendar::AssetBundles {

// The asset-bundle service as the platform start-up needs it; loading and downloading bundles
// grow here later.
// - Init reads the lifetime store's "persistent_asset_bundles" (a list of texts, default
//   empty) into PersistentBundleIds, merges "asset_bundle_config" (an object, default empty)
//   into Config, and subscribes to the game server's InitCallCompleted. It catches nothing.
class AssetBundleManager {
public:
    static constexpr const char* PersistentBundlesKey = "persistent_asset_bundles";
    static constexpr const char* ConfigKey = "asset_bundle_config";

    AssetBundleManager() = default;
    virtual ~AssetBundleManager() = default;
    AssetBundleManager(const AssetBundleManager&) = delete;
    AssetBundleManager& operator=(const AssetBundleManager&) = delete;

    // Takes the client it subscribes to: the platform facade sits above this package.
    void Init(GameServer::GameServer& gameServer);

    std::set<std::string> PersistentBundleIds;
    Engine::Json Config = Engine::Json::object();
    std::set<std::string> PriorityBundleIds;
    bool AutoDownload = true;
    int InitCallsSeen() const noexcept { return m_initCallsSeen; }

protected:
    virtual void OnInitCallCompleted(const GameServer::InitCallResponse& response);

private:
    Engine::Connection m_initCallConnection;
    int m_initCallsSeen = 0;
};

} // namespace SolVendar::AssetBundles
