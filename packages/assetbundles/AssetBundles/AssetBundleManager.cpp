#include "packages/assetbundles/AssetBundles/AssetBundleManager.h"

#include <system_error>

#include "engine/App/Application.h"
#include "engine/App/Runtime.h"
#include "engine/Assets/AssetBundle.h"
#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"
#include "packages/platform/Downloader/FileDownloader.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/Logging/Logs.h"
#include "packages/platform/Storage/Storage.h"

namespace SolVendar::AssetBundles {
namespace {

std::string Quoted(std::string_view text, std::string_view id, std::string_view after = {}) {
    std::string line = "[SVDSDK][AssetBundles] ";
    line.append(text).append("\"").append(id).append("\"").append(after);
    return line;
}

void Error(const std::string& line) {
    if (auto* log = Solvendar::Logging::Logs().Error()) log->Log(line);
}

void Info(const std::string& line) {
    if (auto* log = Solvendar::Logging::Logs().Info()) log->Log(line);
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

} // namespace

AssetBundleManager::AssetBundleManager() { Config[ShippedFirstChapterId] = ShippedFirstChapterUrl; }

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

IFileDownloader& AssetBundleManager::Downloader() const {
    return m_downloader ? *m_downloader : FileDownloader::Instance();
}

std::filesystem::path AssetBundleManager::ResourcesPath() const {
    return m_resourcesPath.empty() ? Engine::Runtime::Current().App().ResourcesPath() : m_resourcesPath;
}

std::optional<AssetBundleManager::Source> AssetBundleManager::SourceOf(std::string_view id) const {
    const auto entry = id.empty() || !Config.is_object() ? Config.end() : Config.find(id);
    if (entry != Config.end() && entry->is_string()) {
        const std::string& url = entry->get_ref<const std::string&>();
        if (StartsWith(url, "https://") || StartsWith(url, "http://")) return Source{url, std::nullopt};
        const std::string_view path = std::string_view(url).substr(std::string_view(ResourcesScheme).size());
        // The configuration is stored data: a shipped path never leaves the resources folder.
        if (StartsWith(url, ResourcesScheme) && Engine::Resources::IsValidName(path)) return Source{url, ResourcesPath() / path};
    }
    Error(Quoted("Bundle id ", id, " is not present in config"));
    return std::nullopt;
}

bool AssetBundleManager::IsBundleCached(std::string_view assetBundleId) {
    const auto source = SourceOf(assetBundleId);
    if (!source) return false;
    std::error_code code;
    if (source->shipped) return std::filesystem::is_regular_file(*source->shipped, code);
    return Downloader().FileAlreadyDownloaded(source->url);
}

std::shared_ptr<Engine::AssetBundle> AssetBundleManager::LoadCachedAssetBundle(std::string_view assetBundleId) {
    Info(Quoted("Loading cached asset bundle with id ", assetBundleId));
    const auto source = SourceOf(assetBundleId);
    if (!source) return nullptr;
    std::filesystem::path path;
    if (source->shipped) {
        path = *source->shipped;
    } else {
        try {
            path = Downloader().LocalFilenameForUrl(source->url);
        } catch (const std::exception& error) {
            Error(Quoted("No cache file for asset bundle with id ", assetBundleId, std::string(": ") + error.what()));
            return nullptr;
        }
    }
    if (auto loaded = Engine::AssetBundle::FindLoaded(assetBundleId)) loaded->Unload(false);
    auto bundle = Engine::AssetBundle::LoadFromFile(path);
    if (!bundle) Error(Quoted("Failed to load cached asset bundle with id ", assetBundleId));
    return bundle;
}

Engine::Task<std::shared_ptr<Engine::AssetBundle>> AssetBundleManager::LoadAssetBundle(std::string assetBundleId) {
    const auto source = SourceOf(assetBundleId);
    if (!source) co_return nullptr;
    Info(Quoted("Downloading asset bundle with id ", assetBundleId));
    if (!source->shipped) {
        const std::optional<std::string> file = co_await Downloader().DownloadFile(source->url);
        if (!file) co_return nullptr;
    }
    co_return LoadCachedAssetBundle(assetBundleId);
}

} // namespace SolVendar::AssetBundles
