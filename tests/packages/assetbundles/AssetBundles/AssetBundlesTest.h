/*
 * Builds the surroundings the asset bundle tests run in: a manager, a fake host to serve bundles
 * from, and a record of analytics events. A test calls Serve to publish a bundle with a matching
 * manifest, InitCall to tell the manager its URL, and then asks the manager for it by id.
 * VersionsOf and EventsNamed read back what that left on disk and in the event record.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/BundleFile.h"
#include "engine/Json/Json.h"
#include "packages/assetbundles/AssetBundles/AssetBundleManager.h"
#include "packages/assetbundles/AssetBundles/AssetBundleManifest.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/GameServer/InitCallResponse.h"
#include "packages/platform/Logging/Logger.h"
#include "tests/packages/platform/Downloader/DownloaderTest.h"

namespace SolVendar::AssetBundles::Testing {

// A bundle file named `name` holding one template.
inline std::string BundleBytes(const std::string& name, const std::string& marker = "v1") {
    Engine::BundleFile file;
    file.name = name;
    // The marker ends up in the serialized bytes, so "v1" and "v2" give bundles of one name with
    // different hashes.
    const std::string description = R"({"name": ")" + marker + R"("})";
    file.entries.push_back({Engine::BundleAssetKind::Template, "Root", std::vector<std::uint8_t>(description.begin(), description.end())});
    const auto bytes = file.Serialize();
    return std::string(bytes.begin(), bytes.end());
}

inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The manager over the runtime of DownloaderTest, its cache in the persistent-data folder and
// the fake file host; analytics recorded, information lines on.
struct AssetBundlesTest : SolVendar::Testing::DownloaderTest {
    AssetBundlesTest() { Logger::SetLogLevel(LogLevel::Info); }
    // Loaded bundles are tracked outside the fixture, so they are unloaded here to keep them out
    // of the next test.
    ~AssetBundlesTest() override { Engine::AssetBundle::UnloadAllAssetBundles(true); }

    static AssetBundleLoaderOptions Options(const std::filesystem::path& resources) {
        AssetBundleLoaderOptions options;
        options.resourcesPath = resources;
        return options;
    }
    // `name` served at /name with its text manifest; the bytes.
    std::string Serve(const std::string& name, const std::string& marker = "v1") {
        const std::string bytes = BundleBytes(name, marker);
        files.Put("/" + name, bytes);
        files.Put("/" + name + ".manifest", ManifestTextFor(name, bytes));
        return bytes;
    }
    std::string Url(const std::string& name) { return files.Url("/" + name); }
    // An init call whose "asset_bundle_config" names these ids at /<id>.
    void InitCall(const std::vector<std::string>& ids) {
        // Starts as an object, so an empty list of ids gives {}, a valid section that names
        // nothing, and not null.
        Engine::Json section = Engine::Json::object();
        for (const auto& id : ids) section[id] = {{"url", Url(id)}};
        InitCallWith(section);
    }
    void InitCallWith(const Engine::Json& section) {
        GameServer::InitCallResponse response;
        response.customSections["asset_bundle_config"] = section;
        manager->HandleInitCall(response);
    }
    std::filesystem::path CacheFolder() const { return data.path / "AssetBundleCache"; }
    std::vector<std::string> VersionsOf(const std::string& name) const {
        std::vector<std::string> versions;
        std::error_code error;
        // With the error_code overload a missing folder yields no entries instead of an exception,
        // so a deleted bundle reads as an empty list.
        for (const auto& entry : std::filesystem::directory_iterator(CacheFolder() / name, error))
            versions.push_back(entry.path().filename().string());
        return versions;
    }
    std::vector<Analytics::AnalyticsEvent> EventsNamed(const std::string& name) const {
        std::vector<Analytics::AnalyticsEvent> found;
        for (const auto& event : events)
            if (event.name == name) found.push_back(event);
        return found;
    }

    // Declared before the sink and the manager: members are destroyed in reverse order, so an
    // event sent while the manager goes down still has a list to land in.
    std::vector<Analytics::AnalyticsEvent> events;
    Analytics::ScopedAnalyticsSink sink{[this](const Analytics::AnalyticsEvent& event) { events.push_back(event); }};
    std::unique_ptr<AssetBundleManager> manager = std::make_unique<AssetBundleManager>(Options(resources.path));
};

} // namespace SolVendar::AssetBundles::Testing
