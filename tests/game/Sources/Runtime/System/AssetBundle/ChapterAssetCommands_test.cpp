/*
 * Builds small chapter bundles in memory, puts them in a temporary resources folder or on a fake
 * file host, and runs the chapter-asset commands against them. A test judges a run by the cell
 * template's name in the returned theme, by the marker in the settings, by request counts on the
 * host and by log lines. The shipped bundles must be on disk before a command runs, because a key
 * that yields no theme falls back to them. Loaded bundles are process-wide state, so they are
 * unloaded after a test. The later tests check the theme's own report, the key rules and the real
 * shipped files.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/AssetComponentRegistry.h"
#include "engine/Assets/BundleFile.h"
#include "engine/Storage/DataFolders.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ThemeComponents.h"
#include "game/Sources/Runtime/System/AssetBundle/AssetBundlesConst.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/GetChapterAssetCommand.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/GetLocalChapterAssetCommand.h"
#include "game/Sources/Runtime/System/AssetBundle/ShippedChapterBundles.h"
#include "game/Sources/Runtime/System/AssetBundle/ZorvikAssetBundleManager.h"
#include "packages/assetbundles/AssetBundles/AssetBundleManifest.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/GameServer/InitCallResponse.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"
#include "tests/packages/platform/Downloader/DownloaderTest.h"

namespace Client::Runtime {
namespace {

using Engine::BundleAssetKind;
using Engine::BundleFile;

// A chapter bundle of `name`: a theme record first (unless `withTheme` is false), then a cell
// template and a clip.
std::vector<std::uint8_t> ChapterBundle(const std::string& name, bool withTheme = true, const std::string& cell = "") {
    // The default cell name comes from the bundle name, so "k" gives "k_cell" and a test can tell
    // which bundle an asset came from. Passing `cell` tells two versions of one bundle name apart.
    BundleFile file;
    file.name = name;
    const auto add = [&file](BundleAssetKind kind, std::string asset, const std::string& text) {
        file.entries.push_back({kind, std::move(asset), std::vector<std::uint8_t>(text.begin(), text.end())});
    };
    // The record refers to its template and clip by the names "Cell" and "Ambience", which must
    // match the entries added below. Without the record the bundle still loads but holds no
    // ChapterAsset.
    if (withTheme)
        add(BundleAssetKind::Record, name + "_theme",
            R"({"type": "ChapterAsset", "ChapterCellTemplate": "Cell", "LobbyAmbientSoundEffect": "Ambience"})");
    add(BundleAssetKind::Template, "Cell", R"({"name": ")" + (cell.empty() ? name + "_cell" : cell) + R"("})");
    auto clip = Engine::AudioClip::Create("Ambience", 100, 1, 8000);
    file.entries.push_back({BundleAssetKind::Clip, "Ambience", BundleFile::EncodeClip(*clip)});
    return file.Serialize();
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // The parent folder is made first because an ofstream does not create directories; a folder
    // that already exists is no error.
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete for whoever reads it next.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The chapter-asset commands over the platform manager, the download cache and the fake file
// host; the shipped bundles are made in the test's resources folder.
struct ChapterAssetCommandsTest : SolVendar::Testing::DownloaderTest {
    // The members' initialisers have already run here, so manager, shared and first exist when
    // they are copied into dependencies. Automatic download is switched off before a key is
    // configured, which keeps the request counts down to what a test asks for.
    ChapterAssetCommandsTest() {
        ChapterAsset::RegisterRecordType();
        platform->AutoDownload = false;
        WriteFile(ShippedChapterBundles::LocalChapterAssetPath(resources.path), ChapterBundle("forest_island_30"));
        WriteFile(ShippedChapterBundles::SharedChapterAssetsPath(resources.path), ChapterBundle("chapters_shared", false));
        dependencies.manager = manager;
        dependencies.sharedAssets = shared;
        dependencies.firstChapter = first;
        dependencies.resourcesPath = resources.path;
    }
    // Bundles left loaded would still be in the global list when the next test runs, and would
    // upset a test that counts them.
    ~ChapterAssetCommandsTest() override { Engine::AssetBundle::UnloadAllAssetBundles(true); }

    // "k" served at /k with its manifest, configured for the platform manager.
    void Serve(const std::string& key, const std::vector<std::uint8_t>& bytes) {
        // The manifest is computed from the same bytes that are served, so the two agree. The key
        // is configured last, when both files are already on the host.
        const std::string body(bytes.begin(), bytes.end());
        files.Put("/" + key, body);
        files.Put("/" + key + ".manifest", SolVendar::AssetBundles::ManifestTextFor(key, body));
        Configure(key);
    }
    // "k" configured at /k, through an init call naming every key configured so far.
    void Configure(const std::string& key) {
        // Entries accumulate: after Serve("empty") and Configure("gone") the second init call
        // names both keys. Configuring a key again replaces its entry.
        configured[key] = {{"url", files.Url("/" + key)}};
        SolVendar::GameServer::InitCallResponse response;
        response.customSections["asset_bundle_config"] = configured;
        platform->HandleInitCall(response);
    }
    std::shared_ptr<ChapterAsset> Get(const std::string& key) { return Run(command.Execute(key, Engine::CancellationToken::None())); }
    // A null asset or a missing template gives "", so a failed load shows as a mismatch in the
    // expectation instead of a null dereference.
    std::string CellOf(const std::shared_ptr<ChapterAsset>& asset) {
        return asset && asset->ChapterCellTemplate ? asset->ChapterCellTemplate->Description().value("name", "") : "";
    }
    bool Marked(const std::string& key) { return settings->GetInt(AssetBundlesConst::MarkerKey(key)) == 1; }

    Engine::Json configured = Engine::Json::object();
    // Members are initialised in declaration order, so platform has to stand before manager, and
    // manager, shared and first before command.
    std::shared_ptr<SolVendar::AssetBundles::AssetBundleManager> platform =
        std::make_shared<SolVendar::AssetBundles::AssetBundleManager>(SolVendar::AssetBundles::AssetBundleLoaderOptions{{}, {}, resources.path, {}});
    std::shared_ptr<ZorvikAssetBundleManager> manager = std::make_shared<ZorvikAssetBundleManager>(platform, settings.get());
    // The command and the fixture hold the same state objects, which is how a test sees what the
    // command stored.
    std::shared_ptr<SharedChaptersAssetsState> shared = std::make_shared<SharedChaptersAssetsState>();
    std::shared_ptr<FirstChapterState> first = std::make_shared<FirstChapterState>();
    ChapterAssetCommandDependencies dependencies;
    // The dependencies are built here a second time because this initialiser runs before the
    // constructor body, when the `dependencies` member is still empty.
    GetChapterAssetCommand command{[this] {
        ChapterAssetCommandDependencies d;
        d.manager = manager;
        d.sharedAssets = shared;
        d.firstChapter = first;
        d.resourcesPath = resources.path;
        return d;
    }()};
};

TEST_F(ChapterAssetCommandsTest, ACachedBundleGivesItsAssetWithoutMarkerOrRequest) {
    Serve("k", ChapterBundle("k"));
    // The download goes through the platform manager and not the command, so the cache is filled
    // without a marker being written.
    ASSERT_TRUE(Run(platform->DownloadBundle("k")));
    ASSERT_TRUE(platform->IsBundleCached("k"));
    // Counted after the download above, so an unchanged number later means that the command itself
    // fetched nothing.
    const std::size_t requests = files.Count("/k");
    const auto asset = Get("k");
    EXPECT_EQ(CellOf(asset), "k_cell");
    // HasKey is asked instead of Marked, since Marked could not tell an absent marker from one
    // stored with a value other than 1.
    EXPECT_FALSE(settings->HasKey("bundle_k")) << "the cache path leaves the marker alone";
    EXPECT_EQ(files.Count("/k"), requests);
    EXPECT_TRUE(shared->Value()) << "the shared bundle is loaded by the first call";
    EXPECT_EQ(shared->Value()->Name(), "chapters_shared");
}

TEST_F(ChapterAssetCommandsTest, ADownloadedBundleIsMarkedAndGivesItsAsset) {
    Serve("k", ChapterBundle("k"));
    const auto asset = Get("k");
    EXPECT_EQ(CellOf(asset), "k_cell");
    EXPECT_TRUE(Marked("k"));
    EXPECT_EQ(files.Count("/k"), 1u);
}

// Each way a chapter's bundle cannot be had ends in the shipped first chapter's theme.
TEST_F(ChapterAssetCommandsTest, ABundleThatCannotBeHadGivesTheShippedTheme) {
    // "empty" downloads well but has no theme record, so it is marked and still falls back: the
    // marker records the download, not the asset. "gone" has an address with no file behind it, so
    // its download fails and leaves no marker.
    Serve("empty", ChapterBundle("empty", false));
    Configure("gone");
    // The last four rows are keys refused for their form: an empty one, two with a slash and one
    // of 65 characters, one past the limit.
    const struct {
        std::string key;
        const char* line;
        bool marked;
    } cases[] = {
        {"gone", "Failed to load asset bundle with key: gone", false},
        {"empty", "Failed to load asset of type ChapterAsset with key empty in bundle empty.", true},
        {"", "Remote Asset bundle key is null or empty.", false},
        {"../x", "Remote Asset bundle key is null or empty.", false},
        {std::string(65, 'a'), "Remote Asset bundle key is null or empty.", false},
        {"a/b", "Remote Asset bundle key is null or empty.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Several rows expect the same message, so a line left from the row before would satisfy
        // the check wrongly.
        log->Clear();
        const auto asset = Get(c.key);
        EXPECT_EQ(CellOf(asset), "forest_island_30_cell");
        EXPECT_EQ(asset, first->Value()) << "the fallback is the first chapter's state";
        EXPECT_TRUE(log->Contains(c.line));
        EXPECT_EQ(Marked(c.key), c.marked);
    }
    EXPECT_FALSE(settings->HasKey("bundle_../x")) << "no key is written for a refused key";
    // Both spellings are counted: the path as written, and the path after ".." has been resolved.
    EXPECT_EQ(files.Count("/x") + files.Count("/../x"), 0u) << "a refused key fetches nothing";
}

// The server names a theme that is not shipped and a new address for a shipped one: both are
// downloaded; the next run, offline, serves both from the cache with what was stored.
TEST_F(ChapterAssetCommandsTest, AnInitCallsThemesAreServedOfflineOnTheNextRun) {
    // Unlike Serve, this keeps path and bundle name apart: "/v2/forest_island_30" gets a manifest
    // for "forest_island_30". It configures nothing, as the addresses arrive by the init call
    // below.
    const auto serve = [this](const std::string& path, const std::vector<std::uint8_t>& bytes) {
        const std::string body(bytes.begin(), bytes.end());
        const std::string name = path.substr(path.rfind('/') + 1);
        files.Put(path, body);
        files.Put(path + ".manifest", SolVendar::AssetBundles::ManifestTextFor(name, body));
    };
    serve("/jungle", ChapterBundle("jungle"));
    // The shipped bundle of this name has the cell "forest_island_30_cell", so "forest_v2_cell"
    // proves that the downloaded one was used.
    serve("/v2/forest_island_30", ChapterBundle("forest_island_30", true, "forest_v2_cell"));
    SolVendar::GameServer::GameServer server(*settings);
    SolVendar::RemoteConfig::RemoteConfig remote;
    // The manager is given the server before the event is raised, so the configuration reaches it
    // through InitCallCompleted and not through a direct HandleInitCall.
    platform->Init(server, remote);
    SolVendar::GameServer::InitCallResponse response;
    response.customSections["asset_bundle_config"] = {{"jungle", {{"url", files.Url("/jungle")}}},
                                                      {"forest_island_30", {{"url", files.Url("/v2/forest_island_30")}}}};
    server.InitCallCompleted.Invoke(response);
    EXPECT_EQ(CellOf(Run(manager->GetAsset("jungle"))), "jungle_cell");
    EXPECT_EQ(CellOf(Run(manager->GetAsset("forest_island_30"))), "forest_v2_cell");
    platform->AddPersistentBundle("jungle");

    // With the bundles unloaded and the host stopped, the second run can take them neither from
    // memory nor from the network.
    Engine::AssetBundle::UnloadAllAssetBundles(true);
    files.Stop();
    auto again = std::make_shared<SolVendar::AssetBundles::AssetBundleManager>(
        SolVendar::AssetBundles::AssetBundleLoaderOptions{{}, {}, resources.path, {}});
    again->AutoDownload = false;
    // No init call is raised for this manager, so the addresses and the persistent ids it knows
    // must come from what the first run stored.
    again->Init(server, remote);
    ZorvikAssetBundleManager offline(again, settings.get());
    EXPECT_EQ(again->PersistentBundleIds(), std::set<std::string>{"jungle"});
    EXPECT_TRUE(again->IsBundleCached("jungle"));
    EXPECT_EQ(CellOf(Run(offline.GetAsset("jungle"))), "jungle_cell");
    EXPECT_EQ(CellOf(Run(offline.GetAsset("forest_island_30"))), "forest_v2_cell");
    EXPECT_EQ(files.Count("/jungle"), 1u);
}

TEST_F(ChapterAssetCommandsTest, AMissingShippedBundleGivesNone) {
    // The fixture has only written this file and not loaded it, so removing it leaves the fallback
    // with nothing. The empty key leads straight to that fallback, which then returns null.
    std::filesystem::remove(ShippedChapterBundles::LocalChapterAssetPath(resources.path));
    EXPECT_EQ(Get(""), nullptr);
    EXPECT_TRUE(log->Contains("Failed to load local AssetBundle!"));
}

TEST_F(ChapterAssetCommandsTest, AFailedSharedBundleIsTriedAgainAtTheNextCall) {
    const auto path = ShippedChapterBundles::SharedChapterAssetsPath(resources.path);
    std::filesystem::remove(path);
    // A refused key is enough here, because the shared bundle is attempted whatever the key is.
    // The failure leaves the state empty, and that makes the next call try again.
    Get("");
    EXPECT_FALSE(shared->Value());
    WriteFile(path, ChapterBundle("chapters_shared", false));
    Get("");
    ASSERT_TRUE(shared->Value());
    EXPECT_EQ(shared->Value()->Name(), "chapters_shared");
}

TEST_F(ChapterAssetCommandsTest, TheShippedFirstChapterIsCachedAndNeedsNoDownload) {
    const auto asset = Get(SolVendar::AssetBundles::AssetBundleManager::ShippedFirstChapterId);
    EXPECT_EQ(CellOf(asset), "forest_island_30_cell");
    // The fallback would return the same cell name, so the absence of errors is what shows that
    // the key was served in the ordinary way.
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(files.Count("/forest_island_30"), 0u);
}

TEST_F(ChapterAssetCommandsTest, TheLocalCommandGivesAFreshAssetEachTimeAndKeepsOneShippedBundle) {
    GetLocalChapterAssetCommand local(dependencies);
    const auto once = local.Execute("ignored");
    // Keeping this pointer lets the test ask the replaced bundle whether it is still loaded after
    // the second call.
    const auto sharedOnce = shared->Value();
    const auto twice = local.Execute("ignored");
    ASSERT_TRUE(once && twice);
    EXPECT_NE(once, twice);
    EXPECT_EQ(first->Value(), twice);
    EXPECT_NE(shared->Value(), sharedOnce) << "the shared bundle is reloaded";
    EXPECT_FALSE(sharedOnce->IsLoaded());
    // Each comparison adds 0 or 1, so a total of 1 means that the second call did not leave two
    // copies of the shipped bundle loaded.
    int shipped = 0;
    for (const auto& bundle : Engine::AssetBundle::GetAllLoadedAssetBundles()) shipped += bundle->Name() == "forest_island_30";
    EXPECT_EQ(shipped, 1);
    EXPECT_FALSE(once->ChapterCellTemplate->IsDestroyed()) << "assets already handed out stay alive";
}

TEST(ChapterAssetTest, TheReportListsTheMissingTemplatesInFieldOrder) {
    ChapterAsset asset;
    // One template object fills three of the five template fields; the two left null are the ones
    // the report must name.
    asset.BackgoundLobbyTemplate = Engine::ObjectTemplate::Read("a", Engine::Json::object(), Engine::EmptyAssetResolver{},
                                                                Engine::AssetComponentRegistry::Default());
    asset.BackgoundLevelTemplate = asset.BackgoundLobbyTemplate;
    asset.HexidentsPopulationTemplate = asset.BackgoundLobbyTemplate;
    EXPECT_EQ(asset.GetAssetInfo().Errors, (std::vector<std::string>{"ChapterTemplate equals null. ", "ChapterCellTemplate equals null. "}));
    EXPECT_FALSE(asset.IsValid());
    // The report was already read once above, so this also shows that validity follows the current
    // fields and not an earlier result.
    asset.ChapterTemplate = asset.ChapterCellTemplate = asset.BackgoundLobbyTemplate;
    EXPECT_TRUE(asset.IsValid());
    EXPECT_TRUE(asset.Info().Warnings.empty());
}

TEST(AssetBundleKeysTest, OnlyPlainShortKeysAreKeys) {
    for (const char* key : {"forest_island_30", "a.b-c_D9", "x"}) EXPECT_TRUE(AssetBundleKeys::IsValid(key)) << key;
    // A single dot is accepted above, but two in a row are refused even inside a name, as in
    // "a..b". Separators, spaces, control characters and non-ASCII letters are refused too.
    for (const char* key : {"", "..", "a..b", "../x", "a/b", "a\\b", "a b", "é", "a\n"}) EXPECT_FALSE(AssetBundleKeys::IsValid(key)) << key;
    EXPECT_TRUE(AssetBundleKeys::IsValid(std::string(64, 'a')));
    EXPECT_FALSE(AssetBundleKeys::IsValid(std::string(65, 'a')));
}

} // namespace
} // namespace Client::Runtime

namespace Client::Runtime {
namespace {

// The bundles the game ships load, and the first chapter's theme is complete.
TEST(ShippedChapterBundlesTest, TheShippedThemeIsCompleteAndTheSharedBundleLoads) {
    // Captured from the start, so that a failed load below can put its last log line into the
    // assertion message.
    Engine::ScopedLogCapture log;
    ChapterAsset::RegisterRecordType();
    ThemeComponents::Register(); // the shipped theme names the lobby's components
    const auto resources = Engine::DataFolders::DefaultResources();
    auto theme = Engine::AssetBundle::LoadFromFile(ShippedChapterBundles::LocalChapterAssetPath(resources));
    auto shared = Engine::AssetBundle::LoadFromFile(ShippedChapterBundles::SharedChapterAssetsPath(resources));
    ASSERT_TRUE(theme && shared) << (log->Entries().empty() ? "" : log->Entries().back().message);
    EXPECT_EQ(theme->Name(), ShippedChapterBundles::FirstChapterAssetName);
    const auto asset = FirstChapterAssetOf(*theme);
    ASSERT_TRUE(asset);
    EXPECT_TRUE(asset->IsValid());
    EXPECT_TRUE(asset->LobbyAmbientSoundEffect && asset->GameFieldSoundEffect);
    EXPECT_GT(asset->LobbyAmbientSoundEffect->Length(), 1.0f);
    // There is no fixture destructor here to do this, so the test unloads its bundles itself.
    Engine::AssetBundle::UnloadAllAssetBundles(true);
}

} // namespace
} // namespace Client::Runtime
