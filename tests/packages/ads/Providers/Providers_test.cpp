/*
 * Checks the parts around the ad providers: the factory that picks one by name, the banner
 * controller, the default ad blocker, the delayed show wrappers and the platform id helper. The
 * fixtures add little to AdsTest; each test sets remote overrides or stored settings, builds the
 * object under test and reads its answers, log lines or analytics events. The factory tests use
 * scripted providers where only the choice matters and the default registrations where the names
 * themselves are checked.
 */
#include <gtest/gtest.h>

#include "packages/ads/AdBlocker/AdBlocker.h"
#include "packages/ads/Providers/BannerController.h"
#include "packages/ads/Providers/DefaultAdBlocker.h"
#include "packages/ads/Providers/DefaultAdProviderFactory.h"
#include "packages/ads/Providers/DelayedAdWrappers.h"
#include "packages/ads/Providers/PlatformHelper.h"
#include "tests/packages/ads/AdsTest.h"
#include "tests/packages/ads/ScriptedProvider.h"

namespace SolVendar::Ads {
namespace {

using Testing::AdsTest;
using Testing::ScriptedProvider;

class TwoProviders final : public DefaultAdProviderFactory {
public:
    using DefaultAdProviderFactory::DefaultAdProviderFactory;
    // The default name is assigned twice and the later value stays, so "max" is the fallback while
    // "dummy" can still be chosen by name.
    void RegisterAdProviders() override {
        defaultAdProviderName = "dummy";
        RegisterAdProvider("dummy", [] { return std::make_shared<ScriptedProvider>("dummy"); });
        defaultAdProviderName = "max";
        RegisterAdProvider("max", [] { return std::make_shared<ScriptedProvider>("max"); });
    }
};

struct ProviderFactory : AdsTest {
    // Builds a new factory for each call, so no registration carries over. A null provider becomes
    // "(none)", which makes a failed creation show up as a plain text mismatch.
    std::string Create(std::string_view overrides) {
        remote.SetLocalOverrides(overrides);
        TwoProviders factory([this] { return &remote; });
        auto provider = factory.Create();
        return provider ? provider->Name() : "(none)";
    }
};

// An unknown name is not fatal: "other" logs one error and gives the default, while a missing
// setting gives the same default without an error.
TEST_F(ProviderFactory, PicksTheMediationByNameWithTheDefaultForAnUnknownOne) {
    struct Case {
        const char* overrides;
        const char* provider;
        bool error;
    };
    const Case cases[] = {{"{}", "max", false}, {R"({"ads_mediation": "dummy"})", "dummy", false}, {R"({"ads_mediation": "other"})", "max", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overrides);
        // The checks expect exactly one line for each row, so lines from the row before must go.
        log->Clear();
        EXPECT_EQ(Create(c.overrides), c.provider);
        EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Available ad providers: [dummy, max]").size(), 1u);
        EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Unknown AdProvider name").size(), c.error ? 1u : 0u);
        EXPECT_EQ(LinesStartingWith(std::string("[SVDSDK][Ads] Using AdProvider \"") + c.provider + "\"").size(), 1u);
    }
}

// The stored override outranks ads_mediation. A stored name that matches no provider therefore
// gives the fallback with an error, even though the configuration names the valid "dummy".
TEST_F(ProviderFactory, AnEmptyStoredOverrideFallsBackWithTheError) {
    settings->SetString(DefaultAdProviderFactory::AdProviderNameOverridePrefsKey, "");
    EXPECT_EQ(Create(R"({"ads_mediation": "dummy"})"), "max");
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Unknown AdProvider name \"\". Falling back to \"max\"").size(), 1u);
    settings->SetString(DefaultAdProviderFactory::AdProviderNameOverridePrefsKey, "dummy");
    EXPECT_EQ(Create("{}"), "dummy");
}

// One factory creates twice with different settings, so the choice is made anew at every Create.
// The list still holds two names afterwards: repeated creation adds no duplicates.
TEST_F(ProviderFactory, TheSystemRegistersTheTestProviderThenTheMediationOne) {
    DefaultAdProviderFactory factory([this] { return &remote; });
    for (const auto& [overrides, name] : {std::pair{"{}", "max"}, std::pair{R"({"ads_mediation": "dummy"})", "dummy"}}) {
        remote.SetLocalOverrides(overrides);
        auto provider = factory.Create();
        ASSERT_TRUE(provider);
        EXPECT_EQ(provider->Name(), name);
    }
    EXPECT_EQ(factory.RegisteredNames(), (std::vector<std::string>{"dummy", "max"}));
}

struct Banners : AdsTest {};

