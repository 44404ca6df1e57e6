/*
 * Checks the Store_Open report that is sent when the shop opens, with stub sources in place of the
 * shop and the creatives client. The first test runs a table of shops and compares the one
 * recorded platform event with its text. The second lets the shop throw and expects a logged
 * exception, no event and a normal return from Execute.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/System/Analytics/SendShopOpenAnalyticsEventCommand.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"

namespace Client::Runtime::Analytics::Testing {
namespace {

// A shop of fixed sections that counts its reads and throws when told to.
class SectionsStubShop final : public IShopAnalyticsSource {
public:
    std::vector<std::vector<std::string>> sections;
    bool throws = false;
    std::vector<std::vector<std::string>> SectionProductIds() const override {
        // Only this getter fails; the config ref and catalog id stay readable.
        if (throws) throw std::runtime_error("shop not loaded");
        return sections;
    }
    std::string ConfigRef() const override { return "cfg_3"; }
    int CatalogId() const override { return 9; }
    std::vector<std::string> StoreProductIds() const override { return {}; }
};

class StubCreatives final : public ILiveOpsCreativesSource {
public:
    std::vector<std::string> ids;
    std::vector<std::string> CreativeIds() const override { return ids; }
};

struct ShopOpenCase {
    const char* what;
    std::vector<std::vector<std::string>> sections;
    // False passes a null creatives pointer, which is a different case from a client whose list is
    // empty. Both must leave ccv_id out.
    bool withCreatives;
    std::vector<std::string> creatives;
    std::string expected;
};

// The product ids of every section in order; "ccv_id" only with a client that holds creatives.
TEST(SendShopOpenAnalyticsEventCommandTest, ReportsTheShopsProductsAndCreatives) {
    // Sections are flattened and joined with commas: {coins_s}, {}, {noads} gives coins_s,noads,
    // with no extra comma for the empty section. With no sections the argument value is empty
    // text, not the "-" of an absent one.
    const std::vector<ShopOpenCase> cases = {
        {"two creatives", {{"coins_s", "coins_m"}, {"bundle_1"}}, true, {"c1", "c2"},
         R"(Store_Open | product_id=coins_s,coins_m,bundle_1 | Daily_Challenge | Shop | source="Game_Over" level=5 balance=120 config_ref="cfg_3" catalog_id=9 page="1" ccv_id="c1,c2")"},
        {"a client without creatives", {{"coins_s"}, {}, {"noads"}}, true, {},
         R"(Store_Open | product_id=coins_s,noads | Daily_Challenge | Shop | source="Game_Over" level=5 balance=120 config_ref="cfg_3" catalog_id=9 page="1")"},
        {"no client", {}, false, {},
         R"(Store_Open | product_id= | Daily_Challenge | Shop | source="Game_Over" level=5 balance=120 config_ref="cfg_3" catalog_id=9 page="1")"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        TypedAnalyticsCommandsFixture f;
        // Execute gets only the source screen, so the expected Daily_Challenge has to come from
        // this state.
        f.gameMode->SetValue(GameMode::DailyChallenge);
        auto shop = std::make_shared<SectionsStubShop>();
        shop->sections = row.sections;
        std::shared_ptr<StubCreatives> creatives;
        if (row.withCreatives) {
            creatives = std::make_shared<StubCreatives>();
            creatives->ids = row.creatives;
        }
        SendShopOpenAnalyticsEventCommand(f.sender, f.profile, f.gameMode, shop, creatives).Execute({"Game_Over"});
        // Stops the test here if the count is wrong, since the next line reads element 0.
        ASSERT_EQ(f.outlets.platform.size(), 1u);
        EXPECT_EQ(DescribeEvent(f.outlets.platform[0]), row.expected);
        EXPECT_TRUE(f.outlets.attribution.empty());
    }
}

// A failing shop is logged and nothing is sent; the caller goes on.
TEST(SendShopOpenAnalyticsEventCommandTest, AFailureIsLoggedAndNothingSent) {
    // Has to exist before Execute runs, or the exception would be logged outside the capture and
    // the count would stay 0.
    Engine::ScopedLogCapture log;
    TypedAnalyticsCommandsFixture f;
    auto shop = std::make_shared<SectionsStubShop>();
    shop->throws = true;
    SendShopOpenAnalyticsEventCommand command(f.sender, f.profile, f.gameMode, shop, nullptr);
    EXPECT_NO_THROW(command.Execute({"Lobby"}));
    EXPECT_TRUE(f.outlets.platform.empty());
    EXPECT_EQ(log->ExceptionCount(), 1u);
}

} // namespace
} // namespace Client::Runtime::Analytics::Testing
