/*
 * Checks that the test ad card reacts to an impression reported by the dummy ad provider. The card
 * is created first, then the provider is initialised with a manager, and the test raises the
 * provider's shown event itself instead of requesting an ad. After a few frames the card has to
 * report that it is showing, and its texts are checked within the 360 by 640 window.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/System/Ads/TestAds/TestAdCard.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/ads/Providers/Dummy/DummyAdProvider.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace std::chrono_literals;
using namespace Client::Runtime;

// A test-provider impression in a real window: the card's three texts drawn inside the screen,
// kept as test_ad_card.png.
TEST(HexgameWindow, TheTestAdCardShowsItsThreeTexts) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(360, 640);
    ASSERT_TRUE(run.ok);
    auto scene = run.runtime.Scenes().CreateScene("TestAdCard");
    Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    const TestAdCard& card = TestAdCard::Create();
    SolVendar::Ads::AdManager ads;
    SolVendar::Ads::DummyAdProvider provider;
    provider.Init(ads).Forget(); // the provider in use from here on
    run.driver.Step(2);
    // The first field, "dummy_interstitial", is one of the texts the card is expected to print.
    provider.InterstitialAdShown.Invoke(SolVendar::Ads::AdInfo{"dummy_interstitial", "dummy", "test_creative", 0.001});
    // 100 ms in steps of 20 ms gives the card five frames to appear.
    run.driver.StepFor(100ms, 20ms);
    ASSERT_TRUE(card.Showing());

    const std::optional<Engine::PixelImage> shot = run.Shoot("test_ad_card.png");
    ASSERT_TRUE(shot);
    for (const char* text : {TestAdCard::Title, "Interstitial", "dummy_interstitial"}) EXPECT_TRUE(run.DrawnInside(text, 360, 640));
}

} // namespace
} // namespace Hexgame
