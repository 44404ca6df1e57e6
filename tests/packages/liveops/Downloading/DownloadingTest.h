/*
 * Supplies the shared base fixture for the download tests: a fake file host, helpers that make
 * models, paths and downloaders for it, and a ready-wired chain. Tests derive from
 * DownloadingTest, change what the host serves, build a chain or a single downloader, and then
 * look at log lines, cache contents and request counts. The cache and manifest paths lie in the
 * test's own folder, so several chains of one test share what is on disk.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/AssetBundleCache.h"
#include "packages/liveops/DataCaching/FileDataCache.h"
#include "packages/liveops/Downloading/AssetBundleDownloader.h"
#include "packages/liveops/Downloading/CachedManifests.h"
#include "packages/liveops/Downloading/ILiveOpsFilesInUse.h"
#include "packages/liveops/Downloading/LiveOpsAssetBundleDownloader.h"
#include "packages/liveops/Downloading/LiveOpsCompositeDownloader.h"
#include "packages/liveops/Downloading/LiveOpsQueuedDownloader.h"
#include "packages/liveops/Downloading/ManifestCachingAssetBundleDownloaderProxy.h"
#include "tests/engine/Storage/TemporaryFolder.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tools/fakes/fileserver/FakeFileServer.h"

namespace SolVendar::LiveOpsSdk::Testing {

// A file host serving a copy of the packed creative files ("/bundles/<name>",
// "/bundles/<name>.manifest", "/pictures/<file>"); it outlives the runtime's web client.
struct CreativeFileHost {
    static std::filesystem::path CopyOfFixtures(const std::filesystem::path& into) {
        std::filesystem::copy(LIVEOPS_FILES_DIR, into, std::filesystem::copy_options::recursive);
        return into;
    }

    // Must be declared before server, whose initializer copies the fixtures into this folder.
    Engine::Testing::TemporaryFolder files{"liveops-files"};
    Fakes::FakeFileServer server{CopyOfFixtures(files.path)};

    CreativeFileHost() { server.Start(); }
    // Throws through value() when the server has no such path, so a mistyped fixture name doesn't
    // pass as an empty file.
    std::string Bytes(const std::string& path) const { return server.Read(path).value(); }
};

// The containers' answer in tests: the files held by creatives.
struct HeldFiles final : ILiveOpsFilesInUse {
    // Compares addresses, so a second file object of the same bundle would count as unused.
    bool IsFileUsed(const ILiveOpsFile& file) const override { return held.count(&file) > 0; }
    // Raw pointers that own nothing; the test keeps the files alive.
    std::set<const ILiveOpsFile*> held;
};

struct DownloadingTest : CreativeFileHost, LiveOpsTest {
    // Loaded bundles are kept in a list reached through static calls, so leftovers would show up
    // in the next test of the same process.
    ~DownloadingTest() override { Engine::AssetBundle::UnloadAllAssetBundles(true); }

    std::string Url(const std::string& path) const { return server.Url(path); }
    DownloadFileModel Model(const std::string& bundlePath) const {
        DownloadFileModel model;
        model.AssetBundle.AssetBundleUrl = Url(bundlePath);
        model.AssetBundle.AssetBundleManifestUrl = Url(bundlePath + ".manifest");
        return model;
    }
    // The fixture bundle `name` served at `path` too (with its manifest).
    void Serve(const std::string& path, const std::string& name) const {
        server.Put(path, Bytes("/bundles/" + name));
        server.Put(path + ".manifest", Bytes("/bundles/" + name + ".manifest"));
    }
    std::filesystem::path ManifestsFile() const { return folder.path / "LiveOps" / "CachedAssetBundleManifests.json"; }
    // Makes a new object over the same folder at every call, so what one stores another can load.
    Engine::AssetBundleCache BundleCache() const { return Engine::AssetBundleCache(folder.path / "AssetBundleCache"); }
    std::shared_ptr<AssetBundleDownloader> Downloader(AssetBundleDownloader::Settings settings = {}) const {
        return std::make_shared<AssetBundleDownloader>(logger, web, BundleCache(), settings);
    }
    int Count(const std::vector<std::string>& lines, const std::string& text) const {
        int count = 0;
        // Adds one per line that contains text anywhere, so a text ending in 40 would also count a
        // line ending in 404.
        for (const auto& line : lines) count += line.find(text) != std::string::npos;
        return count;
    }
    std::chrono::nanoseconds Now() const { return clock->Monotonic(); }

    // The chain as the composition root builds it, over the held files.
    struct Chain {
        // The links run from the innermost to the outermost; tests ask queued for files and use
        // the others to look inside.
        std::shared_ptr<AssetBundleDownloader> bundles;
        std::shared_ptr<ManifestCachingAssetBundleDownloaderProxy> manifests;
        std::shared_ptr<LiveOpsCompositeDownloader> composite;
        std::shared_ptr<LiveOpsQueuedDownloader> queued;
    };
    Chain MakeChain(AssetBundleDownloader::Settings settings = {}) {
        Chain chain;
        chain.bundles = Downloader(settings);
        // Keeps its manifests in ManifestsFile, so a later chain finds those of an earlier one.
        chain.manifests = std::make_shared<ManifestCachingAssetBundleDownloaderProxy>(
            std::make_shared<LiveOpsAssetBundleDownloader>(chain.bundles), logger,
            std::make_shared<FileDataCache<CachedManifests>>(logger, ManifestsFile()));
        chain.composite = std::make_shared<LiveOpsCompositeDownloader>(logger, held, chain.manifests);
        chain.queued = std::make_shared<LiveOpsQueuedDownloader>(chain.composite, logger);
        return chain;
    }

    // Shared by the chains made here; while it's empty, a file counts as unused and the first
    // Unload takes effect.
    std::shared_ptr<HeldFiles> held = std::make_shared<HeldFiles>();
};

} // namespace SolVendar::LiveOpsSdk::Testing