// Without a configuration banners are on and the position set by the caller counts. With one,
// enable_banners decides, a missing value means off, and the position comes from the configuration
// alone.
TEST_F(Banners, OnWithoutConfigurationOffWhenItLacksEnableBanners) {
    DefaultBannerController unconfigured(nullptr);
    EXPECT_TRUE(unconfigured.BannerEnabled());
    EXPECT_EQ(unconfigured.BannerPosition(), BannerPosition::Bottom);
    unconfigured.SetBannerPosition(BannerPosition::Top);
    EXPECT_EQ(unconfigured.BannerPosition(), BannerPosition::Top);

    Make(R"({"ad_remote_config": {}})");
    DefaultBannerController configured(&ads->ConfigManager());
    EXPECT_FALSE(configured.BannerEnabled());
    configured.SetBannerPosition(BannerPosition::Top);
    EXPECT_EQ(configured.BannerPosition(), BannerPosition::None); // the configuration's, unset

    Make(R"({"ad_remote_config": {"enable_banners": true, "banner_position": "bottom"}})");
    DefaultBannerController positioned(&ads->ConfigManager());
    // Has no effect on the answer, because the configured "bottom" wins over the caller's Top.
    positioned.SetBannerPosition(BannerPosition::Top);
    EXPECT_TRUE(positioned.BannerEnabled());
    EXPECT_EQ(positioned.BannerPosition(), BannerPosition::Bottom);
}

struct Blocker : AdsTest {};

TEST_F(Blocker, WithoutAnOverlayTheDefaultBlockerNeitherThrowsNorLogs) {
    // The instance is static and shared by the tests of the process, so it is emptied here first.
    AdBlocker::Instance = {};
    DefaultAdBlocker blocker;
    log->Clear();
    EXPECT_NO_THROW(blocker.Enable());
    EXPECT_NO_THROW(blocker.Disable());
    EXPECT_TRUE(log->Entries().empty());
}

// The component sits on the root, which stays active while the child overlay is switched on and
// off.
TEST_F(Blocker, TheDefaultBlockerSwitchesTheOverlayThatWokeLast) {
    Engine::GameObject& root = Engine::GameObject::Create("Blocker");
    Engine::GameObject& overlay = Engine::GameObject::Create("Overlay");
    overlay.GetTransform().SetParent(&root.GetTransform());
    overlay.SetActive(false);
    AdBlocker& component = root.AddComponent<AdBlocker>();
    component.button = overlay.AddComponent<Engine::Button>();
    // The component becomes the shared instance when it wakes, and that takes a step of the
    // driver. The blocker would find no overlay before it.
    driver.Step(1);
    ASSERT_EQ(AdBlocker::Instance, Engine::Ref<AdBlocker>(&component));
    DefaultAdBlocker blocker;
    blocker.Enable();
    EXPECT_TRUE(overlay.ActiveSelf());
    blocker.Disable();
    EXPECT_FALSE(overlay.ActiveSelf());
    // Each click sends its own event, so two clicks give two.
    component.OnButtonClick();
    component.OnButtonClick();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Ad_Blocker_Click", "Ad_Blocker_Click"}));
    EXPECT_FALSE(events[0].payload && !events[0].payload->empty());
    // The destruction is carried out by the next step. After it the blocker must accept that the
    // overlay is gone and do nothing.
    Engine::Object::Destroy(&root);
    driver.Step(1);
    EXPECT_NO_THROW(blocker.Enable());
}

struct DelayedWrappers : AdsTest {};

// The wrappers only hold their data until Show. The configuration lists no placement but
// "elsewhere", yet both shows get past that point and are refused because ads are not initialised.
TEST_F(DelayedWrappers, ShowRunsTheShowSequenceOnThePreparedDataWithoutAPlacementCheck) {
    Make(R"({"ad_remote_config": {"placements": {"elsewhere": {}}}})");
    DelayedInterstitialWrapper interstitial(*ads, AdData{"level_end", Analytics::MakePayload({{"source", "menu"}}), nullptr});
    DelayedRewardedWrapper rewarded(*ads, AdData{"revive", nullptr, nullptr});
    EXPECT_TRUE(events.empty()) << "nothing runs before Show";
    const AdShowResult refused = interstitial.Show();
    EXPECT_FALSE(refused.WasShown);
    // A refused show hands back a finished task, so code that awaits it goes on at once.
    EXPECT_TRUE(refused.Task.IsCompleted());
    EXPECT_FALSE(rewarded.Show().WasShown);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Ad_Call_Interstitial", "Ad_Call_Fail_NotInitialized_Interstitial",
                                                      "Ad_Call_Rewarded", "Ad_Call_Fail_NotInitialized_Rewarded"}));
    // Each refused show sends two events, a call and its failure, so index 0 is the interstitial
    // call and index 2 the rewarded one.
    EXPECT_EQ(events[0].payload->at("source"), "menu");
    EXPECT_EQ(events[2].payload->at("placement"), "revive");
}

// The first argument is the iOS value and the second the Android one; the second is the answer
// here.
TEST(PlatformHelper, AnswersTheAndroidForm) { EXPECT_EQ(PlatformHelper::GetId<std::string>("ios", "android"), "android"); }

} // namespace
} // namespace SolVendar::Ads
