/*
 * Checks the ads debug page in two ways: registered in the menu with a recording ad manager
 * installed, and built directly from a container. The menu tests find or press items by id and
 * then read what the recording objects noted. The ad manager is installed through a static SDK
 * setter, so the fixture puts it in place for each test and takes it out afterwards.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/AdsDebugClass.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Device/Device.h"
#include "engine/Di/DiContainer.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "packages/ads/Providers/BannerController.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/General/ProgressPagesTest.h"
#include "tests/packages/ads/ScriptedProvider.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Cheats::Testing {
namespace {

// Item ids are this name, a dot and the member's name, as in
// "Client.Cheats.AdsDebugClass.ShowBanner".
const std::string Page = "Client.Cheats.AdsDebugClass";

// Records the banner positions it is asked for.
class RecordingBannerController final : public SolVendar::Ads::IBannerController {
public:
    // Keeps the whole history in call order, so a repeated or unexpected request shows up as an
    // extra element.
    std::vector<SolVendar::Ads::BannerPosition> positions;
    bool BannerEnabled() const override { return true; }
    SolVendar::Ads::BannerPosition BannerPosition() const override {
        // Reports the last position asked for, or None before the first request, since back() on
        // an empty vector is undefined.
        return positions.empty() ? SolVendar::Ads::BannerPosition::None : positions.back();
    }
    void SetBannerPosition(SolVendar::Ads::BannerPosition position) override { positions.push_back(position); }
};

// The scripted manager over a recording mediation provider, so that the calls it hands on
// (the mediation debugger) are seen too.
class RecordingAdManager final : public Engine::Testing::ScriptedAdManager {
public:
    // The concrete types are kept here so that tests can read the recordings; the base class
    // shares the same two objects through its own pointers.
    std::shared_ptr<SolVendar::Ads::Testing::ScriptedProvider> provider = std::make_shared<SolVendar::Ads::Testing::ScriptedProvider>();
    std::shared_ptr<RecordingBannerController> banner = std::make_shared<RecordingBannerController>();
    RecordingAdManager() {
        adProvider = provider;
        BannerController = banner;
    }
};

struct AdsPageTest : ProgressPagesTest {
    std::shared_ptr<RecordingAdManager> ads = std::make_shared<RecordingAdManager>();
    // The ads member is already built when this body runs, so the SDK never receives an empty
    // pointer here.
    AdsPageTest() { SolVendar::SDK::SetAds(ads); }
    // Runs before the members and the base fixture are destroyed, so the SDK lets go of this
    // test's manager before the next test starts.
    ~AdsPageTest() override { SolVendar::SDK::SetAds(nullptr); }
};

TEST_F(AdsPageTest, FilesEveryItemAsDeclared) {
    Register<AdsDebugClass>();
    // The whole list is compared, so a missing, extra or moved item fails as well as a changed
    // text.
    EXPECT_EQ(Filed(Page), (Lines{
                               "ADS | - | m_deviceId | Device ID: | Engine.Device.Identifier | value",
                               "ADS | - | m_externalId | External ID: | SDK.GameServer.ExternalId | value",
                               "ADS | - | ShowMediationDebugger | ShowMediationDebugger | SDK.Ads.ShowMediationDebugger() | action",
                               "ADS | - | ShowInterstitial | ShowInterstitial | SDK.Ads.ShowInterstitial() | action",
                               "ADS | - | ShowRewardedVideo | ShowRewardedVideo | SDK.Ads.ShowRewardedVideo() | action",
                               "ADS | - | ShowBanner | ShowBanner | SDK.Ads.ShowBanner() | action",
                               "ADS | - | HideBanner | HideBanner | SDK.Ads.HideBanner() | action",
                           }));
}

// The two identifiers are the installation's, read when the page is made; an edit in the menu
// changes the page's copy only.
TEST_F(AdsPageTest, ShowsTheInstallationsIdentifiersAndKeepsEditsToItself) {
    // Both identifiers are read before the page exists, which lets the end of the test show that
    // the edits did not reach their sources.
    const std::string device = Engine::Device::Identifier(Game().Settings());
    const std::string external = SolVendar::SDK::GameServer().ExternalId();
    // Without these two checks, a page showing empty text would match an empty identifier and
    // pass.
    ASSERT_FALSE(device.empty());
    ASSERT_FALSE(external.empty());
    Register<AdsDebugClass>();
    // The cast gives null if the item is not a value, and the assertion below stops the test
    // before either pointer is used.
    const auto deviceId = std::dynamic_pointer_cast<Velostra::DebugMenu::IDebugValue>(Item(Page + ".m_deviceId"));
    const auto externalId = std::dynamic_pointer_cast<Velostra::DebugMenu::IDebugValue>(Item(Page + ".m_externalId"));
    ASSERT_TRUE(deviceId && externalId);
    EXPECT_EQ(deviceId->Value().ToText(), device);
    EXPECT_EQ(externalId->Value().ToText(), external);

    deviceId->SetValue(std::string("edited"));
    externalId->SetValue(std::string("edited too"));
    EXPECT_EQ(deviceId->Value().ToText(), "edited");
    // The sources are read afresh rather than compared through the page, whose own copies now hold
    // the edited text.
    EXPECT_EQ(Engine::Device::Identifier(Game().Settings()), device);
    EXPECT_EQ(SolVendar::SDK::GameServer().ExternalId(), external);
}

// Every action is one call of the application's ad manager, with the page's placements, no
// extra parameters and the banner at the top.
TEST_F(AdsPageTest, EachActionCallsTheAdManager) {
    // The presses follow the order in the list, and the indexes into Calls below rely on it.
    Register<AdsDebugClass>();
    for (const char* action : {"ShowMediationDebugger", "ShowInterstitial", "ShowRewardedVideo", "ShowBanner", "HideBanner"})
        Press(Page + "." + action);

    // Five presses leave three entries here: the mediation debugger is recorded by the provider
    // and ShowBanner by the banner controller. The size is asserted first because the lines below
    // index up to 2.
    ASSERT_EQ(ads->Calls.size(), 3u);
    EXPECT_EQ(ads->Calls[0].kind, "interstitial");
    EXPECT_EQ(ads->Calls[0].placement, "interstitial");
    EXPECT_FALSE(ads->Calls[0].custom.has_value());
    EXPECT_EQ(ads->Calls[1].kind, "rewarded");
    EXPECT_EQ(ads->Calls[1].placement, "debug");
    EXPECT_FALSE(ads->Calls[1].custom.has_value());
    EXPECT_EQ(ads->Calls[2].kind, "hide_banner");
    // Comparing whole vectors also proves that each of these two calls was made exactly once.
    EXPECT_EQ(ads->provider->calls, std::vector<std::string>{"ShowMediationDebugger"});
    EXPECT_EQ(ads->banner->positions, std::vector<SolVendar::Ads::BannerPosition>{SolVendar::Ads::BannerPosition::Top});
}

// Where the context binds a game server the external id is that server's, and the platform's
// client is not made for it.
struct AdsPageAloneTest : Engine::Testing::EngineTest {};

TEST_F(AdsPageAloneTest, TheContextsGameServerGivesTheExternalId) {
    // Declared before the container, so the store is still there while the container and the
    // server made over it are destroyed.
    Engine::MemorySettingsStore stored;
    // The id is stored under the server's own key before the server is created, so it is there
    // whenever the server reads it.
    stored.SetString(std::string(SolVendar::GameServer::GameServer::ExternalIdPrefsKey), "external-42");
    Engine::DiContainer container;
    container.BindInstance<SolVendar::GameServer::GameServer>(std::make_shared<SolVendar::GameServer::GameServer>(stored));
    // The page is constructed directly, with no menu or registration, and its fields are read as
    // they stand after the constructor.
    const AdsDebugClass page(container);
    EXPECT_EQ(page.m_externalId, "external-42");
    // The device id is compared with the runtime's settings, not with the store above, which was
    // only given the external id.
    EXPECT_EQ(page.m_deviceId, Engine::Device::Identifier(runtime.Settings()));
}

} // namespace
} // namespace Client::Cheats::Testing
