/*
 * Drives the downloader from end to end against the loopback file server, from a first fetch
 * through shared and failed downloads to built-in resources and textures. A test starts tasks,
 * then Run steps frames until the given task completes and hands back its result; an empty path or
 * null image means failure. Tasks that should overlap must therefore all be started before the
 * first Run. The server's request counts, the log and the content of the cache folder show how a
 * result came about, which the result alone would not.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Crypto/Crypto.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Texture.h"
#include "tests/packages/platform/Downloader/DownloaderTest.h"

namespace SolVendar::Testing {
namespace {

namespace fs = std::filesystem;
using Path = std::optional<std::string>;

// Files larger than `bytes` cannot be written while it lives (a full disk, as far as a write
// can tell); the signal the limit raises is ignored, so the write fails with EFBIG.
struct ScopedFileSizeLimit {
    // The signal is ignored before the limit drops, because its default action ends the process.
    // Only the soft limit changes; the hard limit stays as saved, so the destructor can raise the
    // soft one again without special rights.
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The reverse order of the constructor: the limit goes back up first, so no write can meet the
    // low limit with the previous signal handling in place.
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }
    // Limit and signal handling belong to the whole process, not to one thread, so an instance
    // should live no longer than the write it is meant to break.
    rlimit saved{};
    void (*previous)(int) = nullptr;
};

// Callers check only the size of the decoded image. They use 3 by 2 and 4 by 4, which cannot be
// mistaken for the 2 by 2 texture that an undecodable file gives.
std::string Png(int width, int height) {
    Engine::Texture2D texture(width, height);
    texture.Apply();
    const std::vector<std::uint8_t> bytes = texture.EncodeToPNG();
    return {bytes.begin(), bytes.end()};
}

TEST_F(DownloaderTest, AnUncachedUrlIsFetchedOnceAndThenServedFromTheCache) {
    files.Put("/levels/pack.json", R"({"levels":[1,2]})");
    const std::string url = files.Url("/levels/pack.json");
    EXPECT_FALSE(downloader->FileAlreadyDownloaded(url));

    auto first = downloader->DownloadFile(url);
    // No frame runs between the two calls, so the second one meets a download still in progress.
    auto second = downloader->DownloadFile(url); // joins the first
    const Path path = Run(std::move(first));
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, CachePath(url));
    EXPECT_EQ(ReadAll(*path), R"({"levels":[1,2]})");
    EXPECT_EQ(Run(std::move(second)), path);
    EXPECT_TRUE(downloader->FileAlreadyDownloaded(url));

    auto cached = downloader->DownloadFile(url);
    EXPECT_TRUE(cached.IsCompleted()); // at once, without a request
    EXPECT_EQ(cached.Result(), path);
    // Three calls, one request: the second shared the transfer and the third was answered from
    // disk.
    EXPECT_EQ(files.Count("/levels/pack.json"), 1u);
}

TEST_F(DownloaderTest, AtMostThreeRequestsRunAndTheFourthStartsWhenOneEnds) {
    files.Put("/a", "a");
    files.Put("/d", "d");
    // The delay keeps the first slot taken while the checks below look at the full state. The next
    // two paths never answer and hold their slots, so the fourth download can only get the slot of
    // this one.
    files.Http().Script("GET", "/a", Fakes::Answer::Reply(200, "a", "text/plain").After(400ms));
    files.NeverAnswer("/b");
    files.NeverAnswer("/c");
    EXPECT_EQ(downloader->MaxConcurrentDownloads(), 3);

    auto a = downloader->DownloadFile(files.Url("/a"));
    auto b = downloader->DownloadFile(files.Url("/b"));
    auto c = downloader->DownloadFile(files.Url("/c"));
    auto d = downloader->DownloadFile(files.Url("/d"));
    // Waits until the server has seen three requests, not merely until three tasks exist; only
    // then does a zero count for the fourth path mean that it was held back.
    ASSERT_TRUE(Until([&] { return files.Http().Requests().size() == 3; }));
    EXPECT_EQ(downloader->ActiveDownloadCount(), 3u);
    EXPECT_EQ(files.Count("/d"), 0u);
    EXPECT_FALSE(a.IsCompleted());

    EXPECT_TRUE(Run(std::move(a)).has_value());
    EXPECT_TRUE(Run(std::move(d)).has_value());
    EXPECT_EQ(files.Count("/d"), 1u);
    // These two stay pending to the end of the test; the fixture's destructor closes the
    // downloader and runs its last frames.
    EXPECT_FALSE(b.IsCompleted());
    EXPECT_FALSE(c.IsCompleted());
}

TEST_F(DownloaderTest, AFailedDownloadGivesNoneLeavesNoEntryAndIsTriedAgain) {
    const std::string url = files.Url("/missing.json");
    // Nothing was put at this path, so the server has no file to give. The joined call shares the
    // failure instead of sending a second request.
    auto first = downloader->DownloadFile(url);
    auto joined = downloader->DownloadFile(url);
    EXPECT_EQ(Run(std::move(first)), std::nullopt);
    EXPECT_EQ(Run(std::move(joined)), std::nullopt);
    EXPECT_EQ(files.Count("/missing.json"), 1u);
    EXPECT_FALSE(fs::exists(CachePath(url)));

    files.Put("/missing.json", "{}");
    // The second request proves that the failure was not remembered for this URL.
    EXPECT_TRUE(Run(downloader->DownloadFile(url)).has_value());
    EXPECT_EQ(files.Count("/missing.json"), 2u);
}

TEST_F(DownloaderTest, ProgressIsReportedWhileABodyTrickles) {
    files.Put("/slow.bin", std::string(4000, 'x'));
    // At 500 bytes a piece the 4000-byte body takes eight pieces. The test asks for only three
    // reports, so it does not depend on how pieces and frames line up.
    files.Trickle("/slow.bin", 500, 30ms);
    std::vector<float> seen;
    const Path path = Run(downloader->DownloadFile(files.Url("/slow.bin"), [&](float share) { seen.push_back(share); }));
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(ReadAll(*path).size(), 4000u);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.back(), 1.0f);
    // Equal neighbours pass, a step backwards does not. The next check is still needed, since a
    // run of 0, 1, 1 would be sorted and end at 1 without showing any partial progress.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float share) { return share > 0.0f && share < 1.0f; }));
}

// A stalled transfer ends at the low-speed limit and gives its slot to the next download.
TEST_F(DownloaderTest, ARequestThatNeverAnswersFailsAfterTheTimeOutAndFreesItsSlot) {
    FileDownloaderOptions options;
    // Must stay well below the ten real seconds that Run waits by default, or the test would give
    // up before the downloader does.
    options.limits.lowSpeedTime = 1s;
    SetDownloader(options);
    // With a single slot the second download cannot start until the first has ended, so its
    // success shows that the slot was given back.
    downloader->SetMaxConcurrentDownloads(1);
    files.NeverAnswer("/held.json");
    files.Put("/next.json", "{}");

    auto held = downloader->DownloadFile(files.Url("/held.json"));
    auto next = downloader->DownloadFile(files.Url("/next.json"));
    EXPECT_EQ(Run(std::move(held)), std::nullopt);
    EXPECT_TRUE(Run(std::move(next)).has_value());
    EXPECT_FALSE(fs::exists(CachePath(files.Url("/held.json"))));
}

TEST_F(DownloaderTest, AGzipUrlIsStoredUnpackedUnderItsOwnName) {
    files.Put("/pack.jsonl.gz", Engine::Crypto::Compress("line 1\nline 2\n", Engine::Crypto::Compression::Gzip));
    const std::string url = files.Url("/pack.jsonl.gz");
    const Path path = Run(downloader->DownloadFile(url));
    ASSERT_TRUE(path.has_value());
    // The name keeps ".gz" although the stored content is plain text, so a reader of the cache
    // must not unpack by extension.
    EXPECT_EQ(fs::path(*path).extension(), ".gz");
    EXPECT_EQ(ReadAll(*path), "line 1\nline 2\n");
}

struct StoreFailure {
    const char* name;
    std::string path;
    std::string body;
};

// Nothing is left at the cache path (nor a temporary file beside it), so the next call
// downloads again instead of serving a partial file for good.
TEST_F(DownloaderTest, AFailedUnpackOrWriteLeavesNoFile) {
    FileDownloaderOptions options;
    // The cap counts unpacked bytes: 5000 repeated letters shrink to far less than 1000 when
    // packed, yet exceed the cap when unpacked.
    options.maxUnpackedBytes = 1000;
    SetDownloader(options);
    const std::vector<StoreFailure> cases = {
        {"gzip over the cap", "/big.gz", Engine::Crypto::Compress(std::string(5000, 'z'), Engine::Crypto::Compression::Gzip)},
        {"not gzip", "/broken.gz", "plain text"},
        {"write fails", "/large.bin", std::string(64 * 1024, 'w')},
    };
    for (const StoreFailure& c : cases) {
        SCOPED_TRACE(c.name);
        files.Put(c.path, c.body);
        const std::string url = files.Url(c.path);
        Path path;
        {
            // Optional, so that only the last case runs under the limit, and in a block of its
            // own, so that the limit is gone before the checks. The 64 KiB body passes the 16 KiB
            // limit part of the way through, which is how a partial file could arise.
            std::optional<ScopedFileSizeLimit> limit;
            if (c.path == "/large.bin") limit.emplace(16 * 1024);
            path = Run(downloader->DownloadFile(url));
        }
        EXPECT_EQ(path, std::nullopt);
        EXPECT_FALSE(fs::exists(CachePath(url)));
        // Looks at the whole folder, so a leftover under any other name is found too. A folder
        // that does not exist also counts as empty here.
        EXPECT_TRUE(CacheFolderEntries().empty());
    }
    EXPECT_TRUE(Run(downloader->DownloadFile(files.Url("/large.bin"))).has_value()); // tried again
}

TEST_F(DownloaderTest, ARedirectToAnotherSchemeIsRefused) {
    files.Redirect("/moved.json", "ftp://127.0.0.1/moved.json");
    EXPECT_EQ(Run(downloader->DownloadFile(files.Url("/moved.json"))), std::nullopt);
    EXPECT_EQ(files.Count("/moved.json"), 1u);
    // A failed connection would give the same empty result and the same request count; the log
    // line shows that the redirect itself was turned down.
    EXPECT_TRUE(log->Contains("refused redirect"));
}

TEST_F(DownloaderTest, ACachedFileDeletedDuringTheRunIsDownloadedAgain) {
    files.Put("/pack.json", "{}");
    const std::string url = files.Url("/pack.json");
    const Path path = Run(downloader->DownloadFile(url));
    ASSERT_TRUE(path.has_value());
    // Removed without telling the downloader, so the next call has to look at the disk and not
    // rely on having fetched this URL before.
    fs::remove(*path);

    EXPECT_EQ(Run(downloader->DownloadFile(url)), path);
    EXPECT_TRUE(fs::exists(*path));
    EXPECT_EQ(files.Count("/pack.json"), 2u);
}

// Only a web address or a plain built-in resource name gives a path, always one of the cache:
// no local path is ever handed out, so no caller deletes or rewrites a file of the data or
// resources folder because a URL named it.
TEST_F(DownloaderTest, NamesThatAreNoWebAddressNorBuiltInResourceAreRefused) {
    // Both files really exist, so a refusal of their paths below cannot be explained by a missing
    // file.
    WriteAll(data.path / "daily" / "day.json", "{}");
    WriteAll(resources.path / "Chapters.json", "{}");
    const std::string inData = (data.path / "daily" / "day.json").string();
    const std::string inResources = (resources.path / "Chapters.json").string();
    // Covers bare and relative paths, file URIs, a foreign scheme, plain http to a host other than
    // loopback, and resource names that climb, are rooted or do not exist. The address with a zero
    // byte is joined as std::string, because a plain literal would end at that byte and lose the
    // rest.
    const std::vector<std::string> refused = {
        inData,
        inResources,
        "/etc/hostname",
        (data.path / ".." / ".." / "etc" / "hostname").string(),
        data.path.string(),
        "file://" + inData,
        "file:" + inResources,
        "daily/day.json",
        "../daily/day.json",
        "ftp://127.0.0.1/x.json",
        "http://example.com/x.json",
        std::string("https://127.0.0.1/a") + '\0' + "b.json",
        "resources://../x",
        "resources:///etc/hostname",
        "resources://Nothing",
    };
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        EXPECT_EQ(Run(downloader->DownloadFile(url)), std::nullopt);
    }
    EXPECT_EQ(ReadAll(inData), "{}");
    EXPECT_EQ(ReadAll(inResources), "{}");
    EXPECT_TRUE(CacheFolderEntries().empty());
    EXPECT_TRUE(files.Http().Requests().empty());
}

TEST_F(DownloaderTest, BuiltInResourcesAreCachedAtTheFirstCallWithoutARequest) {
    const std::string remote = files.Url("/chapters/ChaptersConfiguration.json");
    // Maps the web address to a built-in resource. It is set before the first download call, the
    // point at which the built-in files are expected in the cache.
    catalogue.Set("FileDownloader", R"({"predownloaded": {")" + remote + R"(": "resources://BuiltInChapters"}})");
    catalogue.Set("BuiltInChapters", R"({"chapters":[]})");
    catalogue.Set("Levels", R"({"levels":[]})");

    auto predownloaded = downloader->DownloadFile(remote);
    // No frame has run yet, so the task must have finished within the call itself.
    ASSERT_TRUE(predownloaded.IsCompleted());
    ASSERT_TRUE(predownloaded.Result().has_value());
    EXPECT_EQ(ReadAll(*predownloaded.Result()), R"({"chapters":[]})");

    auto direct = downloader->DownloadFile("resources://Levels");
    ASSERT_TRUE(direct.IsCompleted());
    ASSERT_TRUE(direct.Result().has_value());
    EXPECT_EQ(ReadAll(*direct.Result()), R"({"levels":[]})");

    // Rewritten from the resource by every name computation.
    WriteAll(*direct.Result(), "changed");
    downloader->LocalFilenameForUrl("resources://Levels");
    EXPECT_EQ(ReadAll(*direct.Result()), R"({"levels":[]})");
    EXPECT_TRUE(files.Http().Requests().empty());
}

TEST_F(DownloaderTest, APngGivesOneClampedTextureAndASpriteWithItsPivotAtTheCorner) {
    files.Put("/shop/coins.png", Png(3, 2));
    const std::string url = files.Url("/shop/coins.png");
    auto first = downloader->DownloadTexture(url);
    auto second = downloader->DownloadTexture(url);
    const auto texture = Run(std::move(first));
    ASSERT_NE(texture, nullptr);
    // The same texture object, not an equal copy: changing it for one caller changes it for the
    // others.
    EXPECT_EQ(Run(std::move(second)), texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->WrapMode(), Engine::TextureWrapMode::Clamp);

    const auto sprite = Run(downloader->DownloadSprite(url));
    ASSERT_NE(sprite, nullptr);
    // The sprite is laid over the texture already in memory, and its rectangle covers all 3 by 2
    // pixels. Together with the two texture calls that still makes one request.
    EXPECT_EQ(sprite->GetTexture(), texture);
    EXPECT_EQ(sprite->GetRect().width, 3.0f);
    EXPECT_EQ(sprite->GetRect().height, 2.0f);
    EXPECT_EQ(sprite->NormalizedPivot().x, 0.0f);
    EXPECT_EQ(sprite->NormalizedPivot().y, 0.0f);
    EXPECT_EQ(sprite->PixelsPerUnit(), 100.0f);
    EXPECT_EQ(files.Count("/shop/coins.png"), 1u);

    // The result says whether an entry was there: true once, then false, and false for a blank
    // name.
    EXPECT_TRUE(downloader->RemoveFromCache(url));
    EXPECT_FALSE(downloader->RemoveFromCache(url));
    EXPECT_FALSE(downloader->RemoveFromCache("  "));
    EXPECT_NE(Run(downloader->DownloadTexture(url)), texture); // a new texture from the cached file
}

TEST_F(DownloaderTest, AFileThatIsNoImageGivesTheStartTextureAndAFailedDownloadNone) {
    files.Put("/not-an-image.png", "hello");
    // The download succeeds and only decoding fails, so the caller gets a 2 by 2 texture. A null
    // check therefore finds failed downloads but not broken images.
    const auto texture = Run(downloader->DownloadTexture(files.Url("/not-an-image.png")));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 2);

    EXPECT_EQ(Run(downloader->DownloadSprite(files.Url("/absent.png"))), nullptr);
    EXPECT_EQ(Run(downloader->DownloadTexture("")), nullptr);
    EXPECT_FALSE(downloader->RemoveFromCache(files.Url("/absent.png"))); // a failure is forgotten
}

// An image file that cannot be read ends its callers with none and is forgotten, so a later
// call reads again.
TEST_F(DownloaderTest, AnImageFileThatCannotBeReadGivesNoneAndALaterCallRetries) {
    const std::string url = files.Url("/badge.png");
    // The file is placed by hand where the downloader will look, so the URL counts as downloaded
    // and no request is needed.
    const fs::path cached = CachePath(url);
    fs::create_directories(cached.parent_path());
    // Opening the link works, but a read from its start asks for address zero of the process,
    // which is not mapped, and fails. This needs Linux.
    fs::create_symlink("/proc/self/mem", cached); // a regular file whose reads fail

    auto first = downloader->DownloadTexture(url);
    auto joined = downloader->DownloadTexture(url);
    EXPECT_EQ(Run(std::move(first)), nullptr);
    EXPECT_EQ(Run(std::move(joined)), nullptr);
    EXPECT_TRUE(log->Contains("could not be read"));

    // The link has to go first: writing through it would aim at the memory of the test process
    // instead of creating a file.
    fs::remove(cached);
    WriteAll(cached, Png(4, 4));
    const auto texture = Run(downloader->DownloadTexture(url));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_TRUE(files.Http().Requests().empty());
}

TEST_F(DownloaderTest, TheInstanceBelongsToTheCurrentRuntime) {
    EXPECT_EQ(&FileDownloader::Instance(), downloader.get());
    EXPECT_EQ(downloader->DownloadPath(), data.path / "FileDownloader");
    // Clearing the instance makes the next call create one. The fixture still owns the old
    // downloader, so the new one cannot reuse its address and the comparison holds.
    FileDownloader::SetInstance(nullptr);
    FileDownloader& made = FileDownloader::Instance();
    EXPECT_NE(&made, downloader.get());
    EXPECT_EQ(made.DownloadPath(), data.path / "FileDownloader");
}

} // namespace
} // namespace SolVendar::Testing
