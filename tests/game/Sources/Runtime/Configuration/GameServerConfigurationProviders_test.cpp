/*
 * Checks where configuration providers take their values from, how records parse, and what two
 * installers bind. Most providers here share a DownloadedConfigurations registry: a type must be
 * registered, if only with nullptr, before its provider may be read, and then a held copy, the
 * download and the built-in resource are tried in that order. Ad breaks and generic level settings
 * follow rules of their own. ScopedResourceCatalogue supplies the resources and ScopedLogCapture
 * records what failed loads report, so tests can change a resource between two reads and watch the
 * effect.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Storage/DataFolders.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/AdBreakConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationEventList.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/GameServerConfigurationURLs.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/GenericLevelConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/GameServerConfigurationURLsInstaller.h"
#include "game/Sources/Runtime/Configuration/ShopConfigurationInstaller.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime {
namespace {

// Turns the outcome of a read into text, so refusal and success can be compared in one line. Just
// InvalidOperationError is caught; another exception type leaves the helper and fails the test.
std::string Message(const std::function<void()>& read) {
    try {
        read();
    } catch (const Engine::InvalidOperationError& e) {
        return e.what();
    }
    return "no error";
}

// The comparison is exact, so this wording has to change together with the message the providers
// throw, spelling included.
std::string NotDownloaded(std::string_view type) {
    std::string text = "Configuration ";
    text.append(type).append(" wasn't downloaded yet. Configuration provider should not be used before "
                             "DownloadGameServerConfigurationsCommand finish it's execution");
    return text;
}

TEST(GameServerConfigurationProviders, EveryProviderRefusesBeforeItsTypeIsRegistered) {
    // Resources for two of the types exist from the start, so their refusal below is due to the
    // missing registration and not to a lack of data.
    Engine::ScopedResourceCatalogue resources({{"GameConfiguration", "{}"}, {"RateUsConfiguration", "{}"}});
    auto registry = std::make_shared<DownloadedConfigurations>();
    GameConfigurationProvider game(registry);
    RateUsConfigurationProvider rateUs(registry);
    AdBreakConfigurationProvider adBreak(registry);
    StackGenerationConfigurationProvider patterns(registry);
    EXPECT_EQ(Message([&] { game.Configuration(); }), NotDownloaded("GameConfiguration"));
    EXPECT_EQ(Message([&] { rateUs.Get(); }), NotDownloaded("RateUsConfiguration"));
    EXPECT_EQ(Message([&] { adBreak.Configuration(); }), NotDownloaded("AdBreakConfiguration"));
    EXPECT_EQ(Message([&] { patterns.Get(); }), NotDownloaded("StackGenerationConfiguration"));
    // Another type registered does not open this one.
    registry->Register<GameConfiguration>(nullptr);
    EXPECT_EQ(Message([&] { game.Configuration(); }), "no error");
    EXPECT_EQ(Message([&] { rateUs.Configuration(); }), NotDownloaded("RateUsConfiguration"));
}

// Traces one provider through its sources. With a null download and no resource it returns null
// and keeps nothing, so the resource set afterwards is found and gives 12. That copy is then held:
// registering 30 does not change it, while a new provider on the same registry reads 30 although
// the resource still says 12.
TEST(GameServerConfigurationProviders, PlainOrderIsCopyThenDownloadThenResource) {
    Engine::ScopedLogCapture log;
    Engine::ScopedResourceCatalogue resources;
    auto registry = std::make_shared<DownloadedConfigurations>();
    RateUsConfigurationProvider provider(registry);
    registry->Register<RateUsConfiguration>(nullptr);

    EXPECT_EQ(provider.Configuration(), nullptr); // no resource: logged, nothing kept
    ASSERT_EQ(log->Entries().size(), 1u);
    EXPECT_EQ(log->Entries()[0].message, "Failed to load JSON file: RateUsConfiguration");
    resources.Set("RateUsConfiguration", R"({"UnlockLevel": 12})");
    // Stops the test on null, since the next line dereferences the result.
    ASSERT_NE(provider.Configuration(), nullptr); // tried again
    EXPECT_EQ(provider.Configuration()->UnlockLevel, 12);

    // A held copy stays, whatever is registered later.
    registry->Register(std::make_shared<const RateUsConfiguration>(RateUsConfiguration{.UnlockLevel = 30}));
    EXPECT_EQ(provider.Configuration()->UnlockLevel, 12);
    // A new provider takes the download over the resource.
    RateUsConfigurationProvider fresh(registry);
    EXPECT_EQ(fresh.Configuration()->UnlockLevel, 30);
}

TEST(GameServerConfigurationProviders, AdBreakTakesTheRemoteValueThenTheResourceNeverTheDownload) {
    Engine::ScopedResourceCatalogue resources;
    resources.Set("AdBreakConfiguration",
                  R"({"InactivityTimeoutSeconds": 60, "RewardCoinsAmount": 5, "TimeoutBeforeAdMs": 1500, "IsEnabled": true})");
    auto registry = std::make_shared<DownloadedConfigurations>();
    // Registration is still needed to open the provider, but the value is ignored: 999 differs
    // from the remote 50 and the resource's 5, so it would show if it were used.
    registry->Register(std::make_shared<const AdBreakConfiguration>(1, 999, 1, false));

    // Answers the key adBreak alone and gives a null Json for another key, so reading 50 proves
    // which key the provider asks for. A null Json counts as no remote value, as the next provider
    // shows.
    AdBreakConfigurationProvider remote(registry, [](std::string_view key) {
        return key == "adBreak" ? Engine::Json{{"RewardCoinsAmount", 50}, {"IsEnabled", true}} : Engine::Json();
    });
    EXPECT_EQ(remote.Configuration()->RewardCoinsAmount(), 50);

    AdBreakConfigurationProvider none(registry, [](std::string_view) { return Engine::Json(); });
    const auto fromResource = none.Configuration();
    EXPECT_EQ(fromResource->RewardCoinsAmount(), 5);
    EXPECT_EQ(fromResource->InactivityTimeoutSeconds(), 60);

    // A remote configuration that fails to read is logged and counts as none.
    Engine::ScopedLogCapture log;
    // The return type must be spelled out: a body that just throws would be deduced as void, which
    // does not convert to the Json the callback has to return.
    AdBreakConfigurationProvider failing(registry, [](std::string_view) -> Engine::Json {
        throw Engine::FormatError("the defaults are broken");
    });
    EXPECT_EQ(failing.Configuration()->RewardCoinsAmount(), 5);
    EXPECT_TRUE(log->Contains("the defaults are broken"));

    EXPECT_DOUBLE_EQ(AdBreakConfigurationExtensions::TimeoutBeforeAdMsAsState(fromResource)->Value(), 1500.0);
    EXPECT_EQ(AdBreakConfigurationExtensions::RewardCoinsAmountAsState(fromResource)->Value(), 5);
    EXPECT_TRUE(AdBreakConfigurationExtensions::IsEnabledAsState(fromResource)->Value());
}

// Configuration and Editable give access to the same object, so an edit reaches whoever already
// holds the pointer: held reads 0.25 after the change, not 1.5. The last check compares addresses,
// so handing out a copy with equal values would fail it.
TEST(GameServerConfigurationProviders, TheGameConfigurationIsOneSharedEditableObject) {
    Engine::ScopedResourceCatalogue resources;
    resources.Set("GameConfiguration", R"({"MaxMergeTime": 1.5})");
    auto registry = std::make_shared<DownloadedConfigurations>();
    registry->Register<GameConfiguration>(nullptr);
    GameConfigurationProvider provider(registry);
    const std::shared_ptr<const GameConfiguration> held = provider.Configuration();
    provider.Editable()->MaxMergeTime = 0.25f;
    EXPECT_FLOAT_EQ(held->MaxMergeTime, 0.25f);
    EXPECT_EQ(provider.Configuration(), held);
}

// No registry is involved, so reading is allowed at once. Without a resource Get returns default
// settings with cost 0 and logs the failure; that default is not kept, since the resource set next
// gives 900. A value passed to Set wins even after the resource has been read.
TEST(GameServerConfigurationProviders, GenericLevelSettingsAreTheValueSetElseTheResource) {
    Engine::ScopedLogCapture log;
    Engine::ScopedResourceCatalogue resources;
    GenericLevelConfigurationProvider provider;
    EXPECT_EQ(provider.Get().PlayOnCost(), 0);
    // back() needs at least one entry, so this relies on the Get above having logged.
    EXPECT_EQ(log->Entries().back().message, "Failed to load JSON file: GenericLevelConfiguration");
    resources.Set("GenericLevelConfiguration", R"({"playon_cost": 900, "scale_brc": 0.5})");
    EXPECT_EQ(provider.Get().PlayOnCost(), 900);
    provider.Set(GenericLevelConfiguration(1, 2, 3, 0.0f, 1, 1.0f, false, 1));
    EXPECT_EQ(provider.Get().PlayOnCost(), 1);
}

// Each booster entry names just some of its members, and a booster is found by its key, with null
// for a name that is not in the file. The key tutoriallevels is lower case in the text and still
// fills TutorialLevels. A top-level array gives no configuration at all.
TEST(GameConfiguration, MissingKeysKeepTheirDefaultsAndBoostersAreByName) {
    const auto c = GameConfiguration::Parse(R"({"ScorePerChip": 4, "BoostersConfiguration": {
        "Hammer": {"InitNumber": 2, "Cost": 150, "UnlockLevel": 8}, "Shuffle": {"Cost": 90}, "Hand": {"UnlockLevel": 12}},
        "PlayerConfiguration": {"MaxLivesAmount": 5, "LifePrice": 100}, "tutoriallevels": [1, 3]})");
    ASSERT_TRUE(c);
    // None of the members from here to EmptyCellsToAlarmHint appear in the text above, so these
    // numbers are the record's defaults.
    EXPECT_EQ(c->NoAdsDays, 14);
    EXPECT_FLOAT_EQ(c->ChapterMusicVolume, 0.75f);
    EXPECT_FLOAT_EQ(c->ChapterAmbientSoundVolume, 0.4f);
    EXPECT_EQ(c->RedirectToLobbyAfterLevel, 5);
    EXPECT_EQ(c->NoAdsUnlockLevel, 15);
    EXPECT_EQ(c->LevelWinMultiplierUnlockLevel, 4);
    EXPECT_EQ(c->EmptyCellsToAlarmHint, 2);
    ASSERT_NE(c->Booster("Hammer"), nullptr);
    EXPECT_EQ(c->Booster("Hammer")->InitNumber, 2);
    EXPECT_EQ(c->Booster("Shuffle")->Cost, 90);
    EXPECT_EQ(c->Booster("Hand")->UnlockLevel, 12);
    EXPECT_EQ(c->Booster("Magnet"), nullptr);
    ASSERT_TRUE(c->PlayerConfiguration);
    EXPECT_EQ(c->PlayerConfiguration->MaxLivesAmount(), 5);
    EXPECT_EQ(c->PlayerConfiguration->LifePrice(), 100);
    EXPECT_EQ(c->TutorialLevels, (std::vector<int>{1, 3}));
    EXPECT_FALSE(GameConfiguration::Parse("[]"));
}

// Each text list a reminder draws from must hold a text; the problems name every empty one.
TEST(FeatureConfigurationRecords, NotificationsValidateNamesEveryEmptyTextList) {
    const auto full = NotificationsConfiguration::Parse(
        R"({"DailyNotificationsMessages": ["a"], "CompleteLevelMessages": ["b"], "RaceMessages": ["c"],
            "DailyRewardsMessages": ["d"], "DailyChallengeMessages": ["e"]})");
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->Validate().empty());
    NotificationsConfiguration partial = *full;
    partial.RaceMessages.clear();
    partial.DailyChallengeMessages.clear();
    EXPECT_EQ(partial.Validate(), (std::vector<std::string>{"RaceMessages has no text", "DailyChallengeMessages has no text"}));
    // Parsing and validating are separate steps: an empty object parses, and Validate then reports
    // all five lists.
    EXPECT_EQ(NotificationsConfiguration::Parse("{}")->Validate().size(), 5u);
}

// Lists are all or nothing, while tables lose single entries. One number among the texts empties
// RaceMessages without touching its neighbour, and the text "9" is not converted, so the seconds
// stay 0.
TEST(FeatureConfigurationRecords, MembersOfTheWrongShapeKeepTheirDefaults) {
    const auto notifications = NotificationsConfiguration::Parse(
        R"({"DefaultTitle": "T", "RaceMessages": ["a", 2], "DailyChallengeMessages": ["x", "y"], "RaceNotificationSeconds": "9"})");
    ASSERT_TRUE(notifications);
    EXPECT_EQ(notifications->DefaultTitle, "T");
    EXPECT_TRUE(notifications->RaceMessages.empty());
    EXPECT_EQ(notifications->DailyChallengeMessages, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(notifications->RaceNotificationSeconds, 0);

    // Entry a has a text where a number belongs and is dropped; b and c remain in file order, so
    // the table is not sorted.
    const auto scores = CellUnlockScoreTableConfiguration::Parse(R"({"ScoreTable": {"b": 20, "a": "x", "c": 5}})");
    ASSERT_TRUE(scores);
    ASSERT_EQ(scores->ScoreTable.size(), 2u);
    EXPECT_EQ(scores->ScoreTable[0].first, "b");
    EXPECT_EQ(scores->Find("c"), 5);

    // Of the four keys, x is not a number and 3 holds no list, so both go. What remains is 10 and
    // then 0, again in file order, which puts key 0 at position 1.
    const auto mechanics = GameplayMechanicsConfiguration::Parse(
        R"({"PepperTargets": {"10": [{"Targets": ["Egg"]}], "x": [], "0": [{"Targets": ["Wood", "Egg"]}], "3": 4}})");
    ASSERT_TRUE(mechanics);
    ASSERT_EQ(mechanics->PepperTargets.size(), 2u);
    EXPECT_EQ(mechanics->PepperTargets[1].first, 0);
    EXPECT_EQ(mechanics->PepperTargets[1].second[0].Targets, (std::vector<std::string>{"Wood", "Egg"}));

    // The fraction 2.5 empties the whole first list, the valid 1 included.
    const auto analytics = AnalyticsConfiguration::Parse(R"({"AppsflyerGameEndEventLevels": [1, 2.5], "AppsflyerGameCompleteEventLevels": [10]})");
    ASSERT_TRUE(analytics);
    EXPECT_TRUE(analytics->AppsflyerGameEndEventLevels.empty());
    EXPECT_EQ(analytics->AppsflyerGameCompleteEventLevels, (std::vector<int>{10}));
}

TEST(FeatureConfigurationRecords, EveryShippedResourceParsesIntoItsRecord) {
    // Reads the shipped file as raw characters. The check inside is EXPECT because ASSERT needs a
    // function returning void; an unopened file therefore yields an empty text, and the parse that
    // follows fails as well.
    const auto text = [](const char* name) {
        std::ifstream file(Engine::DataFolders::DefaultResources() / (std::string(name) + ".json"));
        EXPECT_TRUE(file) << name;
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    Engine::ScopedLogCapture log;
    EXPECT_TRUE(GameConfiguration::Parse(text("GameConfiguration")));
    EXPECT_TRUE(CellUnlockScoreTableConfiguration::Parse(text("CellUnlockScoreTableConfiguration")));
    EXPECT_TRUE(NotificationsConfiguration::Parse(text("NotificationsConfiguration")));
    EXPECT_TRUE(AnalyticsConfiguration::Parse(text("AnalyticsConfiguration")));
    EXPECT_TRUE(AdBreakConfiguration::Parse(text("AdBreakConfiguration")));
    EXPECT_TRUE(RateUsConfiguration::Parse(text("RateUsConfiguration")));
    EXPECT_TRUE(GameplayMechanicsConfiguration::Parse(text("GameplayMechanicsConfiguration")));
    // This one is checked as plain JSON, not through a record as the others are.
    EXPECT_TRUE(Engine::TryParseJson(text("GenericLevelConfiguration")).Value);
    const auto general = DailyChallengeGeneralConfiguration::Parse(text("DailyChallengeGeneralConfiguration"));
    ASSERT_TRUE(general);
    EXPECT_FALSE(general->RegularMilestones.empty());
    const auto urls = GameServerConfigurationURLs::Parse(text("GameServerConfigurationURLs"));
    ASSERT_TRUE(urls);
    EXPECT_EQ(urls->DailyChallengeConfigurations.size(), 12u);
    const auto events = DailyChallengeConfigurationEventList::Parse(text("DailyChallengeEvents"));
    ASSERT_TRUE(events);
    EXPECT_EQ(events->Events.size(), 12u);
    for (int month = 1; month <= 12; ++month) {
        const std::string name = DailyChallengeConfiguration::MonthResourceName(month);
        EXPECT_TRUE(DailyChallengeConfiguration::Parse(text(name.c_str()))) << name;
    }
    EXPECT_TRUE(DailyChallengeConfiguration::Parse(text("DailyChallengeMonthDefaultConfiguration")));
    const auto shop = ShopConfiguration::Parse(text("ShopConfiguration"));
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->Items().size(), 3u);
    // A record can parse and still log a skipped member, so each entry, whatever its level, counts
    // as a failure.
    for (const auto& entry : log->Entries()) ADD_FAILURE() << "logged: " << entry.message;
}

} // namespace
} // namespace Client::Runtime

namespace Client::Runtime {
namespace {

// The shop is bound even without its resource, as an empty list plus a log entry, so users of the
// container can resolve it either way. In the second text the bare 7 is not an item and is
// dropped, leaving one item.
TEST(ShopConfiguration, TheInstallerBindsTheBuiltInShopAndItemPropertiesReadTheHeldItem) {
    Engine::ScopedLogCapture log;
    Engine::ScopedResourceCatalogue resources;
    {
        Engine::DiContainer container;
        ShopConfigurationInstaller().InstallBindings(container);
        EXPECT_TRUE(container.Resolve<ShopConfiguration>()->Items().empty());
        EXPECT_EQ(log->Entries().back().message, "Failed to load JSON file: ShopConfiguration");
    }
    resources.Set("ShopConfiguration", R"({"Items": [{"Id": "powerup_move", "Amount": 3, "SoftPrice": 500}, 7]})");
    Engine::DiContainer container;
    ShopConfigurationInstaller().InstallBindings(container);
    const auto shop = container.Resolve<ShopConfiguration>();
    ASSERT_EQ(shop->Items().size(), 1u);
    EXPECT_EQ(shop->Items()[0].Id(), "powerup_move");

    // The lambda captures the shared pointer by value, which keeps the shop alive for as long as
    // the property can be read.
    auto held = std::make_shared<BehaviorTree::FuncStateProperty<std::shared_ptr<const ShopItemConfiguration>>>(
        [shop] { return std::make_shared<const ShopItemConfiguration>(shop->Items()[0]); });
    EXPECT_EQ(ShopItemExtension::Amount(held)->Value(), 3);
    EXPECT_EQ(ShopItemExtension::SoftPrice(held)->Value(), 500);
}

// Unlike the shop, these URLs stay unbound when the resource is missing, so TryResolve gives null
// and a user has to allow for that. When the resource is there, text keys become month numbers: 5
// is kept, while 13 lies outside 1 to 12 and is dropped.
TEST(GameServerConfigurationURLs, TheInstallerBindsNothingWithoutItsResource) {
    Engine::ScopedLogCapture log;
    Engine::ScopedResourceCatalogue resources;
    Engine::DiContainer empty;
    GameServerConfigurationURLsInstaller().InstallBindings(empty);
    EXPECT_EQ(empty.TryResolve<GameServerConfigurationURLs>(), nullptr);
    EXPECT_EQ(log->Entries().back().message, "Failed to load JSON file: GameServerConfigurationURLs");
    resources.Set("GameServerConfigurationURLs", R"({"DailyChallengeEvents": "e", "DailyChallengeConfigurations": {"5": "m5", "13": "x"}})");
    Engine::DiContainer container;
    GameServerConfigurationURLsInstaller().InstallBindings(container);
    const auto urls = container.Resolve<GameServerConfigurationURLs>();
    EXPECT_EQ(urls->DailyChallengeEvents, "e");
    EXPECT_EQ(urls->DailyChallengeConfigurations, (std::map<int, std::string>{{5, "m5"}}));
}

} // namespace
} // namespace Client::Runtime
