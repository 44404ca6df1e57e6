/*
 * Runs the manager end to end against a fake file host: init calls set the configuration,
 * downloads fill the cache folder, and the checks read back disk, log and analytics events. Each
 * test that makes an init call turns AutoDownload off first, so that a transfer starts when the
 * test asks for it. A completed download task says only that the entry is finished, so the outcome
 * is read from IsBundleCached and IsBundleFailed. Manifests are kept once read, which is why a
 * test that serves new content clears the stored manifest before downloading again.
 */
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Assets/Hash128.h"
#include "engine/Crypto/Crypto.h"
#include "packages/platform/Storage/Storage.h"
#include "tests/packages/assetbundles/AssetBundles/AssetBundlesTest.h"

namespace SolVendar::AssetBundles::Testing {
namespace {

using namespace std::chrono_literals;

// The stage sits in the event's optional argument value; an event without one gives an empty
// string, which matches no expected stage.
std::string Stage(const Analytics::AnalyticsEvent& event) { return event.argumentValue.value_or(""); }

TEST_F(AssetBundlesTest, ADownloadedBundleIsCachedOnceAndLoadedFromItsFile) {
    manager->AutoDownload = false;
    const std::string v1 = Serve("alpha", "v1");
    InitCall({"alpha"});
    EXPECT_FALSE(manager->IsBundleCached("alpha"));
    const auto bundle = Run(manager->LoadAssetBundle("alpha"));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Name(), "alpha");
    EXPECT_TRUE(manager->IsBundleCached("alpha"));
    EXPECT_FALSE(manager->IsBundleFailed("alpha"));
    EXPECT_EQ(manager->BundleProgress("alpha"), 1.0f);
    // The cache names a version after the hash of the bundle's bytes, and comparing with a
    // one-element list also shows that no other version is there.
    EXPECT_EQ(VersionsOf("alpha"), std::vector<std::string>{Engine::Hash128::Of(v1).ToString()});

    // Loaded already: the same bundle, no file read (the file is gone).
    std::filesystem::remove_all(CacheFolder() / "alpha");
    EXPECT_EQ(manager->LoadCachedAssetBundle("alpha"), bundle);

