/*
 * Runs the whole download chain, from the queued downloader down to the fake server, and checks
 * order, sharing, caching, unloading and failures. A model asked of the queue waits its turn in
 * the lane of its host; then the manifest is taken from its cache file or the server, the bundle's
 * name and hash come from it, and the bundle follows. A file already in the runtime cache is
 * handed out again as the same object until an unload finds no creative using it. Many tests
 * compare server request counts with log lines, because the result alone doesn't show where a file
 * came from.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/AssetBundleManifest.h"
#include "engine/Assets/BundleFile.h"
#include "engine/Core/Errors.h"
#include "engine/Json/Json.h"
#include "engine/Scenes/GameObject.h"
#include "packages/liveops/Downloading/AssetBundleLiveOpsFile.h"
#include "packages/liveops/Downloading/CachedLiveOpsFile.h"
#include "packages/liveops/Downloading/CompositeLiveOpsFilesInUse.h"
#include "packages/liveops/Popup/LiveOpsPopupComponent.h"
#include "tests/packages/liveops/Downloading/DownloadingTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Fakes::Answer;
using namespace std::chrono_literals;

using FileTask = Engine::Task<std::shared_ptr<ILiveOpsFile>>;

// Followed by the bundle's address, even when it was the manifest that failed.
const char* const FailedLine = "[SVDLiveOps][DownloadFileModel] Failed to download DownloadFileModel ";

struct DownloadChainTest : DownloadingTest {
    // Frames until every task completed (bounded in real time).
    template <typename T>
    void RunAll(const std::vector<Engine::Task<T>>& tasks) {
        const auto end = std::chrono::steady_clock::now() + 15s;
        const auto done = [&] {
            for (const auto& task : tasks)
                if (!task.IsCompleted()) return false;
            return true;
        };
        while (!done() && std::chrono::steady_clock::now() < end) Frames(1);
        // A fatal gtest assertion returns from this helper alone, so the calling test carries on
        // after a failure here.
        ASSERT_TRUE(done()) << "a download never completed";
    }
    // A manifest bundle listing `entries`, served at `path`.
    void ServeManifest(const std::string& path, const std::vector<Engine::AssetBundleManifest::Entry>& entries) const {
        Engine::BundleFile file;
        file.name = "crafted.manifest";
        const std::string record = Engine::AssetBundleManifest::ToRecordJson(entries);
        // The manifest is stored as a record asset named AssetBundleManifest that holds the
        // entries as JSON. Bad names pass through unchanged, which the tests of refused names rely
        // on.
        file.entries.push_back({Engine::BundleAssetKind::Record, "AssetBundleManifest", {record.begin(), record.end()}});
        const auto bytes = file.Serialize();
        server.Put(path, std::string(bytes.begin(), bytes.end()));
    }

    // Built after the base fixture, whose logger, web client and held files it takes.
    Chain chain = MakeChain();
};

TEST_F(DownloadChainTest, RequestsFinishInTheOrderTheyArrivedWhateverTheNetworkSpeed) {
    Serve("/a/offer", "creative_offer");
    Serve("/b/wheel", "creative_wheel");
    Serve("/c/chest", "creative_chest");
    // The first file is slow at its manifest (300 ms) and the second at its bundle (150 ms), so
    // without the queue /c/chest would be done first.
    server.Http().Script("GET", "/a/offer.manifest", Answer::Reply(200, Bytes("/a/offer.manifest"), "application/octet-stream").After(300ms));
    server.Http().Script("GET", "/b/wheel", Answer::Reply(200, Bytes("/b/wheel"), "application/octet-stream").After(150ms));
    std::vector<std::string> finished;
    std::vector<FileTask> tasks;
    for (const char* at : {"/a/offer", "/b/wheel", "/c/chest"}) {
        tasks.push_back(chain.queued->DownloadFileAsync(Model(at)));
        // The lambda copies at, which changes with the loop, while finished is shared by reference
        // and must outlive the callbacks.
        tasks.back().OnCompleted([&finished, at] { finished.emplace_back(at); });
    }
    RunAll(tasks);
    EXPECT_EQ(finished, (std::vector<std::string>{"/a/offer", "/b/wheel", "/c/chest"}));
    std::vector<std::string> order;
    for (const auto& request : server.Http().Requests()) order.push_back(request.path);
    // Strict pairs of manifest and bundle show that no file of this host starts before the
    // previous one has ended.
    EXPECT_EQ(order, (std::vector<std::string>{"/a/offer.manifest", "/a/offer", "/b/wheel.manifest", "/b/wheel", "/c/chest.manifest",
                                                "/c/chest"}));
    for (const auto& task : tasks) EXPECT_NE(task.Result(), nullptr);
    EXPECT_EQ(chain.queued->QueueLength(), 0u);
}

TEST_F(DownloadChainTest, TheSameModelAskedTwiceWhileWaitingFinishesBothTurns) {
    Serve("/a/offer", "creative_offer");
    Serve("/c/wheel", "creative_wheel");
    // Holding back the first manifest keeps both requests for b waiting at the same time.
    server.Http().Script("GET", "/a/offer.manifest", Answer::Reply(200, Bytes("/a/offer.manifest"), "application/octet-stream").After(200ms));
    const DownloadFileModel b = Model("/bundles/creative_wheel");
    // The file after the repeated pair shows that equal models don't block the turn behind them.
    std::vector<FileTask> tasks = {chain.queued->DownloadFileAsync(Model("/a/offer")), chain.queued->DownloadFileAsync(b),
                                   chain.queued->DownloadFileAsync(b), chain.queued->DownloadFileAsync(Model("/c/wheel"))};
    RunAll(tasks);
    for (const auto& task : tasks) EXPECT_NE(task.Result(), nullptr);
    // The second turn of b finds the first one's file.
    EXPECT_EQ(tasks[1].Result(), tasks[2].Result());
    EXPECT_EQ(server.Count("/bundles/creative_wheel"), 1u);
    EXPECT_TRUE(logger->Has("[SVDLiveOps][Files] Load cache (" + b.AssetBundle.AssetBundleUrl + ")"));
    EXPECT_EQ(chain.queued->QueueLength(), 0u);
}

TEST_F(DownloadChainTest, CreativesOfOneBundleShareOneFileUntilTheLastReleasesIt) {
    const DownloadFileModel model = Model("/bundles/creative_offer");
    const std::string address = model.AssetBundle.AssetBundleUrl;
    const auto first = Run(chain.queued->DownloadFileAsync(model));
    const auto second = Run(chain.queued->DownloadFileAsync(model));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(server.Count("/bundles/creative_offer.manifest"), 1u);
    EXPECT_EQ(server.Count("/bundles/creative_offer"), 1u);
    EXPECT_EQ(Count(logger->lines, "[SVDLiveOps][Files] Not found cache (" + address + ")"), 1);
    EXPECT_EQ(Count(logger->lines, "[SVDLiveOps][Files] Create cache (" + address + ")"), 1);
    EXPECT_EQ(Count(logger->lines, "[SVDLiveOps][Files] Load cache (" + address + ")"), 1);

    held->held = {first.get()};
    auto another = std::make_shared<HeldFiles>();
    another->held = {first.get()};
    auto inUse = std::make_shared<CompositeLiveOpsFilesInUse>(std::vector<std::shared_ptr<ILiveOpsFilesInUse>>{held, another});
    // The two creatives live in two containers here; the chain asks the held files.
    const auto popup = Run(first->LoadAsync("OfferPopup"));
    ASSERT_TRUE(popup);
    EXPECT_TRUE(inUse->IsFileUsed(*first));

    // The first creative closes: the other container still holds one with this file.
    another->held.clear();
    // Unload takes effect only if no creative holds the file at that moment, so a holder is
    // cleared before the call; here held still has the file, and nothing is unloaded.
    first->Unload();
    EXPECT_TRUE(first->Loaded());
    EXPECT_EQ(chain.composite->RuntimeCache().Cache().size(), 1u);
    EXPECT_TRUE(inUse->IsFileUsed(*first));

    // The second closes: the file leaves the cache and unloads.
    held->held.clear();
    EXPECT_FALSE(inUse->IsFileUsed(*first));
    // first and second are the same object, so either pointer may make the last call.
    second->Unload();
    EXPECT_FALSE(first->Loaded());
    EXPECT_TRUE(chain.composite->RuntimeCache().Cache().empty());
    EXPECT_TRUE(logger->Has("[SVDLiveOps][Files] Remove cache (" + address + ")"));
    EXPECT_FALSE(Engine::AssetBundle::FindLoaded("creative_offer"));

    // A later request downloads again; the bundle cache answers without the network.
    const auto again = Run(chain.queued->DownloadFileAsync(model));
    ASSERT_NE(again, nullptr);
    // first is still alive here, so its address can't be reused and the comparison proves a new
    // object.
    EXPECT_NE(again, first);
    EXPECT_EQ(server.Count("/bundles/creative_offer"), 1u);
}

// A file taken out of the runtime cache by hand must still free its bundle on Unload, without a
// second removal being reported.
TEST_F(DownloadChainTest, AFileTheCacheNoLongerHoldsStillUnloads) {
    const auto file = Run(chain.queued->DownloadFileAsync(Model("/bundles/creative_offer")));
    ASSERT_NE(file, nullptr);
    Run(file->LoadAsync("OfferPopup"));
    chain.composite->RuntimeCache().RemoveCache(*file);
    // Cleared after the direct removal, so the last check sees only what Unload writes.
    logger->lines.clear();
    file->Unload();
    EXPECT_FALSE(file->Loaded());
    EXPECT_FALSE(logger->Has("Remove cache"));
}

TEST_F(DownloadChainTest, ASecondRunReadsTheManifestFromItsCacheFile) {
    const DownloadFileModel model = Model("/bundles/creative_offer");
    ASSERT_NE(Run(chain.queued->DownloadFileAsync(model)), nullptr);
    EXPECT_TRUE(logger->Has("[SVDLiveOps][AssetBundles] Manifest cached " + model.AssetBundle.AssetBundleManifestUrl));

    // The manifests are saved as one object keyed by manifest address, with the bundle's name and
    // its hash as text.
    const Engine::Json saved = Engine::Json::parse(std::ifstream(ManifestsFile()));
    ASSERT_EQ(saved.at("cached_manifests").size(), 1u);
    const Engine::Json& entry = saved.at("cached_manifests").at(model.AssetBundle.AssetBundleManifestUrl);
    EXPECT_EQ(entry.at("asset_bundle_name"), "creative_offer");
    EXPECT_EQ(entry.at("asset_bundle_hash"), Engine::Hash128::Of(Bytes("/bundles/creative_offer")).ToString());

    // The next run, with its bundle cache gone: only the bundle is requested.
    std::filesystem::remove_all(BundleCache().Folder());
    // The new chain has an empty runtime cache but shares the manifests file on disk; with the
    // bundle folder gone as well, the bundle must come from the server a second time.
    Chain next = MakeChain();
    logger->lines.clear();
    ASSERT_NE(Run(next.queued->DownloadFileAsync(model)), nullptr);
    EXPECT_TRUE(logger->Has("[SVDLiveOps][AssetBundles] Manifest loaded from cache " + model.AssetBundle.AssetBundleManifestUrl));
    EXPECT_EQ(server.Count("/bundles/creative_offer.manifest"), 1u);
    EXPECT_EQ(server.Count("/bundles/creative_offer"), 2u);
}

TEST_F(DownloadChainTest, LoadsDuringOneLoadShareItAndTheBundleLoadsOnce) {
    const auto file = Run(chain.queued->DownloadFileAsync(Model("/bundles/creative_offer")));
    ASSERT_NE(file, nullptr);
    auto first = file->LoadAsync("OfferPopup");
    auto second = file->LoadAsync("OfferPopup");
    // Still pending here, so the second call did arrive during the first load.
    EXPECT_FALSE(first.IsCompleted());
    const auto one = Run(first);
    const auto two = Run(second);
    ASSERT_TRUE(one);
    EXPECT_EQ(one.Get(), two.Get());
    EXPECT_EQ(one->GetGameObject().Name(), "OfferPopup");
    // After the load too, whatever the name.
    EXPECT_EQ(Run(file->LoadAsync("WheelPopup")).Get(), one.Get());
    int loaded = 0;
    // Each comparison adds 0 or 1; a second load of the bundle would give 2.
    for (const auto& bundle : Engine::AssetBundle::GetAllLoadedAssetBundles()) loaded += bundle->Name() == "creative_offer";
    EXPECT_EQ(loaded, 1);
    file->Unload();
    Frames(1);
    EXPECT_FALSE(one);
}

TEST_F(DownloadChainTest, ABundleFileSharesItsLoadAndWarnsOfASecondOne) {
    // Goes past the queue and the runtime cache to build a bare bundle file, so the sharing seen
    // here is the file's own.
    auto request = Run(chain.bundles->LoadAssetBundleAsyncInternal(Url("/bundles/creative_offer"), false, {}, ""));
    ASSERT_NE(request, nullptr);
    AssetBundleLiveOpsFile file(request);
    auto first = file.LoadAsync("OfferPopup");
    auto second = file.LoadAsync("OfferPopup");
    // These warnings go to the engine log, not to the logger the downloaders write to.
    EXPECT_TRUE(log->Contains("Try load loaded AssetBundle OfferPopup"));
    ASSERT_TRUE(Run(first));
    EXPECT_EQ(Run(second).Get(), Run(first).Get());
    file.Unload();
    file.Unload();
    EXPECT_TRUE(log->Contains("Try to unload unloaded AssetBundle"));
}

TEST_F(DownloadChainTest, ATemplateWithoutItsPopupOrANameWithoutATemplateIsAFailedLoad) {
    auto request = Run(chain.bundles->LoadAssetBundleAsyncInternal(Url("/bundles/creative_offer"), false, {}, ""));
    ASSERT_NE(request, nullptr);
    {
        // There are two kinds of failure: an object that lacks the popup gives an empty result,
        // while a name the bundle doesn't have faults the task.
        AssetBundleLiveOpsFile file(request);
        EXPECT_FALSE(Run(file.LoadAsync("OfferBadge")));
        file.Unload();
    }
    AssetBundleLiveOpsFile file(request);
    auto missing = file.LoadAsync("NoSuchPopup");
    Frames(3);
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), Engine::InvalidCastError);
}

// A manifest's name names a cache entry: only a plain file name is used; the request then
// gives no file, without asking for the bundle.
TEST_F(DownloadChainTest, AManifestNameThatCouldLeaveTheCacheGivesNoFile) {
    // The hash is the right one, so the name alone is the reason for the refusal.
    const Engine::Hash128 hash = Engine::Hash128::Of(Bytes("/bundles/creative_offer"));
    for (const std::string name : {"../x", "..", "a/b", "offer 1"}) {
        SCOPED_TRACE(name);
        // Length and first character keep the addresses apart: /bad4., /bad2., /bad3a and /bad7o.
        const std::string at = "/bad" + std::to_string(name.size()) + name[0];
        // A valid bundle waits at the address, so a count of zero means the name was refused
        // before any request for it.
        server.Put(at, Bytes("/bundles/creative_offer"));
        ServeManifest(at + ".manifest", {{name, hash}});
        logger->errors.clear();
        EXPECT_EQ(Run(chain.queued->DownloadFileAsync(Model(at))), nullptr);
        EXPECT_EQ(server.Count(at), 0u);
        EXPECT_EQ(Count(logger->errors, FailedLine + Url(at)), 1);
    }
    // From the AssetBundleCache folder, ../x would land here.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "x"));
}

// A name with a NUL or a line break once cut the line there; the line shows it escaped, then
// the rest of the line.
TEST_F(DownloadChainTest, ARefusedManifestNameIsLoggedEscapedAndWhole) {
    const Engine::Hash128 hash = Engine::Hash128::Of(Bytes("/bundles/creative_offer"));
    // The length is given because a plain literal would end at the NUL: offer, NUL, x, line break,
    // [Error], space and forged are 5+1+1+1+7+1+6 = 22 characters.
    const std::string name("offer\0x\n[Error] forged", 22);
    ServeManifest("/nul.manifest", {{name, hash}});
    EXPECT_EQ(Run(chain.queued->DownloadFileAsync(Model("/nul"))), nullptr);
    ASSERT_FALSE(logger->errors.empty());
    // Just the first entry is compared, as the failure line for the whole file is logged as an
    // error too.
    EXPECT_EQ(logger->errors[0], "[SVDLiveOps][AssetBundles] Refused the bundle name \"offer\\0x\\n[Error] forged\" or its hash of the manifest " +
                                     Url("/nul.manifest"));
}

TEST_F(DownloadChainTest, AFailedRequestLetsTheNextQueuedOneProceed) {
    struct Case {
        const char* name;
        std::function<void(const std::string& at)> serve;
        // True when the content is unusable and the task faults; a file that can't be fetched
        // gives null and one error line instead.
        bool faults;
    };
    const std::vector<Case> cases = {
        {"a manifest without names", [this](const std::string& at) { ServeManifest(at + ".manifest", {}); }, true},
        {"a manifest file without a manifest", [this](const std::string& at) { server.Put(at + ".manifest", Bytes("/bundles/creative_wheel")); }, true},
        {"a manifest gone for good", [this](const std::string& at) { server.Http().Default("GET", at + ".manifest", Answer::Reply(404, "")); }, false},
        {"a bundle gone for good", [this](const std::string& at) {
             server.Put(at + ".manifest", Bytes("/bundles/creative_offer.manifest"));
             server.Http().Default("GET", at, Answer::Reply(404, ""));
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded bundles, the runtime cache and saved manifests are dropped between cases. Bundles
        // cached on disk stay, so creative_wheel can come from there after the first case.
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Chain fresh = MakeChain();
        std::filesystem::remove(ManifestsFile());
        // Addresses follow the position in cases, and the checks after the loop name /failing2 and
        // /failing3; a case put in front would shift them.
        const std::string at = "/failing" + std::to_string(&c - cases.data());
        c.serve(at);
        logger->errors.clear();
        std::vector<FileTask> tasks = {fresh.queued->DownloadFileAsync(Model(at)),
                                       fresh.queued->DownloadFileAsync(Model("/bundles/creative_wheel"))};
        RunAll(tasks);
        if (c.faults) {
            EXPECT_TRUE(tasks[0].IsFaulted());
            tasks[0].Exception();
        } else {
            EXPECT_EQ(tasks[0].Result(), nullptr);
            EXPECT_EQ(Count(logger->errors, FailedLine + Url(at)), 1);
        }
        EXPECT_NE(tasks[1].Result(), nullptr);
        EXPECT_EQ(fresh.queued->QueueLength(), 0u);
    }
    // Twenty attempts at each of the two gone files.
    EXPECT_EQ(server.Count("/failing2.manifest"), 20u);
    EXPECT_EQ(server.Count("/failing3"), 20u);
}

// A second file host whose manifest never answers; it outlives the runtime's web client.
struct DeadFileHost {
    DeadFileHost() {
        dead.Default("GET", "/gone/offer.manifest", Answer::NeverReply());
        dead.Start();
    }
    Fakes::FakeServer dead;
};

// Bases are destroyed in reverse order, so the host must stay first in this list for its server to
// go last.
struct DeadHostTest : DeadFileHost, DownloadChainTest {
    DownloadFileModel Gone() const {
        DownloadFileModel model;
        model.AssetBundle.AssetBundleUrl = dead.Url("/gone/offer");
        model.AssetBundle.AssetBundleManifestUrl = dead.Url("/gone/offer.manifest");
        return model;
    }
    // One attempt that ends at a short time-out, so that the test can wait for its end.
    Chain deadChain = MakeChain({1, 500ms, 2s});
};

// The dead host's file is being tried while a healthy host's file, asked for after it, is
// fetched within a few frames; once the dead file's attempts end, it gives no file.
TEST_F(DeadHostTest, AHostThatNeverAnswersHoldsUpOnlyItsOwnFiles) {
    FileTask gone = deadChain.queued->DownloadFileAsync(Gone());
    // Waits until the dead host has the request; asking for the healthy file sooner wouldn't prove
    // that it overtakes one in progress.
    for (int i = 0; i < 100 && dead.Count("/gone/offer.manifest") == 0; ++i) Frames(1);
    ASSERT_EQ(dead.Count("/gone/offer.manifest"), 1u) << "the manifest request is held by the dead host";
    FileTask healthy = deadChain.queued->DownloadFileAsync(Model("/bundles/creative_wheel"));
    // The length counts files in progress as well as those waiting.
    EXPECT_EQ(deadChain.queued->QueueLength(), 2u);
    int frames = 0;
    for (; frames < 100 && !healthy.IsCompleted(); ++frames) Frames(1);
    ASSERT_TRUE(healthy.IsCompleted()) << "the healthy file waited for the dead host";
    EXPECT_NE(healthy.Result(), nullptr);
    // The dead file must still be pending, or the healthy one could simply have followed it.
    EXPECT_FALSE(gone.IsCompleted());
    EXPECT_EQ(deadChain.queued->QueueLength(), 1u);

    RunAll(std::vector<FileTask>{gone});
    EXPECT_EQ(gone.Result(), nullptr);
    EXPECT_EQ(dead.Count("/gone/offer.manifest"), 1u);
    EXPECT_EQ(deadChain.queued->QueueLength(), 0u);
}

// Files of one host still go one at a time, in the order asked.
TEST_F(DeadHostTest, ASecondFileOfTheDeadHostWaitsForTheFirst) {
    Chain quick = MakeChain({1, 500ms, 500ms});
    FileTask first = quick.queued->DownloadFileAsync(Gone());
    FileTask second = quick.queued->DownloadFileAsync(Gone());
    for (int i = 0; i < 100 && dead.Count("/gone/offer.manifest") == 0; ++i) Frames(1);
    // Twenty further frames give a second request the chance to show up if the lane let it
    // through.
    Frames(20);
    EXPECT_EQ(dead.Count("/gone/offer.manifest"), 1u) << "the second waits in its lane";
    RunAll(std::vector<FileTask>{first, second});
    // The failed first file left nothing to share, so the second makes its own attempt.
    EXPECT_EQ(dead.Count("/gone/offer.manifest"), 2u);
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_EQ(second.Result(), nullptr);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
