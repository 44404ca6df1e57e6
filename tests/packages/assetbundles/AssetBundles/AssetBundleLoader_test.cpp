/*
 * Drives the bundle download queue through the manager and checks its order, its sharing of
 * entries and its handling of failures. Tests request bundles by id while the queue holds URLs, so
 * Queue() turns each URL back into a bundle name before comparing. Holding the manifest of "a"
 * keeps the head of the queue in place, which lets the tests look at the entries waiting behind
 * it. The last two tests build their own manager with changed options and let the queue run on
 * past a failed entry.
 */
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/packages/assetbundles/AssetBundles/AssetBundlesTest.h"

namespace SolVendar::AssetBundles::Testing {
namespace {

using namespace std::chrono_literals;

// Four configured bundles; "a"'s manifest is held, so "a" stays the running download.
struct AssetBundleQueueTest : AssetBundlesTest {
    AssetBundleQueueTest() {
        // Off before the init call, which would otherwise queue the configured bundles; the tests
        // fill the queue themselves.
        manager->AutoDownload = false;
        for (const char* id : {"a", "b", "c", "d"}) Serve(id);
        files.NeverAnswer("/a.manifest");
        InitCall({"a", "b", "c", "d"});
    }
    std::vector<std::string> Queue() {
        std::vector<std::string> names;
        for (const auto& url : manager->Loader().QueuedUrls()) names.push_back(AssetBundleLoader::GetBundleNameFromUrl(url));
        return names;
    }
};

// Nothing asks for "a" here, so "b" can run to its end; the host then counts a single fetch for
// the two requests.
TEST_F(AssetBundleQueueTest, TwoRequestsShareOneEntryAndTask) {
    auto first = manager->DownloadBundle("b");
    auto second = manager->DownloadBundle("b");
    EXPECT_EQ(first, second);
    EXPECT_EQ(Queue(), (std::vector<std::string>{"b"}));
    EXPECT_TRUE(Run(second));
    EXPECT_EQ(files.Count("/b"), 1u);
}

TEST_F(AssetBundleQueueTest, ARaisedEntryMovesRightBehindTheRunningDownload) {
    for (const char* id : {"a", "b", "c", "d"}) manager->DownloadBundle(id).Forget();
    Frames(1);
    manager->SetBundleLoadHighPriority("d");
    EXPECT_EQ(Queue(), (std::vector<std::string>{"a", "d", "b", "c"}));
    // Neither call may change the order: "d" already waits second and "a" is running, yet both ids
    // end up in the priority set.
    manager->SetBundleLoadHighPriority("d");
    manager->SetBundleLoadHighPriority("a");
    EXPECT_EQ(Queue(), (std::vector<std::string>{"a", "d", "b", "c"})) << "the second and the running one stay";
    EXPECT_EQ(manager->PriorityBundleIds(), (std::set<std::string>{"a", "d"}));
}

TEST_F(AssetBundleQueueTest, DownloadAllKeepsTheRunningOneAndRequeuesInConfigurationOrder) {
    manager->DownloadBundle("a").Forget();
    auto waiting = manager->DownloadBundle("c");
    manager->DownloadBundle("b").Forget();
    EXPECT_EQ(Queue(), (std::vector<std::string>{"a", "c", "b"}));
    manager->AutoDownload = true;
    // With a delay of 0 the queue is rebuilt within the call, no frame needed: a, c, b becomes a,
    // b, c, d.
    manager->DownloadAllAssetBundles(0);
    EXPECT_EQ(Queue(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_EQ(manager->DownloadBundle("c"), waiting) << "the caller waits for the same entry";
}

// An entry whose id left the configuration would never be queued again.
TEST_F(AssetBundleQueueTest, ACallerOfADroppedIdGetsItsAnswer) {
    manager->DownloadBundle("a").Forget();
    auto dropped = manager->DownloadBundle("c");
    manager->AutoDownload = true;
    InitCall({"a", "b", "d"});
    ASSERT_TRUE(dropped.IsCompleted());
    // Asked of the loader by URL, because the manager reports an id outside its configuration as
    // failed and its answer would prove nothing.
    EXPECT_TRUE(manager->Loader().IsBundleFailed(Url("c")));
    EXPECT_EQ(Queue(), (std::vector<std::string>{"a", "b", "d"}));
}

TEST_F(AssetBundleQueueTest, APendingDelayRunsOnceAndCancellingStartsItNow) {
    manager->AutoDownload = true;
    manager->DownloadAllAssetBundles(60);
    EXPECT_TRUE(manager->IsDownloadAllDelayPending());
    // A second request while the first delay is pending; the queue below still lists each id once.
    manager->DownloadAllAssetBundles(60);
    Frames(2);
    EXPECT_TRUE(Queue().empty());
    manager->CancelDownloadAllAssetBundlesDelay();
    Frames(1);
    EXPECT_FALSE(manager->IsDownloadAllDelayPending());
    EXPECT_EQ(Queue(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(log->Contains("[SVDSDK][AssetBundles] Skip delay. Start download all asset bundles now"));
}

// A transfer that sends nothing fails at the low-speed limit; the queue goes on.
TEST_F(AssetBundlesTest, AHeldTransferFailsAndTheNextOneDownloads) {
    AssetBundleLoaderOptions options = Options(resources.path);
    options.limits.lowSpeedTime = 1s;
    // The options go in at construction, so the fixture's manager is replaced, and before the init
    // call that gives it its configuration.
    manager = std::make_unique<AssetBundleManager>(options);
    manager->AutoDownload = false;
    Serve("held");
    Serve("next");
    files.NeverAnswer("/held");
    InitCall({"held", "next"});
    auto held = manager->DownloadBundle("held");
    auto next = manager->DownloadBundle("next");
    // Waiting on "next" is enough: it is queued behind "held", so its end shows that the stalled
    // transfer gave up its place.
    EXPECT_TRUE(Run(next));
    EXPECT_TRUE(held.IsCompleted());
    EXPECT_TRUE(manager->IsBundleFailed("held"));
    EXPECT_TRUE(manager->IsBundleCached("next"));
    EXPECT_TRUE(log->Contains("result: ConnectionError"));
}

// An unexpected error ends its entry, logged and failed; the queue goes on with the next.
TEST_F(AssetBundlesTest, AnUnexpectedErrorFailsOnlyItsEntry) {
    AssetBundleLoaderOptions options = Options(resources.path);
    int calls = 0;
    options.web = [this, &calls]() -> std::shared_ptr<Engine::WebClient> {
        // Only call 0 throws; call 1 and later get the runtime's client, so "second" can download.
        if (calls++ == 0) throw std::runtime_error("no client yet");
        return runtime.LocalShared<Engine::WebClient>();
    };
    manager = std::make_unique<AssetBundleManager>(options);
    manager->AutoDownload = false;
    Serve("first");
    Serve("second");
    InitCall({"first", "second"});
    auto first = manager->DownloadBundle("first");
    auto second = manager->DownloadBundle("second");
    EXPECT_TRUE(Run(second));
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(manager->IsBundleFailed("first"));
    EXPECT_TRUE(manager->IsBundleCached("second"));
    EXPECT_TRUE(log->Contains("Unexpected error while loading asset bundle"));
}

} // namespace
} // namespace SolVendar::AssetBundles::Testing
