#include "packages/assetbundles/AssetBundles/AssetBundleManager.h"

#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/Storage/Storage.h"

namespace SolVendar::AssetBundles {

void AssetBundleManager::Init(GameServer::GameServer& gameServer) {
    const std::vector<std::string> persistent =
        Storage::Lifetime().Load<std::vector<std::string>>(PersistentBundlesKey, std::vector<std::string>{});
    PersistentBundleIds.insert(persistent.begin(), persistent.end());
    const Engine::Json saved = Storage::Lifetime().Load<Engine::Json>(ConfigKey, Engine::Json::object());
    if (saved.is_object()) Config.update(saved);
    m_initCallConnection =
        gameServer.InitCallCompleted.Connect([this](const GameServer::InitCallResponse& response) { OnInitCallCompleted(response); });
}

void AssetBundleManager::OnInitCallCompleted(const GameServer::InitCallResponse&) { ++m_initCallsSeen; }

} // namespace SolVendar::AssetBundles
