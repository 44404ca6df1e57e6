/*
 * Exercises the asset bundle downloader against a local fake file server, checking which requests
 * reach the server, which failure codes are logged and whether a bundle comes back. Each test
 * builds a downloader, drives its task to the end with Run, and then reads the server's request
 * counts and the shared logger. The bundle cache folder is common to the test and the downloader,
 * so a test can fill it before a download or read it back afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/Hash128.h"
#include "tests/packages/liveops/Downloading/DownloadingTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Fakes::Answer;
using namespace std::chrono_literals;

const char* const FailureLine = "[SVDLiveOps][AssetBundles] WebRequest failed with error code: ";

// Member order matters: bytes is read from the server at path, and hash is computed from bytes.
struct AssetBundleDownloaderTest : DownloadingTest {
    const std::string path = "/bundles/creative_offer";
    const std::string bytes = Bytes(path);
    const Engine::Hash128 hash = Engine::Hash128::Of(bytes);
};

// Every failed attempt is logged with its code and followed, 500 ms later, by a fresh
// request; the request ends with the first success, or with none after the last attempt.
TEST_F(AssetBundleDownloaderTest, RetriesEachFailureAfterItsWaitUpToTheAttemptLimit) {
    struct Case {
        const char* name;
        std::vector<Answer> failures; // then the file, unless `forever`
        bool forever;
        // The success counts too, so three failures and then the file make four requests.
        int requests;
        // The codes expected after FailureLine, in order; the cut answer is logged as 0.
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"three 404s, then the file", {Answer::Reply(404, ""), Answer::Reply(404, ""), Answer::Reply(404, "")}, false, 4,
         {"404", "404", "404"}},
        {"a server error and a cut answer", {Answer::Reply(500, ""), Answer::DropMidReply("HEX", 100)}, false, 3, {"500", "0"}},
        {"404 for ever", {}, true, 20, std::vector<std::string>(20, "404")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Http().ClearRequests();
        logger->lines.clear();
        // The case index makes the address unique (/flaky0, /flaky1, /gone2), so the scripted
        // answers and counts of one case can't reach another.
        const std::string at = "/" + std::string(c.forever ? "gone" : "flaky") + std::to_string(&c - cases.data());
        server.Put(at, bytes);
        if (c.forever) server.Http().Default("GET", at, Answer::Reply(404, ""));
        if (!c.failures.empty()) server.Http().Script("GET", at, c.failures);
        const auto began = Now();
        const auto request = Run(Downloader()->LoadAssetBundleAsyncInternal(Url(at), false, {}, ""));
        const auto waited = Now() - began;
        EXPECT_EQ(server.Count(at), static_cast<std::size_t>(c.requests));
        std::vector<std::string> codes;
        for (const auto& line : logger->lines)
            if (line.rfind(FailureLine, 0) == 0) codes.push_back(line.substr(std::string(FailureLine).size()));
        EXPECT_EQ(codes, c.lines);
        const auto failures = static_cast<int>(c.lines.size());
        // The last of twenty failures has no wait after it, so 404 for ever waits 19 times: at
        // least 9.5 s, and under 14.5 s with 250 ms allowed for each of the 20 requests.
        const int waits = c.forever ? failures - 1 : failures;
        EXPECT_GE(waited, waits * 500ms);
        EXPECT_LT(waited, waits * 500ms + c.requests * 250ms); // each answer takes a few frames
        if (c.forever) {
            EXPECT_EQ(request, nullptr);
        } else {
            ASSERT_NE(request, nullptr);
            EXPECT_EQ(request->Result(), Engine::WebResult::Success);
            const auto bundle = request->GetAssetBundle();
            ASSERT_TRUE(bundle);
            EXPECT_EQ(bundle->Name(), "creative_offer");
            // Unloaded here because the next case may load the same bundle again.
            bundle->Unload(true);
        }
    }
}

TEST_F(AssetBundleDownloaderTest, ABundleCachedUnderItsNameAndHashNeedsNoRequest) {
    // Filling the folder that the downloader also uses makes the hit independent of any earlier
    // download.
    ASSERT_TRUE(BundleCache().Store("creative_offer", hash, std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
    const auto request = Run(Downloader()->LoadAssetBundleAsyncInternal(Url(path), true, hash, "creative_offer"));
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(request->FromCache());
    EXPECT_EQ(server.Count(path), 0u);
    EXPECT_TRUE(request->GetAssetBundle());
}

TEST_F(AssetBundleDownloaderTest, ADownloadIsCachedOnlyWhenItMatchesItsHash) {
    // A damaged body is a failed attempt and is never stored; the next attempt's good one is.
    server.Http().Script("GET", path, Answer::Reply(200, bytes.substr(0, bytes.size() - 1) + "x", "application/octet-stream"));
    // The scripted body keeps status 200 and its full length and differs in its last byte, so
    // neither the status nor the size gives it away.
    const auto request = Run(Downloader()->LoadAssetBundleAsyncInternal(Url(path), true, hash, "creative_offer"));
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->FromCache());
    EXPECT_EQ(server.Count(path), 2u);
    // HTTP itself succeeded, so the failed attempt is logged with 200.
    EXPECT_EQ(Count(logger->lines, std::string(FailureLine) + "200"), 1);
    const auto cached = BundleCache().Load("creative_offer", hash);
    ASSERT_TRUE(cached);
    EXPECT_EQ(std::string(cached->begin(), cached->end()), bytes);

    // A second request of the same name and hash is served from the cache.
    const auto again = Run(Downloader()->LoadAssetBundleAsyncInternal(Url(path), true, hash, "creative_offer"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->FromCache());
    EXPECT_EQ(server.Count(path), 2u);
}

TEST_F(AssetBundleDownloaderTest, EachAttemptHasTheTimeOut) {
    server.NeverAnswer("/held");
    AssetBundleDownloader::Settings settings;
    settings.maxAttempts = 2;
    // Runs out once per attempt: two held requests give two lines with code 0, since no status
    // arrived.
    settings.timeout = 200ms;
    const auto request = Run(Downloader(settings)->LoadAssetBundleAsyncInternal(Url("/held"), false, {}, ""));
    EXPECT_EQ(request, nullptr);
    EXPECT_EQ(server.Count("/held"), 2u);
    EXPECT_EQ(Count(logger->lines, std::string(FailureLine) + "0"), 2);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
