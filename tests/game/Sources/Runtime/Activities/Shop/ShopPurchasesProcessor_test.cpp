/*
 * Drives the shop's purchase processor with real popups and checks what a purchase leaves behind.
 * Rewards enter through the rewards manager, which hands them to the processor; it changes the
 * profile, saves it, sends analytics and remembers the grant until a success or a failure picks
 * the popup. ProcessorTest wires that path to recorders and fixed configurations, and BlockingTest
 * adds the input-blocking trees, so that a card's button can be followed from click to outcome.
 * The fixtures share one profile, one received list and one blocked state, so tests that loop over
 * cases reset what they compare before each case.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/BuyPlayOnOfferBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/MakePurchaseCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopCardLooks.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemState.h"
#include "game/Sources/Runtime/Activities/Shop/PurchasePopups.h"
#include "game/Sources/Runtime/Activities/Shop/ShopInputBlockingTrees.h"
#include "game/Sources/Runtime/Activities/Shop/ShopIputBlockerRunner.h"
#include "game/Sources/Runtime/Activities/Shop/ShopPurchasesProcessor.h"
#include "game/Sources/Runtime/Activities/Shop/BoughtItemsTexts.h"
#include "game/Sources/Runtime/Activities/Shop/ShowBoughtItemsCommand.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"
#include "game/Sources/Runtime/System/LiveOps/ShopItemExtensions.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"
#include "tests/game/Sources/Runtime/Activities/Shared/Shop/Purchase/PurchaseTest.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using SolVendar::Rewards::Reward;
using SolVendar::Rewards::UserReward;

struct RecordingEffect final : Effects::IPlayableEffect<> {
    int plays = 0;
    void Play() override { ++plays; }
};

// Keeps the entry of each call, an empty optional included, so the size of the list is the number
// of calls and not the number of haptics found in the configuration.
struct RecordingHaptic final : Commands::INoResponseCommand<std::optional<Haptic::HapticConfig::HapticEntry>> {
    std::vector<std::optional<Haptic::HapticConfig::HapticEntry>> played;
    void Execute(std::optional<Haptic::HapticConfig::HapticEntry> entry) override { played.push_back(entry); }
};

template <typename T>
struct Fixed final : IConfigurationProvider<T> {
    T value;
    // Each call copies the current value into a new object. A change to `value` is therefore seen
    // by the next Get, while a pointer handed out earlier keeps the old contents.
    std::shared_ptr<const T> Get() override { return std::make_shared<const T>(value); }
};

// The processor of the shop's trees with its popups, over the money path's world; NoAdsDays 7.
struct ProcessorTest : PurchaseTest {
    Engine::GameObject& trees = NewObject("ShopTrees");
    Engine::GameObject& noAdsCard = NewObject("NoAdsItem");
    // The initializers of these members run in declaration order, before the constructor body, so
    // the processor exists by the time the body assigns its fields.
    ShopPurchasesProcessor& processor = trees.AddComponent<ShopPurchasesProcessor>();
    std::map<std::string, std::shared_ptr<RecordingEffect>> effects;
    std::shared_ptr<RecordingEffect> shown = std::make_shared<RecordingEffect>();
    std::shared_ptr<RecordingHaptic> haptic = std::make_shared<RecordingHaptic>();
    std::shared_ptr<Fixed<GameConfiguration>> configuration = std::make_shared<Fixed<GameConfiguration>>();

    ProcessorTest() {
        clock->SetUtcNow(Engine::DateTime(2026, 3, 2, 10, 0, 0, Engine::DateTimeKind::Utc));
        // Differs on purpose from the quantity of 30 that the ad-free rewards below carry, so a
        // grant that used the quantity would end on another day and fail.
        configuration->value.NoAdsDays = 7;
        auto haptics = std::make_shared<Fixed<Haptic::HapticConfig>>();
        Haptic::HapticConfig::HapticEntry entry;
        entry.Type = Haptic::HapticConfig::EntryType::GetInfiniteLife;
        haptics->value.Entries.push_back(entry);
        processor.m_inApps = inApps;
        processor.m_rewards = &rewardsManager;
        processor.m_profile = profile;
        processor.m_saveProfile = save;
        processor.m_receivedRewards = received;
        processor.m_inputBlocked = blocked;
        processor.m_gameConfiguration = configuration;
        processor.m_currencyAnalytics = currency;
        processor.m_boosterAnalytics = boosters;
        processor.m_livesAnalytics = lives;
        processor.m_haptic = haptic;
        processor.m_haptics = haptics;
        processor.m_noAdsCard = noAdsCard;
        processor.m_successShowEffect = shown;
        // One recorder per type lets a test tell which effect was played. The ad-free type gets
        // none.
        for (const char* type : {"coins", "infinite_lives", "powerup_erase", "powerup_shuffle", "powerup_move"}) {
            effects[type] = std::make_shared<RecordingEffect>();
            processor.m_typeEffects[type] = effects[type];
        }
        // The popups are built before the next line because that line reaches the bought-items
        // command through the processor. Activation comes last, so whatever starts with the
        // objects finds the fields already assigned.
        PurchasePopups::Build(trees, processor);
        processor.m_showBoughtItems->m_productName = productName;
        noAdsCard.SetActive(true);
        trees.SetActive(true);
    }

    // A new profile for the processor (from `json` when given).
    void FreshProfile(const std::string& json = "") {
        profile = json.empty() ? std::make_shared<PlayerProfile>("Player 1") : PlayerProfileJson::Parse(json).Profile;
        // A fatal assertion in a helper leaves only the helper: after a failed parse the calling
        // test runs on, with the balances unset and the processor still holding its earlier
        // profile.
        ASSERT_TRUE(profile);
        // These four balances are the base of the sums expected below: 100 coins, 2 hammers, 3
        // shuffles and 1 hand. They differ from one another, so a grant sent to the wrong counter
        // shows.
        profile->SetSoftCurrency(100);
        profile->SetHammerPowerupsNumber(2);
        profile->SetShufflePowerupsNumber(3);
        profile->SetHandPowerupsNumber(1);
        processor.m_profile = profile;
    }

    // Counts up for the life of one fixture object. Google Test makes a new fixture for each test,
    // so ids are distinct within a test and start again at 1 in the next.
    std::int64_t nextId = 1;
    UserReward NewReward(const std::string& type, std::int64_t quantity, std::map<std::string, Engine::Json> metadata = {}) {
        UserReward reward;
        reward.Id = nextId++;
        reward.Reward = Reward(type, quantity);
        // With no metadata given the field is left as UserReward makes it and is not set to an
        // empty map.
        if (!metadata.empty()) reward.Metadata = std::move(metadata);
        return reward;
    }
    // Looks the id up in the rewards manager's list of ids still to be reported. The tests read
    // its presence there as the sign that the reward was consumed.
    bool Unreported(std::int64_t id) const {
        const auto& ids = rewardsManager.UnreportedIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    // Declared after the constructor, yet ready when the constructor's body uses it, since all
    // member initializers run before that body.
    std::shared_ptr<ShopItemProductNameState> productName = std::make_shared<ShopItemProductNameState>();
};

TEST_F(ProcessorTest, PercentsScaleTheQuantityOnlyWithBothKeysAndABadProductGrantsNothingButIsConsumed) {
    // 2^62 fits a signed 64-bit integer but not an int. Used as a quantity it tests the clamp to
    // the int range; used as percents with a quantity of 10 the product would be about 4.6e19,
    // past the 64-bit limit of about 9.2e18.
    constexpr std::int64_t Huge = std::int64_t{1} << 62;
    struct Case {
        const char* name;
        std::int64_t quantity;
        std::map<std::string, Engine::Json> metadata;
        int coinsAdded;
        bool logged;
    };
    // With both keys the grant is quantity * percents / 100 without the fraction: 1000 * 150 / 100
    // is 1500, and 10 * 33 / 100 is 3.3, so 3. With the rounding key absent the 10 coins stay 10.
    // In the last case the balance itself stops at the int maximum, so the coins added are that
    // maximum less the 100 already there.
    const std::vector<Case> cases{
        {"150 percent", 1000, {{"percents", 150}, {"items_rounding_type", "floor"}}, 1500, false},
        {"33 percent truncates", 10, {{"percents", 33}, {"items_rounding_type", "floor"}}, 3, false},
        {"percents alone", 10, {{"percents", 33}}, 10, false},
        {"product beyond 64 bits", 10, {{"percents", Huge}, {"items_rounding_type", "floor"}}, 0, true},
        {"negative quantity", -500, {}, 0, true},
        {"negative percents", 100, {{"percents", -50}, {"items_rounding_type", "floor"}}, 0, true},
        {"beyond the int range saturates, logged", Huge, {}, std::numeric_limits<int>::max() - 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The balance and the log are reset because all cases run on one profile; without this a
        // case would inherit the coins and the errors of the one before.
        profile->SetSoftCurrency(100);
        log->Clear();
        const UserReward reward = NewReward("coins", c.quantity, c.metadata);
        rewardsManager.AddReward(reward);
        EXPECT_EQ(profile->SoftCurrency(), 100 + c.coinsAdded);
        EXPECT_TRUE(Unreported(reward.Id)) << "consumed either way";
        EXPECT_EQ(log->Count(Engine::LogLevel::Error) > 0, c.logged);
        // Fatal, because calling back() on an empty list is undefined behaviour.
        ASSERT_FALSE(received->Value().empty());
        EXPECT_EQ(received->Value().back().Id, reward.Id);
    }
}

TEST_F(ProcessorTest, EachTypeGrantsItsOwnAndReportsIt) {
    struct Case {
        const char* type;
        std::int64_t quantity;
        // Takes the fixture as an argument, so the lambdas in the table need no capture and read
        // the profile that FreshProfile has just put in place.
        std::function<void(ProcessorTest&)> check;
        const char* report; // the event sent, none for nothing
    };
    // The expected values are the FreshProfile balances plus the quantity: 100 + 500 coins, 2 + 2
    // hammers, 3 + 2 shuffles, 1 + 2 hands. Lives are counted in milliseconds, so 3'600'000 is one
    // hour. The ad-free type and the unknown "gems" send no event, and "gems" changes nothing in
    // the profile fields checked, yet both are consumed like the others.
    const std::vector<Case> cases{
        {"coins", 500, [](ProcessorTest& t) { EXPECT_EQ(t.profile->SoftCurrency(), 600); }, "Currency_Transaction"},
        {"powerup_erase", 2, [](ProcessorTest& t) { EXPECT_EQ(t.profile->HammerPowerupsNumber(), 4); }, "Item_Transaction"},
        {"powerup_shuffle", 2, [](ProcessorTest& t) { EXPECT_EQ(t.profile->ShufflePowerupsNumber(), 5); }, "Item_Transaction"},
        {"powerup_move", 2, [](ProcessorTest& t) { EXPECT_EQ(t.profile->HandPowerupsNumber(), 3); }, "Item_Transaction"},
        {"infinite_lives", 3'600'000,
         [](ProcessorTest& t) {
             EXPECT_TRUE(t.profile->HasInfiniteLives());
             EXPECT_EQ(t.profile->InfiniteLivesDueTime(), t.clock->UtcNow().AddHours(1));
             EXPECT_EQ(t.haptic->played.size(), 1u) << "lives starting now play the haptic";
         },
         "Item_Transaction"},
        {"noads", 30,
         [](ProcessorTest& t) {
             EXPECT_EQ(t.profile->NoAdsEndDate(), Engine::DateTime::Today().AddDays(7)) << "NoAdsDays, not the quantity";
             EXPECT_FALSE(t.noAdsCard.ActiveSelf());
         },
         nullptr},
        {"gems", 5,
         [](ProcessorTest& t) {
             EXPECT_EQ(t.profile->SoftCurrency(), 100);
             EXPECT_FALSE(t.profile->HasNoAds());
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FreshProfile();
        haptic->played.clear();
        outlets.platform.clear();
        // The ad-free case hides this card, so it is shown again before each case to make the
        // check of its state mean something.
        noAdsCard.SetActive(true);
        const UserReward reward = NewReward(c.type, c.quantity);
        rewardsManager.AddReward(reward);
        c.check(*this);
        EXPECT_TRUE(Unreported(reward.Id));
        EXPECT_EQ(EventNamesSent(), c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{});
    }
}

TEST_F(ProcessorTest, CoinsReportTheScreenAndTheCounterShowsTheBalance) {
    rewardsManager.AddReward(NewReward("coins", 500));
    ASSERT_EQ(outlets.platform.size(), 1u);
    EXPECT_EQ(outlets.platform[0].screenName, std::optional<std::string>("Shop"));
    // The event carries the 500 coins granted and not the new balance, which is 600 here.
    EXPECT_EQ(outlets.platform[0].argumentValue, std::optional<std::string>("500"));
}

TEST_F(ProcessorTest, BoughtLivesExtendARunningPeriodAndStartAnEndedOneFromNow) {
    const Engine::DateTime now = clock->UtcNow();
    struct Case {
        const char* name;
        bool running;
        Engine::DateTime end;
        Engine::DateTime expected;
        std::size_t haptics;
    };
    // The hour is added to the later of now and the old end: an end two hours ahead becomes three,
    // and one five hours past counts for nothing and gives now plus one hour. The haptic goes by
    // the flag and not by the date, so a flag still on with its end passed plays none.
    const std::vector<Case> cases{
        {"running: the end moves on", true, now.AddHours(2), now.AddHours(3), 0},
        {"flag on, end passed: from now", true, now.AddHours(-5), now.AddHours(1), 0},
        {"not running: from now, with the haptic", false, now.AddHours(-5), now.AddHours(1), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProfile();
        profile->SetInfiniteLivesDueTime(c.end);
        if (c.running) profile->SetHasInfiniteLives(true);
        haptic->played.clear();
        std::optional<Engine::DateTime> endAtEvent;
        // The listener reads the due time while the flag's event is being raised, so the check
        // below holds only if the new end is written before the flag. The optional stays empty
        // when no event comes, and the check is then skipped.
        Engine::Connection watch = profile->InfiniteLivesChanged.Connect([&](bool) { endAtEvent = profile->InfiniteLivesDueTime(); });
        rewardsManager.AddReward(NewReward("infinite_lives", 3'600'000));
        EXPECT_TRUE(profile->HasInfiniteLives());
        EXPECT_EQ(profile->InfiniteLivesDueTime(), c.expected);
        EXPECT_EQ(haptic->played.size(), c.haptics);
        if (endAtEvent) {
            EXPECT_EQ(*endAtEvent, c.expected) << "the flag's event sees the new end";
        }
    }
}

TEST_F(ProcessorTest, AnAdFreeGrantKeepsALongerOrPermanentPeriod) {
    const Engine::DateTime today = Engine::DateTime::Today();
    struct Case {
        const char* name;
        Engine::DateTime end;
        bool permanent;
        Engine::DateTime expected;
    };
    // The period that ends later wins: 2 days left is less than 7 and restarts at 7, 30 days left
    // is more and stays. MinValue stands for no end date, and a permanent profile keeps it, so the
    // grant must not put a dated period on top of the flag.
    const std::vector<Case> cases{
        {"none: NoAdsDays from today", Engine::DateTime::MinValue(), false, today.AddDays(7)},
        {"a shorter one restarts", today.AddDays(2), false, today.AddDays(7)},
        {"a 30-day one is kept", today.AddDays(30), false, today.AddDays(30)},
        {"the permanent flag is kept", Engine::DateTime::MinValue(), true, Engine::DateTime::MinValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProfile(c.permanent ? R"({"HasNoAds": true})" : "");
        // UpdateNoAds takes whole days while the difference is a floating-point number. Rounding
        // keeps a value just under 30 from being cut to 29.
        if (c.end != Engine::DateTime::MinValue()) profile->UpdateNoAds(static_cast<int>(std::lround((c.end - today).TotalDays())));
        rewardsManager.AddReward(NewReward("noads", 30));
        EXPECT_EQ(profile->NoAdsEndDate(), c.expected);
        EXPECT_EQ(profile->HasPermanentNoAds(), c.permanent);
        EXPECT_TRUE(profile->HasNoAds());
    }
}

// The grant is in the profile file before the rewards manager reports the reward consumed: a
// crash between the two keeps the paid coins.
TEST_F(ProcessorTest, TheProfileFileHoldsTheGrantBeforeTheRewardIsConsumed) {
    std::atomic<bool> consumedBeforeWrite{false};
    std::atomic<int> writes{0};
    // Made before the save command because the writer below captures it by reference and needs its
    // id while AddReward is still running.
    const UserReward reward = NewReward("coins", 500);
    processor.m_saveProfile = std::make_shared<SavePlayerProfileCommand>(
        profile, folder.path, [&](const std::filesystem::path& path, std::string_view text) {
            // Looks at the consumed list at the very moment the file text holds the granted
            // balance, 100 + 500. Finding the id there already would mean the reward was consumed
            // first, which is the order this test forbids.
            if (text.find("\"SoftCurrency\":600") != std::string_view::npos && Unreported(reward.Id)) consumedBeforeWrite = true;
            ++writes;
            return Engine::AtomicFile::Write(path, text);
        });
    save = processor.m_saveProfile;
    rewardsManager.AddReward(reward);
    EXPECT_GE(writes.load(), 1) << "written before the handler returned";
    EXPECT_FALSE(consumedBeforeWrite.load());
    EXPECT_TRUE(Unreported(reward.Id));
    EXPECT_EQ(SavedValue("SoftCurrency"), "600");
}

TEST_F(ProcessorTest, OneRewardShowsTheSingleItemAndItsEffectSeveralTheBundleWithItsTitle) {
    rewardsManager.AddReward(NewReward("coins", 500));
    // The second argument is empty, so the popup's contents come from the rewards collected by the
    // processor since the last success. One collected reward selects the single-item view, several
    // select the bundle.
    processor.SuccessfulPurchase({"com.game.coins", "t-1"}, {});
    ShowBoughtItemsCommand& bought = *processor.m_showBoughtItems;
    EXPECT_TRUE(processor.m_successPopup->ActiveSelf());
    EXPECT_TRUE(bought.m_singleItemGroup->ActiveSelf());
    EXPECT_TRUE(bought.m_singleItems[0].m_object->ActiveSelf());
    EXPECT_EQ(bought.m_singleItems[0].m_text->GetText(), "+500");
    EXPECT_FALSE(processor.m_bundleContent->ActiveSelf());
    EXPECT_EQ(effects["coins"]->plays, 1);
    EXPECT_EQ(shown->plays, 1);
    // The success empties the collected list. Otherwise the next purchase would also show these
    // 500 coins.
    EXPECT_TRUE(processor.GrantedSinceLastSuccess().empty());

    processor.m_successPopup->SetActive(false);
    productName->SetValue("MEGA_deal");
    rewardsManager.AddReward(NewReward("coins", 1000));
    rewardsManager.AddReward(NewReward("infinite_lives", 5'400'000));
    processor.SuccessfulPurchase({"com.game.bundle", "t-2"}, {});
    EXPECT_TRUE(processor.m_bundleContent->ActiveSelf());
    EXPECT_FALSE(bought.m_singleItemGroup->ActiveSelf());
    EXPECT_EQ(bought.m_bundleName->GetText(), "Mega Deal");
    // The slot depends on the reward's type and not on the order of arrival: coins are in slot 0
    // and lives in slot 5, though they came first and second. Slot 2, whose type was not bought,
    // stays hidden.
    EXPECT_EQ(bought.m_bundleItems[0].m_text->GetText(), "+1000");
    EXPECT_EQ(bought.m_bundleItems[5].m_text->GetText(), "1 hrs");
    EXPECT_FALSE(bought.m_bundleItems[2].m_object->ActiveSelf());
    EXPECT_EQ(effects["coins"]->plays, 1) << "a bundle plays no type effect";
    EXPECT_EQ(effects["infinite_lives"]->plays, 0);
}

TEST_F(ProcessorTest, AFailureReleasesTheBlockHidesThePanelAndShowsTheFailedPopup) {
    int writes = 0;
    Engine::Connection watch = blocked->Changed.Connect([&] { ++writes; });
    blocked->SetValue(true);
    processor.m_processPanel->SetActive(true);
    processor.FailedPurchase({"com.game.coins", ""}, "UserCancelled");
    EXPECT_FALSE(blocked->Value());
    // One write is the test's own true and the other is the release, so the failure writes the
    // state exactly once.
    EXPECT_EQ(writes, 2);
    EXPECT_FALSE(processor.m_processPanel->ActiveSelf());
    EXPECT_TRUE(processor.m_failedPopup->ActiveSelf());
    EXPECT_FALSE(processor.m_successPopup->ActiveSelf());
}

// Through the service: the rewards arrive one by one before the success, two purchases repeat
// no reward id, and every reward reaches the fake game server's consume route.
TEST_F(ProcessorTest, AStorePurchaseIsGrantedBeforeItsSuccessAndConsumedOnTheServer) {
    Run(inApps->FetchCatalog());
    std::vector<std::string> order;
    Engine::Connection heard = rewardsManager.RewardReceived.Connect([&](const UserReward& r) { order.push_back(r.Reward.RewardType); });
    Engine::Connection done = inApps->SuccessfulPurchase.Connect([&](const StoreProduct& p, const auto&) {
        order.push_back("success " + p.Id + (p.TransactionId.empty() ? "" : " with transaction"));
        // Runs inside the success event, where 100 + 1000 coins must already be in the profile.
        EXPECT_EQ(profile->SoftCurrency(), 1100) << "granted before the success";
    });
    inApps->MakePurchase(ShopItemExtensions::ToProduct(bundle), "com.game.bundle", "intent", "config-7");
    Advance(1000ms);
    EXPECT_EQ(order, (std::vector<std::string>{"coins", "powerup_erase", "success com.game.bundle with transaction"}));
    EXPECT_TRUE(processor.m_bundleContent->ActiveSelf());
    // Both listeners go before the second purchase: its coins raise the balance, and the check for
    // 1100 inside the success listener would then fail.
    heard.Disconnect();
    done.Disconnect();
    inApps->MakePurchase(ShopItemExtensions::ToProduct(coins), "com.game.coins", "intent", "config-7");
    Advance(1000ms);
    // Two rewards from the bundle and one from the coins item.
    ASSERT_EQ(received->Value().size(), 3u) << "nothing clears the list but a new request";
    std::set<std::int64_t> ids;
    for (const auto& reward : received->Value()) ids.insert(reward.Id);
    EXPECT_EQ(ids.size(), 3u);
    const auto consumed = [&] {
        const auto all = Consumed();
        return std::set<std::int64_t>(all.begin(), all.end());
    };
    // Consumption reaches the server after the purchase has ended, so the check waits for it.
    // Comparing sets ignores the order of the ids and any id sent more than once.
    EXPECT_TRUE(Until([&] { return consumed() == ids; })) << ::testing::PrintToString(Consumed());
}

// The popups' two blocker runners over the test's ShopInputBlockedState (the scene would inject it).
struct BlockingTest : ProcessorTest {
    BlockingTest() {
        // The trees are switched off while the state is swapped and on again afterwards, so the
        // runners start with the test's state already in their fields.
        trees.SetActive(false);
        for (const auto& runner : trees.GetComponents<ShopIputBlockerRunner>()) runner->m_shopInputBlockedState = blocked;
        trees.GetComponent<BlockShopInputBehaviorTree>()->m_shopInputBlockedState = blocked;
        trees.GetComponent<ShowPurchaseProcessPanelBehaviorTree>()->m_shopInputBlockedState = blocked;
        trees.SetActive(true);
        for (int i = 0; i < panel.GetTransform().ChildCount(); ++i)
            if (panel.GetTransform().GetChild(i).GetGameObject().Name() == PurchasePopups::InputBlockerName)
                blocker = &panel.GetTransform().GetChild(i).GetGameObject();
    }
    // Drawn and hit: active in the hierarchy.
    bool PanelShown() const { return panel.ActiveInHierarchy(); }
    bool BlockerShown() const { return blocker && blocker->ActiveInHierarchy(); }

    // Bound after the ProcessorTest constructor has built the popups and before this fixture's own
    // constructor body, which walks the panel's children to find the blocker. The blocker stays
    // null if no direct child has the expected name, hence the guard in BlockerShown.
    Engine::GameObject& panel = processor.m_processPanel.Value();
    Engine::GameObject* blocker = nullptr;
};

TEST_F(BlockingTest, ThePanelAndItsBlockerFollowEveryWriteAndASuccessTakesBothAway) {
    ASSERT_NE(blocker, nullptr);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(BlockerShown());
    blocked->SetValue(true);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(BlockerShown());
    blocked->SetValue(true);
    EXPECT_TRUE(PanelShown()) << "a second true keeps them";
    blocked->SetValue(false);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(BlockerShown());

    // A success writes no block: hiding the panel must take the blocker with it.
    blocked->SetValue(true);
    processor.SuccessfulPurchase({"com.game.coins", "t-1"}, {});
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(BlockerShown()) << "the game would stay deaf after a purchase";
    EXPECT_TRUE(processor.m_successPopup->ActiveSelf());
    EXPECT_TRUE(blocked->Value()) << "the success leaves the state to the next click";

    blocked->SetValue(true);
    processor.FailedPurchase({"com.game.coins", ""}, "PaymentDeclined");
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(BlockerShown());
    EXPECT_TRUE(processor.m_failedPopup->ActiveSelf());
}

// A play-on card as the game-over popup makes it: a copy of the bundle card template whose buy
// button runs BuyPlayOnOfferBehaviorTree with `command` (none: a card built without one).
Engine::Ref<BundleItemView> PlayOnCard(Engine::GameObject& trees, std::shared_ptr<ShopInputBlockedState> blocked,
                                       MakePlayOnPurchaseCommand* command, const SolVendar::LiveOpsSdk::ShopItem& item) {
    // The button is wired on the template before the copy is made, and the item is set on the copy
    // alone. Tests press the copy, so they also cover that the tree and its references survive
    // instantiation.
    BundleItemView& cardTemplate = ShopCardLooks::BundleCard(trees.GetTransform(), "PlayOnOffer", {560, 300});
    auto& buy = cardTemplate.GetGameObject().AddComponent<BuyPlayOnOfferBehaviorTree>();
    buy.m_inputBlocked = std::move(blocked);
    buy.m_shopItemState = cardTemplate.GetComponentInChildren<ShopItemState>(true);
    if (command) buy.m_makePlayOnPurchaseCommand = Engine::Ref<MakePlayOnPurchaseCommand>(command);
    for (const auto& button : cardTemplate.GetGameObject().GetComponentsInChildren<Engine::Button>(true))
        if (button->GetGameObject().Name() == ShopCardLooks::BuyButtonName)
            TreeButtons::RunOnClick(*button, buy, cardTemplate.GetGameObject());
    // Made without a parent, so the card does not belong to the shop's trees and the tests that
    // use it destroy it at their end.
    BundleItemView& card = Engine::GameObject::Instantiate(cardTemplate, nullptr, false);
    if (auto state = card.GetComponentInChildren<ShopItemState>(true)) state->SetValue(item);
    card.GetGameObject().SetActive(true);
    return Engine::Ref<BundleItemView>(&card);
}

// Searches inactive children too and gives null when no button has the name, which callers must
// check before they click.
Engine::Button* BuyButtonOf(BundleItemView& card) {
    for (const auto& button : card.GetGameObject().GetComponentsInChildren<Engine::Button>(true))
        if (button->GetGameObject().Name() == ShopCardLooks::BuyButtonName) return button.Get();
    return nullptr;
}

// A play-on card bought by its button, through the request command and the grant: blocked
// while the store works, then the outcome's popup.
TEST_F(BlockingTest, APlayOnCardsButtonBlocksRequestsItsItemForGameOverAndTheGrantEndsTheBlock) {
    Engine::GameObject& commandObject = NewObject("PlayOnPurchase");
    auto& command = commandObject.AddComponent<MakePlayOnPurchaseCommand>();
    // The services are matched by position, so this order has to follow the declaration of the
    // struct.
    command.m_services = {inApps, shopState, received, blocked, connectionLost, connection, profile, started, succeeded, failed};
    commandObject.SetActive(true);
    const Engine::Ref<BundleItemView> card = PlayOnCard(trees, blocked, &command, coins);
    ASSERT_TRUE(card);
    Engine::Button* buy = BuyButtonOf(*card);
    ASSERT_NE(buy, nullptr);

    std::string error;
    // A pending outcome keeps the store's answer open until ResolvePending, which gives the test
    // time to see the block and the panel in between.
    store->SetScript(*StoreScript::Parse(R"({"default": {"outcome": "pending"}})", error));
    buy->onClick.Invoke();
    Frames(3);
    EXPECT_TRUE(blocked->Value());
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(command.RemembersItem());
    ASSERT_EQ(EventNamesSent(), std::vector<std::string>{"Store_Product_Purchase_Started"});
    EXPECT_EQ(outlets.platform[0].screenName, std::optional<std::string>("Game_Over"));

    StorePaymentOutcome success;
    success.Succeeded = true;
    success.TransactionId = "t-1";
    ASSERT_TRUE(store->ResolvePending(success));
    Advance(100ms);
    // The item's 500 coins on top of the starting 100. The cancelled purchase further down must
    // leave this 600 unchanged.
    EXPECT_EQ(profile->SoftCurrency(), 600);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(BlockerShown());
    EXPECT_TRUE(processor.m_successPopup->ActiveSelf());
    EXPECT_EQ(Count("Store_Product_Purchase_Success"), 1);

    // A cancelled one: the block released, the failed popup, nothing granted.
    store->SetScript(*StoreScript::Parse(R"({"default": {"outcome": "cancel", "delay_ms": 2000}})", error));
    buy->onClick.Invoke();
    Frames(3);
    EXPECT_TRUE(PanelShown());
    // Runs past the scripted delay of 2000 ms; the check before it sees the panel while the answer
    // is still out.
    Advance(3000ms);
    EXPECT_FALSE(blocked->Value());
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(processor.m_failedPopup->ActiveSelf());
    EXPECT_EQ(profile->SoftCurrency(), 600);
    EXPECT_EQ(Payload("Store_Product_Purchase_Failure", "error"), "UserCancelled");
    Engine::GameObject::Destroy(&card->GetGameObject());
}

// A card whose command is gone releases the block it set, and its press is logged.
TEST_F(BlockingTest, ACardWithoutItsCommandLeavesTheGameUsable) {
    const Engine::Ref<BundleItemView> card = PlayOnCard(trees, blocked, nullptr, coins);
    ASSERT_TRUE(card);
    Engine::Button* buy = BuyButtonOf(*card);
    ASSERT_NE(buy, nullptr);
    buy->onClick.Invoke();
    Frames(2);
    EXPECT_FALSE(blocked->Value());
    EXPECT_FALSE(PanelShown());
    EXPECT_GT(log->Count(Engine::LogLevel::Error), 0);
    Engine::GameObject::Destroy(&card->GetGameObject());
}

TEST(BoughtItemsTextsTest, LivesTextTitleCaseAndRewardTexts) {
    // Below an hour the text is in minutes, 1'800'000 / 60'000 being 30, and zero also reads as
    // minutes. Exactly one hour takes the singular.
    const std::vector<std::pair<std::int64_t, const char*>> lives{
        {3'600'000, "1 hr"}, {5'400'000, "1 hrs"}, {7'200'000, "2 hrs"}, {1'800'000, "30 mins"}, {0, "0 mins"}};
    for (const auto& [ms, text] : lives) EXPECT_EQ(BoughtItemsTexts::LivesText(ms), text) << ms;
    // Underscores and spaces both separate words, and leading, trailing or doubled ones leave no
    // gap. Each word gets a capital first letter and lower case after it, so "MEGA" becomes
    // "Mega".
    const std::vector<std::pair<const char*, const char*>> titles{
        {"MEGA_deal", "Mega Deal"}, {"  big__coins pack ", "Big Coins Pack"}, {"", ""}, {"x", "X"}};
    for (const auto& [from, to] : titles) EXPECT_EQ(BoughtItemsTexts::ConvertToTitleCase(from), to) << from;
    // The type picks the form: a plus for coins, an x for power-ups, days for the ad-free period,
    // a duration for lives and empty text for a type it does not know. The ad-free text is made
    // from the reward's own quantity, unlike the grant, which takes its days from the
    // configuration.
    const std::vector<std::pair<Reward, const char*>> texts{{Reward("coins", 500), "+500"},     {Reward("powerup_move", 3), "x3"},
                                                            {Reward("powerup_erase", 1), "x1"}, {Reward("noads", 7), "7d"},
                                                            {Reward("infinite_lives", 1'800'000), "30 mins"}, {Reward("gems", 2), ""}};
    for (const auto& [reward, text] : texts) EXPECT_EQ(BoughtItemsTexts::RewardText(reward), text) << reward.RewardType;
}

} // namespace
} // namespace Client::Runtime::Testing