    const auto loads = EventsNamed("Asset_Bundle_Load");
    // One load gives two events, start and complete; the later LoadCachedAssetBundle call adds
    // none.
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(Stage(loads[0]), "start");
    EXPECT_EQ(loads[0].payload->at("time"), "");
    EXPECT_EQ(Stage(loads[1]), "complete");
    EXPECT_EQ(loads[1].payload->at("asset_url"), Url("alpha"));
    EXPECT_EQ(loads[1].payload->at("cache_size"), v1.size()) << "the bytes on disk then";
    EXPECT_TRUE(loads[1].payload->at("error").is_null());
    EXPECT_TRUE(log->Contains("[SVDSDK][AssetBundles] Downloading asset bundle with id \"alpha\""));
}

TEST_F(AssetBundlesTest, ANewVersionReplacesTheOldOneOnDisk) {
    manager->AutoDownload = false;
    Serve("alpha", "v1");
    InitCall({"alpha"});
    ASSERT_TRUE(Run(manager->DownloadBundle("alpha")));
    // Same name and URL, other bytes: the marker changes the hash, so the cache can tell the two
    // versions apart.
    const std::string v2 = Serve("alpha", "v2");
    manager->Loader().Manifests().ClearManifestData(Url("alpha")); // a new manifest is due
    ASSERT_TRUE(Run(manager->DownloadBundle("alpha")));
    EXPECT_EQ(VersionsOf("alpha"), std::vector<std::string>{Engine::Hash128::Of(v2).ToString()});
}

TEST_F(AssetBundlesTest, ADroppedIdLosesItsCacheUnlessPersistent) {
    manager->AutoDownload = false;
    Serve("alpha");
    Serve("beta");
    InitCall({"alpha", "beta"});
    ASSERT_TRUE(Run(manager->DownloadBundle("alpha")));
    ASSERT_TRUE(Run(manager->DownloadBundle("beta")));
    // Must come before the init call, which is where dropped ids lose their cache.
    manager->AddPersistentBundle("beta");
    InitCall({});
    EXPECT_EQ(manager->GetAssetBundleConfig().GetItem("alpha"), nullptr);
    EXPECT_TRUE(VersionsOf("alpha").empty());
    EXPECT_FALSE(manager->Loader().Manifests().GetManifestCached(Url("alpha")));
    // One event, though two cached ids were left out of the init call: "alpha" was deleted and
    // "beta" was kept.
    ASSERT_EQ(EventsNamed("Asset_Bundle_Delete").size(), 1u);
    EXPECT_EQ(Stage(EventsNamed("Asset_Bundle_Delete")[0]), "complete");
    EXPECT_TRUE(manager->IsBundleCached("beta"));
    EXPECT_EQ(VersionsOf("beta").size(), 1u);
    // The shipped first chapter is never dropped.
    EXPECT_NE(manager->GetAssetBundleConfig().GetItem(AssetBundleManager::ShippedFirstChapterId), nullptr);
    // A dropped id that was never cached leaves the configuration all the same.
    InitCallWith(Engine::Json::parse(R"({"gamma": {"url": "https://cdn.example/gamma"}})"));
    InitCall({});
    EXPECT_EQ(manager->GetAssetBundleConfig().GetItem("gamma"), nullptr);
    // Still the one from "alpha": with nothing cached for "gamma" there is no deletion to report.
    EXPECT_EQ(EventsNamed("Asset_Bundle_Delete").size(), 1u);
}

TEST_F(AssetBundlesTest, AnUnreadableSectionLeavesTheConfiguration) {
    manager->AutoDownload = false;
    InitCall({"alpha"});
    // Three ways to be unreadable: not an object, an entry that is a plain string, and a url that
    // is a number. A bad section is refused whole, so "alpha" stays from the earlier call and
    // "beta" does not enter.
    for (const char* section : {R"([1])", R"({"alpha": "https://x/alpha"})", R"({"beta": {"url": 7}})"}) {
        InitCallWith(Engine::Json::parse(section));
        EXPECT_NE(manager->GetAssetBundleConfig().GetItem("alpha"), nullptr) << section;
        EXPECT_EQ(manager->GetAssetBundleConfig().GetItem("beta"), nullptr) << section;
    }
    EXPECT_TRUE(log->Contains("Ignored the init call's asset bundle config"));
}

TEST_F(AssetBundlesTest, UnknownIdsAreAnsweredAndLogged) {
    EXPECT_FALSE(manager->IsBundleCached("nope"));
    // Reported as failed rather than as waiting, and DownloadBundle gives back a finished task, so
    // a caller with a wrong id is not left waiting.
    EXPECT_TRUE(manager->IsBundleFailed("nope"));
    EXPECT_EQ(manager->BundleProgress("nope"), 0.0f);
    EXPECT_TRUE(manager->DownloadBundle("nope").IsCompleted());
    EXPECT_EQ(manager->LoadCachedAssetBundle(""), nullptr);
    EXPECT_EQ(Run(manager->LoadAssetBundle("nope")), nullptr);
    EXPECT_TRUE(log->Contains("[SVDSDK][AssetBundles] Bundle id \"nope\" is not present in config"));
}

TEST_F(AssetBundlesTest, WithoutAutoDownloadAnInitCallDownloadsNothing) {
    manager->AutoDownload = false;
    Serve("alpha");
    InitCall({"alpha"});
    Frames(5);
    EXPECT_EQ(files.Count("/alpha.manifest") + files.Count("/alpha"), 0u);
    manager->AutoDownload = true;
    // The ids are the same as before; an unchanged configuration still starts the download once
    // the flag is on.
    InitCall({"alpha"});
    EXPECT_TRUE(Until([&] { return manager->IsBundleCached("alpha"); }));
}

// Entries the queue cannot use fail without touching the cache.
TEST_F(AssetBundlesTest, BadNamesAndManifestsFailTheirEntry) {
    manager->AutoDownload = false;
    files.Put("/nocrc/bad", BundleBytes("bad"));
    files.Put("/nocrc/bad.manifest", "ManifestFileVersion: 0\nCrc: 1\n\n\n\nHash: 0123456789abcdef0123456789abcdef\n");
    files.Put("/crcabc/bad.manifest", "ManifestFileVersion: 0\nCRC: abc\n\n\n\nHash: 0123456789abcdef0123456789abcdef\n");
    files.Put("/short/bad.manifest", "ManifestFileVersion: 0\nCRC: 1\n\n\n\nHash: 0123456789abcdef0123456789abcde\n");
    files.Put("/big/bad.manifest", std::string(AssetBundleManifestManager::MaxManifestBytes + 1, 'x'));
    // The last path segment of a URL is the bundle name, and the cache folder for the bundle is
    // named after it: "." would mean the cache folder itself and ".." its parent, while "/x/"
    // leaves an empty name.
    const struct {
        std::string url;
        std::string error;
    } cases[] = {
        {Url("/nocrc/bad"), "Failed to load manifest"},  {Url("/crcabc/bad"), "Failed to load manifest"},
        {Url("/short/bad"), "Failed to load manifest"},  {Url("/big/bad"), "Failed to load manifest"},
        {Url("/missing/bad"), "Failed to load manifest"}, {Url("/x/."), "Invalid bundle name"},
        {Url("/x/.."), "Invalid bundle name"},           {Url("/x/"), "Invalid bundle name"},
        {Url("/x/a\\b"), "Invalid bundle name"},
    };
    Engine::Json section = Engine::Json::object();
    for (std::size_t i = 0; i < std::size(cases); ++i) section["id" + std::to_string(i)] = {{"url", cases[i].url}};
    InitCallWith(section);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].url);
        // Cleared for each case, so the two events counted below, start and fail, belong to this
        // id alone.
        events.clear();
        const std::string id = "id" + std::to_string(i);
        EXPECT_TRUE(Run(manager->DownloadBundle(id)));
        EXPECT_TRUE(manager->IsBundleFailed(id));
        EXPECT_FALSE(manager->IsBundleCached(id));
        const auto loads = EventsNamed("Asset_Bundle_Load");
        ASSERT_EQ(loads.size(), 2u);
        EXPECT_EQ(Stage(loads[1]), "fail");
        EXPECT_EQ(loads[1].payload->at("error"), cases[i].error);
    }
    // Holds both when the cache folder was never made and when it exists but is empty.
    EXPECT_FALSE(std::filesystem::exists(CacheFolder()) && !std::filesystem::is_empty(CacheFolder()));
    EXPECT_TRUE(log->Contains("[SVDSDK][AssetBundles] Failed to load manifest for asset bundle \"" + Url("/nocrc/bad") + "\""));
}

TEST_F(AssetBundlesTest, ABadAnswerNeverReplacesAGoodCachedBundle) {
    manager->AutoDownload = false;
    const std::string good = Serve("alpha", "v1");
    InitCall({"alpha"});
    ASSERT_TRUE(Run(manager->DownloadBundle("alpha")));
    // A new manifest whose bundle arrives cut short, then one whose bytes miss its CRC.
    const std::string v2 = BundleBytes("alpha", "v2");
    files.Put("/alpha.manifest", ManifestTextFor("alpha", v2));
    // The manifest describes the whole of v2 while the host has just its first half, so the bytes
    // received cannot match it.
    files.Put("/alpha", v2.substr(0, v2.size() / 2));
    manager->Loader().Manifests().ClearManifestData(Url("alpha"));
    EXPECT_TRUE(Run(manager->DownloadBundle("alpha")));
    EXPECT_TRUE(manager->IsBundleFailed("alpha"));
    // Flipping the lowest bit gives a CRC that is sure to differ, for example 6 becomes 7. The
    // hash stays right, so the CRC is the one value that does not fit the bundle.
    const std::uint32_t wrongCrc = Engine::Crypto::Crc32(v2) ^ 1u;
    files.Put("/alpha.manifest", "ManifestFileVersion: 0\nCRC: " + std::to_string(wrongCrc) + "\n\n\n\nHash: " +
                                     Engine::Hash128::Of(v2).ToString() + "\n");
    files.Put("/alpha", v2);
    manager->Loader().Manifests().ClearManifestData(Url("alpha"));
    EXPECT_TRUE(Run(manager->DownloadBundle("alpha")));
    EXPECT_TRUE(manager->IsBundleFailed("alpha"));
    EXPECT_EQ(VersionsOf("alpha"), std::vector<std::string>{Engine::Hash128::Of(good).ToString()});
}

TEST_F(AssetBundlesTest, ACachedFileThatIsMissingOrDamagedLoadsNothing) {
    manager->AutoDownload = false;
    const std::string bytes = Serve("alpha");
    InitCall({"alpha"});
    // Downloaded but not loaded: a bundle already in memory would be handed back without its file
    // being read, and the damage would go unnoticed.
    ASSERT_TRUE(Run(manager->DownloadBundle("alpha")));
    const auto path = CacheFolder() / "alpha" / Engine::Hash128::Of(bytes).ToString();
    const struct {
        bool remove;
        const char* reason;
        const char* line;
    } cases[] = {{false, "AssetBundle.LoadFromFile", "Failed to load asset bundle \"alpha\" from file at path"},
                 {true, "File.Exists", "Failed to find cached asset bundle \"alpha\" at path"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        events.clear();
        // Removes a file or a folder alike. The second case needs it, because a folder cannot be
        // created where the damaged file still stands.
        std::filesystem::remove_all(path);
        if (c.remove)
            std::filesystem::create_directories(path); // the entry is there, its file is not
        else
            std::ofstream(path, std::ios::binary | std::ios::trunc) << "damaged";
        // Being cached is judged by the entry's presence and not by its content, so both cases
        // pass here and fail in the load.
        ASSERT_TRUE(manager->IsBundleCached("alpha"));
        EXPECT_EQ(manager->LoadCachedAssetBundle("alpha"), nullptr);
        const auto failed = EventsNamed("Asset_Bundle_Load_Cached_Failed");
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_EQ(failed[0].payload->at("reason"), c.reason);
        EXPECT_EQ(failed[0].payload->at("path"), path.string());
        EXPECT_TRUE(log->Contains(c.line));
    }
    EXPECT_TRUE(manager->Loader().Manifests().GetManifestCached(Url("alpha"))) << "the manifest stays";
}

TEST_F(AssetBundlesTest, ProgressRisesFromZeroToOneUnderATrickle) {
    manager->AutoDownload = false;
    const std::string bytes = Serve("alpha");
    // A step is an eighth of the file plus one byte: 100 bytes give steps of 13, so eight steps at
    // most, and even a tiny file gets a step above zero.
    files.Trickle("/alpha", bytes.size() / 8 + 1, 30ms);
    InitCall({"alpha"});
    auto task = manager->DownloadBundle("alpha");
    // The first sample is taken before the test runs a frame, hence the 0 expected at the front.
    std::vector<float> seen{manager->BundleProgress("alpha")};
    EXPECT_TRUE(Until([&] {
        // Sampled before the completion check, so the value at the end is recorded too.
        seen.push_back(manager->BundleProgress("alpha"));
        return task.IsCompleted();
    }));
    EXPECT_EQ(seen.front(), 0.0f);
    EXPECT_EQ(manager->BundleProgress("alpha"), 1.0f);
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.0f && p < 1.0f; })) << "a share in between";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // An average over the ids asked for, with an unknown id counting as 0: (1.0 + 0.0) / 2 = 0.5.
    EXPECT_EQ(manager->GetAssetsLoadingProgress({"alpha", "nope"}), 0.5f);
}

} // namespace
} // namespace SolVendar::AssetBundles::Testing

