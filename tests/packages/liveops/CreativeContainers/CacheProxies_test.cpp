/*
 * Checks two proxies that put a data cache behind the creative containers. The first part runs
 * LastingCreativeDataCacheProxy over a real JSON file and looks at what is loaded when that file
 * is absent, broken or previously written. The second part puts CacheCreativesContainerProxy over
 * a real container and a cache in memory: enqueueing a creative writes its model to the cache,
 * displaying it takes the model out again, and releasing it takes the creative out of the
 * container.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

#include "packages/liveops/CreativeContainers/CacheCreativesContainerProxy.h"
#include "packages/liveops/CreativeContainers/CreativeContainer.h"
#include "packages/liveops/CreativeContainers/LastingCreativeDataCacheProxy.h"
#include "packages/liveops/DataCaching/FileDataCache.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/Popup/PopupTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

struct LastingCacheTest : LiveOpsTest {
    // The base class is constructed first, so its folder and logger can be used in these
    // initialisers. The order of the members matters too: path, then file, then proxy.
    std::filesystem::path path = folder.path / "LiveOps" / "LastingCreatives.json";
    std::shared_ptr<FileDataCache<std::optional<LiveOpsCampaignsResponse>>> file =
        std::make_shared<FileDataCache<std::optional<LiveOpsCampaignsResponse>>>(logger, path);
    LastingCreativeDataCacheProxy proxy{file};
};

TEST_F(LastingCacheTest, NoStoredAnswerOrABrokenOneLoadsAsAnEmptyListOfLastingCreatives) {
    // The null pointer stands for "no file" and has to come first, since the later rounds leave a
    // file behind.
    for (const char* content : {static_cast<const char*>(nullptr), "{not json", "null"}) {
        if (content) {
            // Nothing has been saved through the cache yet, so the folder may not exist, and
            // opening the stream would then fail silently.
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path) << content;
        }
        const auto answer = proxy.LoadData();
        ASSERT_TRUE(answer.has_value());
        ASSERT_TRUE(answer->LastingCreativeModels.has_value()) << (content ? content : "no file");
        EXPECT_TRUE(answer->LastingCreativeModels->empty());
        // The two lists differ: the lasting one is present and empty, the plain one is absent.
        EXPECT_FALSE(answer->CreativeModels.has_value());
    }
}

TEST_F(LastingCacheTest, AStoredAnswerComesBackAsWritten) {
    LiveOpsCampaignsResponse response;
    response.LastingCreativeModels.emplace(1);
    response.LastingCreativeModels->at(0).Id = 41;
    proxy.CacheData(response);
    const auto answer = proxy.LoadData();
    ASSERT_TRUE(answer && answer->LastingCreativeModels);
    ASSERT_EQ(answer->LastingCreativeModels->size(), 1u);
    EXPECT_EQ(answer->LastingCreativeModels->at(0).Id, 41);
}

// The cache in memory.
struct MemoryCreativesCache final : IDataCache<std::optional<CreativesCache>> {
    std::optional<CreativesCache> LoadData() override { return stored; }
    void CacheData(const std::optional<CreativesCache>& data) override { stored = data; }
    // Empty until the first CacheData, which is how a cache that was never written looks to the
    // proxy.
    std::optional<CreativesCache> stored;
};

// Gives an empty list both for a cache never written and for one with no models, so it cannot tell
// the two apart.
std::vector<std::int64_t> IdsIn(const MemoryCreativesCache& cache) {
    std::vector<std::int64_t> ids;
    if (cache.stored)
        for (const auto& model : cache.stored->CreativeModels) ids.push_back(model.Id);
    return ids;
}

struct CacheProxyTest : PopupTest {
    // The test keeps its own pointers to the container and the cache, to look behind the proxy.
    std::shared_ptr<CreativeContainer> inner = std::make_shared<CreativeContainer>();
    std::shared_ptr<MemoryCreativesCache> cache = std::make_shared<MemoryCreativesCache>();
    CacheCreativesContainerProxy proxy{inner, cache};
};

TEST_F(CacheProxyTest, AnEnqueuedCreativesModelIsCachedUntilItIsDisplayed) {
    const auto shown = MakeCreative();
    const auto other = NewCreative(9);
    proxy.EnqueueCreative(shown);
    proxy.EnqueueCreative(other);
    EXPECT_EQ(IdsIn(*cache), (std::vector<std::int64_t>{7, 9}));
    EXPECT_EQ(proxy.Creatives(), inner->Creatives());
    EXPECT_EQ(inner->Creatives().size(), 2u);

    // Showing the creative is enough to remove its model, here id 7; the test makes no call on the
    // proxy for it.
    ASSERT_TRUE(Show(*shown));
    EXPECT_EQ(IdsIn(*cache), (std::vector<std::int64_t>{9}));
    ASSERT_TRUE(Show(*shown)); // a second display removes nothing more
    EXPECT_EQ(IdsIn(*cache), (std::vector<std::int64_t>{9}));

    proxy.ReleaseCreative(other);
    // The one left is the displayed creative: display cleared it from the cache but not from the
    // container.
    EXPECT_EQ(inner->Creatives().size(), 1u);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
