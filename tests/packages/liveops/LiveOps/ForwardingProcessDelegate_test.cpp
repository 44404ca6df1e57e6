/*
 * Exercises a delegate that passes its calls on to a replaceable target. Without a target a call
 * logs an error and gives a neutral answer: false, empty metadata strings or the translation key
 * itself. With a target set, a recording delegate notes the calls that reach it, which lets the
 * test tell which target was current at the moment of a call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "packages/liveops/LiveOps/ForwardingProcessDelegate.h"
#include "tests/packages/liveops/LiveOpsTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

struct RecordingDelegate final : ILiveOpsProcessDelegate {
    bool HasCachedRewardedVideo() override {
        calls.push_back("video");
        return true;
    }
    Engine::Task<bool> MakePurchase(const ShopItem&) override {
        calls.push_back("purchase");
        co_return true;
    }
    LiveOpsStoreProductMetadata GetStoreProductMetadata(const std::string& id) override {
        calls.push_back("metadata " + id);
        return {"1.99 USD", Engine::Decimal(2), "USD"};
    }
    std::string GetTranslation(const std::string& key) override {
        calls.push_back("translation " + key);
        return "Text";
    }
    std::vector<std::string> calls;
};

TEST(ForwardingProcessDelegate, WithoutATargetEachCallIsLoggedAndAnswersEmpty) {
    auto logger = std::make_shared<RecordingLogger>(false);
    ForwardingProcessDelegate forwarding(logger);
    EXPECT_FALSE(forwarding.HasCachedRewardedVideo());
    Engine::Task<bool> purchase = forwarding.MakePurchase(ShopItem{});
    // Completion is asserted before Result is read, since this plain test has no frame loop that
    // could finish a pending task.
    ASSERT_TRUE(purchase.IsCompleted());
    EXPECT_FALSE(purchase.Result());
    const LiveOpsStoreProductMetadata metadata = forwarding.GetStoreProductMetadata("coins_1");
    EXPECT_EQ(metadata.LocalizedPriceString, "");
    EXPECT_EQ(metadata.IsoCurrencyCode, "");
    EXPECT_EQ(forwarding.GetTranslation("offer_title"), "offer_title");
    // The errors keep the order of the calls: video 0, purchase 1, metadata 2, translation 3, so
    // index 2 below is the metadata line.
    ASSERT_EQ(logger->errors.size(), 4u) << "logged also with the debug logs off";
    EXPECT_NE(logger->errors[2].find("GetStoreProductMetadata(\"coins_1\")"), std::string::npos);
}

TEST(ForwardingProcessDelegate, EveryCallGoesToTheTargetOfTheMoment) {
    auto logger = std::make_shared<RecordingLogger>();
    ForwardingProcessDelegate forwarding(logger);
    auto first = std::make_shared<RecordingDelegate>();
    auto second = std::make_shared<RecordingDelegate>();
    forwarding.SetTarget(first);
    EXPECT_TRUE(forwarding.HasCachedRewardedVideo());
    forwarding.SetTarget(second);
    EXPECT_TRUE(forwarding.MakePurchase(ShopItem{}).Result());
    EXPECT_EQ(forwarding.GetStoreProductMetadata("coins_1").LocalizedPriceString, "1.99 USD");
    EXPECT_EQ(forwarding.GetTranslation("k"), "Text");
    // The first target saw only the call made before the switch and the second only the three made
    // after it, so the target has to be looked up per call and not captured once.
    EXPECT_EQ(first->calls, std::vector<std::string>{"video"});
    EXPECT_EQ(second->calls, (std::vector<std::string>{"purchase", "metadata coins_1", "translation k"}));
    EXPECT_TRUE(logger->errors.empty());
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
