/*
 * Checks a cache that keeps one optional value as JSON in a file: what is written, what is read
 * back and which log lines appear. The fixture gives each test a temporary folder, a recording
 * logger and a cache on a path below that folder. An empty result stands alike for a missing file,
 * for text that does not parse and for a stored null.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/Json/JsonFields.h"
#include "packages/liveops/DataCaching/FileDataCache.h"
#include "tests/packages/liveops/LiveOpsTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

struct Chest {
    std::string chestJwt;
    int count = 0;
};
// The log shows chest_jwt redacted and count in full, yet the value loaded back holds the real
// text.
HEX_JSON_FIELDS(Chest, (chestJwt, "chest_jwt"), (count, "count"));

using Cache = FileDataCache<std::optional<Chest>>;

struct FileDataCacheTest : ::testing::Test {
    std::filesystem::path Path() const { return folder.path / "LiveOps" / "v2" / "eventsX.json"; }

    // Declared before `cache`, since members are built in this order and Path() reads the folder.
    Engine::Testing::TemporaryFolder folder{"liveops-cache"};
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    Cache cache{logger, Path()};
};

TEST_F(FileDataCacheTest, AMissingFileLoadsNullWithItsLine) {
    EXPECT_FALSE(cache.LoadData());
    ASSERT_EQ(logger->lines.size(), 1u);
    EXPECT_EQ(logger->lines[0], "[SVDLiveOps][Files] Load data from cache  to " + Path().string() + ".");
}

TEST_F(FileDataCacheTest, ACachedValueLoadsBack) {
    cache.CacheData(Chest{"e.y.J", 2});
    const auto loaded = cache.LoadData();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->count, 2);
    EXPECT_EQ(loaded->chestJwt, "e.y.J");
    ASSERT_EQ(logger->lines.size(), 2u);
    EXPECT_EQ(logger->lines[0], R"([SVDLiveOps][Files] Cache data {"chest_jwt":"<redacted>","count":2} to )" + Path().string() + ".");
    EXPECT_EQ(logger->lines[1], R"([SVDLiveOps][Files] Load data from cache {"chest_jwt":"<redacted>","count":2} to )" + Path().string() + ".");
}

TEST_F(FileDataCacheTest, BrokenJsonLoadsNullAndTheNextCacheReplacesIt) {
    std::filesystem::create_directories(Path().parent_path());
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the load.
    std::ofstream(Path()) << R"({"count":)";
    EXPECT_FALSE(cache.LoadData());
    cache.CacheData(Chest{"", 5});
    ASSERT_TRUE(cache.LoadData());
    EXPECT_EQ(cache.LoadData()->count, 5);
}

TEST_F(FileDataCacheTest, NullIsCachedAsTheJsonNull) {
    // A real value goes in first, so the null has something to replace.
    cache.CacheData(Chest{"", 1});
    cache.CacheData(std::nullopt);
    std::ifstream in(Path());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "null");
    EXPECT_FALSE(cache.LoadData());
}

TEST_F(FileDataCacheTest, ADisabledLoggerGetsNoLine) {
    logger->SetEnabled(false);
    cache.CacheData(Chest{"", 1});
    EXPECT_TRUE(cache.LoadData());
    EXPECT_TRUE(logger->lines.empty());
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
