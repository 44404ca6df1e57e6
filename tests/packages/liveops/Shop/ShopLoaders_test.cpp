/*
 * Checks how a catalogue reaches the user from the service or from the stored file.
 * CacheProxyShopLoader looks at the init token: while it is busy, the stored catalogue is served
 * without a call, and otherwise the load goes through LiveOpsShopLoader and LoadShopRequestHandler
 * to the fake, and a catalogue in the answer replaces the file. Failed, empty, cancelled and
 * throwing calls must store nothing. The ids tell the sources apart: the fake serves 7, while the
 * tests store or set 3, 4 and 5.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/Io/AtomicFile.h"
#include "engine/Net/WebClient.h"
#include "packages/liveops/Network/EngineHttpClient.h"
#include "packages/liveops/DeviceUniqueIdentifier/DeviceUniqueIdentifier.h"
#include "packages/liveops/LiveOps/LiveOpsVersion.h"
#include "packages/liveops/Network/Builders/BaseRequestBuilder.h"
#include "packages/liveops/Network/Builders/LiveOpsRequestCreator.h"
#include "packages/liveops/Network/Requests/LiveOpsPlatformProvider.h"
#include "packages/liveops/RequestHandling/Shop/LoadShopRequestHandler.h"
#include "packages/liveops/Shop/ShopCache.h"
#include "packages/liveops/Shop/ShopLoaders.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/WithFakeService.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;

// The real body creator, or an error while `throwNext` is set.
class BreakableCreator final : public ILiveOpsRequestCreator<LiveOpsRequest> {
public:
    explicit BreakableCreator(std::shared_ptr<LiveOpsUser> user)
        : m_inner(std::make_shared<LiveOpsRequestBuilder>(user, std::string("app-1"), std::string(LiveOpsVersion),
                                                          std::make_shared<DeviceUniqueIdentifier>(), "00:00:00",
                                                          std::make_shared<LiveOpsPlatformProvider>())) {}
    // The flag stays set until a test clears it, so each Create throws in the meantime. The error
    // arises while the body is being made, before there is anything to send.
    LiveOpsRequest Create() override {
        if (throwNext) throw std::runtime_error("catalogue call broke");
        return m_inner.Create();
    }
    bool throwNext = false;

private:
    LiveOpsRequestCreator m_inner;
};

struct ShopLoadersTest : WithFakeService, LiveOpsTest {
    ShopLoadersTest() {
        fake.LoadWorld(Json::parse(R"({"catalog":{"id":7,"config_ref":"new","sections":{"coins":{"items":[]}}}})"));
        fake.Start();
        http->SetUrl(fake.BaseUrl());
        user->SetInstallId("install-1");
    }
    // The ref "old" differs from the fake's "new", so both the id and the ref show which catalogue
    // a file holds.
    static std::shared_ptr<const Shop> Catalogue(int id) {
        auto shop = std::make_shared<Shop>();
        shop->Id = id;
        shop->ConfigRef = "old";
        return shop;
    }
    std::size_t CatalogCalls() { return fake.Http().Requests("/api/v1/catalog").size(); }
    // Reads from disk at each call, so it shows what was really written and not what the cache
    // object may hold.
    Json StoredFile() const { return Json::parse(Engine::AtomicFile::Read(cache->FilePath()).content); }

    // The order of these members matters, since initialisers use the members above them: creator
    // needs user, locator needs creator, handler needs http, user and locator, and loader needs
    // the handler, the token, the user and the cache.
    std::shared_ptr<EngineHttpClient> http = std::make_shared<EngineHttpClient>(std::nullopt, logger);
    std::shared_ptr<LiveOpsUser> user = std::make_shared<LiveOpsUser>(logger);
    std::shared_ptr<BreakableCreator> creator = std::make_shared<BreakableCreator>(user);
    // The handler finds its body creator through this locator, so registering the breakable one
    // here is what lets a test make a call throw.
    std::shared_ptr<ServiceLocator> locator = [this] {
        auto registry = std::make_shared<ServiceLocator>();
        registry->RegisterService<ILiveOpsRequestCreator<LiveOpsRequest>>(creator);
        return registry;
    }();
    std::shared_ptr<LoadShopRequestHandler> handler =
        std::make_shared<LoadShopRequestHandler>(true, RequestOrder::Waiting, logger, http, user, locator);
    // Starts free, as after a finished init. A test calls SetBusy to stand for an init that is
    // still running.
    std::shared_ptr<RequestToken> initToken = std::make_shared<RequestToken>(true);
    std::shared_ptr<ShopCache> cache = std::make_shared<ShopCache>(logger);
    CacheProxyShopLoader loader{std::make_shared<LiveOpsShopLoader>(handler), initToken, user, cache, logger};
};

TEST_F(ShopLoadersTest, WhileInitRunsTheStoredCatalogueIsServedWithoutACall) {
    cache->CacheShop(Catalogue(3));
    // Set to true beforehand, so that the false below shows that serving from the file resets it.
    user->LastShopRequestWasSuccessful = true;
    initToken->SetBusy();
    Run(loader.LoadShopAsync());
    ASSERT_NE(user->Shop(), nullptr);
    EXPECT_EQ(user->Shop()->Id, 3);
    EXPECT_FALSE(user->LastShopRequestWasSuccessful);
    EXPECT_EQ(CatalogCalls(), 0u);
    EXPECT_TRUE(logger->Has("[SVDLiveOps] Init request in progress, load shop from cache."));
    EXPECT_TRUE(logger->Has("[SVDLiveOps][Files] Load shop from cache Shop."));
}

// The file starts with id 3 and must end with the fake's id 7, so the check cannot pass on the old
// content.
TEST_F(ShopLoadersTest, AfterInitTheCallRunsAndTheFileHoldsTheNewCatalogue) {
    cache->CacheShop(Catalogue(3));
    Run(loader.LoadShopAsync());
    EXPECT_EQ(CatalogCalls(), 1u);
    EXPECT_TRUE(user->LastShopRequestWasSuccessful);
    EXPECT_EQ(StoredFile()["id"], 7);
    EXPECT_EQ(StoredFile()["config_ref"], "new");
    EXPECT_TRUE(logger->Has("[SVDLiveOps] Init request was successful, request shop from server."));
}

TEST_F(ShopLoadersTest, AFailedCallKeepsTheOldCatalogueAndLeavesTheFile) {
    cache->CacheShop(Catalogue(5));
    // The user holds 3 and the file 5. The user staying at 3 shows that a failed call does not
    // fall back to the file, unlike a load during init.
    user->SetShop(Catalogue(3));
    fake.Http().Script("POST", "/api/v1/catalog", Fakes::Answer::Reply(500, "{}"));
    Run(loader.LoadShopAsync());
    EXPECT_FALSE(user->LastShopRequestWasSuccessful);
    EXPECT_EQ(user->Shop()->Id, 3);
    EXPECT_EQ(StoredFile()["id"], 5);
}

// Only an answer that holds a catalogue replaces the file: an empty answer, one without
// "catalog" or a failed one leaves the stored catalogue, which a later busy load serves.
TEST_F(ShopLoadersTest, AnAnswerWithoutACatalogueLeavesTheStoredOne) {
    cache->CacheShop(Catalogue(5));
    const std::string stored = Engine::AtomicFile::Read(cache->FilePath()).content;
    // Two of these answers have status 200, so success alone must not be enough to replace the
    // file.
    for (const auto& answer : {Fakes::Answer::Reply(200, "{}"), Fakes::Answer::Reply(200, R"({"catalog":null})"),
                               Fakes::Answer::Reply(503, "")}) {
        SCOPED_TRACE(answer.body + " " + std::to_string(answer.status));
        fake.Http().Script("POST", "/api/v1/catalog", answer);
        Run(loader.LoadShopAsync());
        EXPECT_EQ(Engine::AtomicFile::Read(cache->FilePath()).content, stored);
    }
    // The user gets 4, so the 5 at the end can only have come from the file, which also shows that
    // it is still readable after the three answers.
    user->SetShop(Catalogue(4));
    initToken->SetBusy();
    Run(loader.LoadShopAsync());
    ASSERT_NE(user->Shop(), nullptr);
    EXPECT_EQ(user->Shop()->Id, 5);
}

// At shutdown the web client ends its open transfers as cancelled: a call that was never
// answered writes nothing.
TEST_F(ShopLoadersTest, ACancelledCallLeavesTheStoredCatalogue) {
    cache->CacheShop(Catalogue(5));
    const std::string stored = Engine::AtomicFile::Read(cache->FilePath()).content;
    auto ownWeb = std::make_unique<Engine::WebClient>();
    auto cancelledHttp = std::make_shared<EngineHttpClient>(*ownWeb, fake.BaseUrl(), logger);
    auto cancelledHandler = std::make_shared<LoadShopRequestHandler>(true, RequestOrder::Waiting, logger, cancelledHttp, user, locator);
    // Shares the user, the token and the cache with the fixture but has its own web client behind
    // it. Destroying that client ends this call alone, and a wrong write would still land in the
    // file being compared.
    CacheProxyShopLoader cancelledLoader{std::make_shared<LiveOpsShopLoader>(cancelledHandler), initToken, user, cache, logger};

    auto load = cancelledLoader.LoadShopAsync();
    ownWeb.reset(); // the shutdown before the first poll: the transfer ends cancelled, unsent
    Run(load);
    EXPECT_EQ(CatalogCalls(), 0u);
    EXPECT_FALSE(user->LastShopRequestWasSuccessful);
    EXPECT_EQ(Engine::AtomicFile::Read(cache->FilePath()).content, stored);
}

TEST_F(ShopLoadersTest, AnErrorOfTheCallPassesOutAndNothingIsStored) {
    creator->throwNext = true;
    user->SetShop(Catalogue(3));
    // The error is kept in the task and does not leave LoadShopAsync directly. It is thrown again
    // when Result is read.
    auto load = loader.LoadShopAsync();
    Frames(3);
    ASSERT_TRUE(load.IsFaulted());
    EXPECT_THROW(load.Result(), std::runtime_error);
    // Nothing was cached in this test, so the file existing at all would mean that the failed load
    // had written it.
    EXPECT_FALSE(std::filesystem::exists(cache->FilePath()));
    // The handler runs calls in turn, so a token left busy by the error would hold back its later
    // loads.
    EXPECT_TRUE(handler->RequestToken()->Free());
}

TEST_F(ShopLoadersTest, AMissingOrBrokenFileGivesNoCatalogue) {
    EXPECT_EQ(cache->LoadShop(), nullptr);
    // The folder may not exist before the first store, so it is made here for the direct write.
    std::filesystem::create_directories(cache->FilePath().parent_path());
    // The text is broken twice over: the closing brace is missing and the id is a string. LoadShop
    // must answer this with null, just as for the absent file above, and not with an exception.
    ASSERT_TRUE(Engine::AtomicFile::Write(cache->FilePath(), "{\"id\": \"seven\""));
    EXPECT_EQ(cache->LoadShop(), nullptr);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
