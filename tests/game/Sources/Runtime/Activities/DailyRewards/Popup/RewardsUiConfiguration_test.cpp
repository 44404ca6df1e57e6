/*
 * Checks how reward pictures are chosen, without a scene or an engine runtime. The fixture fills a
 * configuration with named sprites, and the tests ask it for properties by coin amount or booster
 * kind. Those properties look up their answer when read, so changes and errors show up at Value()
 * rather than at the request.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/RewardsUiConfiguration.h"

namespace Client::Runtime::Testing {
namespace {

// The outline is an arbitrary triangle; only the name and the object's identity matter here.
std::shared_ptr<Engine::Sprite> Named(const char* name) { return Engine::Sprite::CreateShape({{0, 0}, {1, 0}, {0, 1}}, name); }

struct RewardsUiConfigurationTest : ::testing::Test {
    Engine::ScopedLogCapture log;
    std::shared_ptr<Engine::Sprite> small = Named("small"), medium = Named("medium");
    std::shared_ptr<RewardsUiConfiguration> pictures = std::make_shared<RewardsUiConfiguration>();

    RewardsUiConfigurationTest() {
        // The two bands share the edge 50, so their order decides which one gets it.
        pictures->CoinsConfig = {{0, 50, small}, {50, 200, medium}};
        pictures->HammerBooster = Named("hammer");
        pictures->ShuffleBooster = Named("shuffle");
        pictures->HandBooster = Named("hand");
    }
};

TEST_F(RewardsUiConfigurationTest, CoinsTakeTheFirstBandHoldingThemElseTheLast) {
    struct Case {
        int coins;
        const char* sprite;
    };
    // The upper edge belongs to a band and the lower does not: 50 is small, 51 is medium. Both
    // 1000, above every band, and 0, on the open lower edge, fall back to the last one.
    for (const Case& c : {Case{1, "small"}, Case{50, "small"}, Case{51, "medium"}, Case{100, "medium"}, Case{200, "medium"},
                          Case{1000, "medium"}, Case{0, "medium"}}) {
        SCOPED_TRACE(c.coins);
        EXPECT_EQ(pictures->GetCoinsSprite(c.coins)->Value()->Name(), c.sprite);
    }
}

TEST_F(RewardsUiConfigurationTest, TheSpriteIsReadAtEveryRead) {
    const auto property = pictures->GetCoinsSprite(100);
    // The swap comes after the property was obtained, so a result stored at that time would fail.
    pictures->CoinsConfig[1].Sprite = small;
    EXPECT_EQ(property->Value(), small);
}

TEST_F(RewardsUiConfigurationTest, NoBandsGiveNoPictureAndALoggedError) {
    pictures->CoinsConfig.clear();
    EXPECT_EQ(pictures->GetCoinsSprite(100)->Value(), nullptr);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
}

TEST_F(RewardsUiConfigurationTest, EachBoosterKindHasItsSpriteAndAnotherValueIsRefusedWhenRead) {
    EXPECT_EQ(pictures->GetByBoosterType(BoosterType::Hammer)->Value(), pictures->HammerBooster);
    EXPECT_EQ(pictures->GetByBoosterType(BoosterType::Shuffle)->Value(), pictures->ShuffleBooster);
    EXPECT_EQ(pictures->GetByBoosterType(BoosterType::Hand)->Value(), pictures->HandBooster);
    // Asking for an unknown kind must not throw; this call stands outside the try block so that
    // only the read may.
    const auto unknown = pictures->GetByBoosterType(static_cast<BoosterType>(9));
    try {
        (void)unknown->Value();
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Undefined booster type 9 for daily rewards");
    }
}

} // namespace
} // namespace Client::Runtime::Testing