#ifdef ASSET_BUNDLE_FILES_DIR
namespace SolVendar::AssetBundles::Testing {
namespace {

// A bundle and its text manifest as bundlepack writes them download and load.
TEST_F(AssetBundlesTest, APackedBundleAndItsTextManifestDownloadAndLoad) {
    const std::filesystem::path packed(ASSET_BUNDLE_FILES_DIR);
    for (const char* file : {"theme_jungle", "theme_jungle.manifest"})
        files.Put(std::string("/bundles/") + file, FileBytes(packed / file));
    manager->AutoDownload = false;
    // InitCall would place the id at the host's root, so the section is written out with the
    // /bundles/ path.
    InitCallWith({{"theme_jungle", {{"url", files.Url("/bundles/theme_jungle")}}}});
    const auto bundle = Run(manager->LoadAssetBundle("theme_jungle"));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{"Root"});
    const auto manifest = manager->Loader().Manifests().GetManifestCached(files.Url("/bundles/theme_jungle"));
    ASSERT_TRUE(manifest);
    // The manifest's CRC covers the whole packed file, byte for byte as it is on disk.
    EXPECT_EQ(manifest->CRC, Engine::Crypto::Crc32(FileBytes(packed / "theme_jungle")));
}

} // namespace
} // namespace SolVendar::AssetBundles::Testing
#endif
