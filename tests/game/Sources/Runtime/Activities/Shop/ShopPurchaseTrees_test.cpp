/*
 * Drives the shop's two ways of buying and checks their effects on the states, popups, profile and
 * analytics. ShopClickTest runs a card's click tree, which blocks input and starts a store
 * purchase, with the popups built around it; CoinPurchaseTest writes product ids into the buy
 * request and lets the runner execute the coin purchase tree. The blocked state and the buy
 * request link the parts: a click sets the block and whichever way it ends must release it, and a
 * pending request stops a click from buying. Small recording doubles note effects, currency
 * reports and counter values in the order they come.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/MakePurchaseCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemState.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/ISoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Activities/Shop/PurchasePopups.h"
#include "game/Sources/Runtime/Activities/Shop/ShopInputBlockingTrees.h"
#include "game/Sources/Runtime/Activities/Shop/ShopInputHandlerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shop/ShopInputHandlerRunner.h"
#include "game/Sources/Runtime/Activities/Shop/ShopIputBlockerRunner.h"
#include "game/Sources/Runtime/Activities/Shop/ShopItemBuyRequestState.h"
#include "game/Sources/Runtime/Activities/Shop/ShopItemClickBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shop/ShopPurchasesProcessor.h"
#include "game/Sources/Runtime/Configuration/ShopConfiguration.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"
#include "tests/game/Sources/Runtime/Activities/Shared/Shop/Purchase/PurchaseTest.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
namespace BTE = BehaviorTree::Engine;

// Notes its plays and completions into `order` ("play" / "complete").
class RecordingEffect final : public Effects::Effect<> {
public:
    // Held by pointer so that a copy made by Clone, and the fixture that takes this pointer, write
    // to and read from the same list.
    std::shared_ptr<std::vector<std::string>> order = std::make_shared<std::vector<std::string>>();
    void Play() override { order->push_back("play"); }
    // Notes a single "play" and is complete at once, so code waiting on the effect is not held up
    // by it.
    Engine::Task<> PlayAsync() override {
        Play();
        return Engine::Task<>::CompletedTask();
    }
    void Complete() override { order->push_back("complete"); }
    bool IsPlaying() const override { return false; }
    float Duration() const override { return 0; }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RecordingEffect>(*this); }
};

// The currency report as the tree hands it over (the purchase type is not in the event).
struct RecordingCurrency final : Analytics::SendCurrencyTransactionAnalyticsEventCommand {
    using SendCurrencyTransactionAnalyticsEventCommand::SendCurrencyTransactionAnalyticsEventCommand;
    std::vector<EventData> sent;
    void Execute(EventData data) override {
        // The copy is stored first because the data is moved into the base call. The base still
        // sends the real event, so tests can check both the recorded data and the outgoing
        // payload.
        sent.push_back(data);
        SendCurrencyTransactionAnalyticsEventCommand::Execute(std::move(data));
    }
};

// A coins counter state that keeps what it was told.
struct CounterState final : ISoftCurrencyCounterViewState, BehaviorTree::BaseStateProperty<int> {
    // Starts at -1, which is no balance a test sets, so it marks a counter that was not written.
    int value = -1;
    int Value() const override { return value; }
    void SetValue(int v) override { value = v; }
    Engine::Vector3 WorldPosition() const override { return {}; }
};

// One run of a tree that ends in its first tick.
void RunOnce(const BehaviorTree::NodePtr& tree) {
    // There is no loop here: a tree that needs a second tick would be ended after its first. The
    // result of Execute is not looked at.
    tree->OnStart();
    tree->Execute();
    tree->OnEnd();
}

// A shop card's buy tree over the money path, with the run's grant and its popups: the
// card's item, the screen's purchase request, the click haptic and the screen's states.
struct ShopClickTest : PurchaseTest {
    Engine::GameObject& trees = NewObject("ShopTrees");
    ShopPurchasesProcessor& processor = trees.AddComponent<ShopPurchasesProcessor>();
    Engine::GameObject& card = NewObject("CoinsItem");
    ShopItemState& item = card.AddComponent<ShopItemState>();
    RecordingEffect& haptic = card.AddComponent<RecordingEffect>();
    ShopItemClickBehaviorTree& click = card.AddComponent<ShopItemClickBehaviorTree>();
    Engine::GameObject& purchaseObject = NewObject("ShopPurchase");
    MakePurchaseCommand& purchase = purchaseObject.AddComponent<MakePurchaseCommand>();
    std::shared_ptr<ShopItemBuyRequestState> request = std::make_shared<ShopItemBuyRequestState>();
    std::shared_ptr<ShopItemProductNameState> name = std::make_shared<ShopItemProductNameState>();
    // Shares the effect's list, so haptic plays, block writes and name writes land in one sequence
    // and their relative order can be compared. The haptic has to be declared before this line.
    std::shared_ptr<std::vector<std::string>> order = haptic.order;
    // Declared last, so they are destroyed before the list and the name state that their callbacks
    // use.
    Engine::Connection blockWrites, nameWrites;

    ShopClickTest() {
        processor.m_inApps = inApps;
        processor.m_rewards = &rewardsManager;
        processor.m_profile = profile;
        processor.m_saveProfile = save;
        processor.m_receivedRewards = received;
        processor.m_inputBlocked = blocked;
        processor.m_currencyAnalytics = currency;
        PurchasePopups::Build(trees, processor);
        // Each object is switched on only once its fields are set, so that whatever runs on
        // activation finds them filled.
        trees.SetActive(true);
        purchase.m_services = {inApps, shopState, received, blocked, connectionLost, connection, profile, started, succeeded, failed};
        purchaseObject.SetActive(true);
        // Set before the item is put into the card's state, from which the click takes the name;
        // the test later expects it back as "name COINS_pile".
        coins.ItemProduct.DisplayNameKey = "COINS_pile";
        item.SetValue(coins);
        click.m_shopItemState = Engine::Ref<ShopItemState>(&item);
        click.m_makePurchaseCommand = Engine::Ref<MakePurchaseCommand>(&purchase);
        click.m_clickHaptic = Engine::Ref<Effects::Effect<>>(&haptic);
        click.m_shopItemBuyRequestState = request;
        click.m_shopInputBlockedState = blocked;
        click.m_shopItemProductNameState = name;
        card.SetActive(true);
        // Connected at the end of the setup, so writes made while wiring are not noted and the
        // list starts empty at the first click.
        blockWrites = blocked->Changed.Connect([this] { order->push_back(blocked->Value() ? "block" : "release"); });
        nameWrites = name->Changed.Connect([this] { order->push_back("name " + name->Value()); });
    }
    // The component's Execute only builds the tree; RunOnce is what ticks it.
    void Click() { RunOnce(click.Execute()); }
    void Script(const char* json) {
        std::string error;
        const auto script = StoreScript::Parse(json, error);
        ASSERT_TRUE(script) << error;
        store->SetScript(*script);
    }
};

// A click blocks, plays the haptic, names the bought item for the success popup and starts
// the shop's purchase of the card's item; the store's failure releases the block and shows
// the failed popup.
TEST_F(ShopClickTest, AClickBlocksPlaysTheHapticNamesTheItemAndBuysItForTheShop) {
    // The delay leaves a stretch in which the purchase is still running: the block is checked
    // after three frames, and the outcome after 1500 ms, well past the 1000 ms.
    Script(R"({"default": {"outcome": "cancel", "delay_ms": 1000}})");
    Click();
    EXPECT_EQ(*order, (std::vector<std::string>{"block", "play", "name COINS_pile"}));
    Frames(3);
    EXPECT_TRUE(blocked->Value());
    EXPECT_TRUE(purchase.RemembersItem());
    // Stops the test here if no event went out, since the next line reads the first one.
    ASSERT_EQ(EventNamesSent(), std::vector<std::string>{"Store_Product_Purchase_Started"});
    EXPECT_EQ(outlets.platform[0].screenName, std::optional<std::string>("Shop"));

    Advance(1500ms);
    EXPECT_FALSE(blocked->Value());
    EXPECT_EQ(order->back(), "release");
    EXPECT_TRUE(processor.m_failedPopup->ActiveSelf());
    EXPECT_FALSE(processor.m_processPanel->ActiveSelf());
    EXPECT_EQ(Count("Store_Product_Purchase_Failure"), 1);
}

// With a coin purchase pending the click buys nothing, and the block it set does not outlive
// it (the shop stayed deaf for good).
TEST_F(ShopClickTest, AClickWhileACoinPurchaseIsPendingReleasesItsBlockAndBuysNothing) {
    // Nothing in this fixture serves the buy request, so it is still pending when the click comes.
    request->SetValue(std::string("powerup_erase"));
    Click();
    Frames(3);
    // The block and the haptic come before the pending request is noticed. There is no "name"
    // entry, so the success popup's item is not replaced by one that was not bought.
    EXPECT_EQ(*order, (std::vector<std::string>{"block", "play", "release"}));
    EXPECT_FALSE(blocked->Value());
    EXPECT_FALSE(processor.m_processPanel->ActiveSelf());
    EXPECT_FALSE(purchase.RemembersItem());
    EXPECT_TRUE(liveOps->CallNames().empty()) << "no refetch";
    EXPECT_TRUE(outlets.platform.empty());
    EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 1);
}

TEST_F(ShopClickTest, ACardWithoutItsItemStateReleasesTheBlockAndThrows) {
    click.m_shopItemState = nullptr;
    // Building the tree works without the item state; the missing reference only shows when the
    // tree is ticked.
    const BehaviorTree::NodePtr tree = click.Execute();
    tree->OnStart();
    // The exception leaves the tick before OnEnd is called, so the release checked next has to
    // come from the tree itself as the exception passes through.
    EXPECT_THROW(tree->Execute(), Engine::NullReferenceError);
    EXPECT_FALSE(blocked->Value());
    EXPECT_TRUE(liveOps->CallNames().empty());
}

// The purchase panel's tree at every write: a second true completes the show effect and plays
// it again; false hides the panel and completes it.
TEST_F(ShopClickTest, EachBlockedWriteRestartsThePanelsShowEffect) {
    Engine::GameObject& panel = processor.m_processPanel.Value();
    auto& effect = panel.AddComponent<RecordingEffect>();
    trees.GetComponent<ShowPurchaseProcessPanelBehaviorTree>()->m_showEffect = Engine::Ref<Effects::Effect<>>(&effect);
    // The runners were already active with the state they got when the popups were built.
    // Switching the object off, changing the state and switching it on again makes them listen to
    // this test's state.
    for (const auto& runner : trees.GetComponents<ShopIputBlockerRunner>()) {
        runner->GetGameObject().SetActive(false);
        runner->m_shopInputBlockedState = blocked;
        runner->GetGameObject().SetActive(true);
    }
    // The trees read the state themselves, so they must be given the same one that the runners
    // listen to.
    trees.GetComponent<BlockShopInputBehaviorTree>()->m_shopInputBlockedState = blocked;
    trees.GetComponent<ShowPurchaseProcessPanelBehaviorTree>()->m_shopInputBlockedState = blocked;
    blocked->SetValue(true);
    // Writes the value it already has. The second "complete" and "play" below appear only if equal
    // writes are announced too.
    blocked->SetValue(true);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(*effect.order, (std::vector<std::string>{"complete", "play", "complete", "play"}));
    blocked->SetValue(false);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(effect.order->back(), "complete");
}

// The coin-priced booster purchase at every write of the buy request: the hammer, shuffle and
// hand offers of the shop configuration, charged only when the coins cover the price.
struct CoinPurchaseTest : PurchaseTest {
    std::shared_ptr<ShopItemBuyRequestState> request = std::make_shared<ShopItemBuyRequestState>();
    std::shared_ptr<CounterState> counter = std::make_shared<CounterState>();
    // Built with the real sender and profile, so a report also goes out as an event that carries
    // the profile's balance.
    std::shared_ptr<RecordingCurrency> reports = std::make_shared<RecordingCurrency>(sender, profile);
    Engine::GameObject& object = NewObject("ShopInputHandler");
    ShopInputHandlerBehaviorTree& tree = object.AddComponent<ShopInputHandlerBehaviorTree>();

    CoinPurchaseTest() {
        tree.m_shopItemBuyRequestState = request;
        tree.m_playerProfile = profile;
        // Each offer is an id, an amount and a price in coins. The second "powerup_erase" would
        // sell 9 hammers for 1 coin if a later offer won over the first, and "coins" is an offer
        // that the booster purchase does not serve.
        tree.m_shopConfiguration = std::make_shared<ShopConfiguration>(std::vector<ShopItemConfiguration>{
            {"powerup_erase", 3, 100}, {"powerup_shuffle", 2, 150}, {"powerup_move", 1, 200}, {"coins", 500, 10}, {"powerup_erase", 9, 1}});
        tree.m_softCurrencyCounterViewState = counter;
        tree.m_sendCurrencyTransactionAnalyticsEventCommand = reports;
        auto& instruction = object.AddComponent<BTE::BehaviorTreeYieldInstruction>();
        auto& runner = object.AddComponent<ShopInputHandlerRunner>();
        // The runner watches the request and starts the tree through the run instruction whenever
        // it is written, so tests only write ids and do not run the tree themselves.
        runner.m_state = request;
        runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
        runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
        object.SetActive(true);
    }
    // Compared as a whole, so a test also notices when a booster that was not bought changes.
    struct Counts {
        int coins, hammers, shuffles, hands;
        bool operator==(const Counts&) const = default;
    };
    Counts Now() const {
        return {profile->SoftCurrency(), profile->HammerPowerupsNumber(), profile->ShufflePowerupsNumber(), profile->HandPowerupsNumber()};
    }
};

TEST_F(CoinPurchaseTest, ACoveredBoosterRequestIsChargedGrantedReportedAndCleared) {
    struct Case {
        const char* id;
        Counts after;
        int price;
        const char* purchaseType;
    };
    // From 250 coins, 2 hammers, 3 shuffles, 1 hand; the first offer of an id decides.
    const std::vector<Case> cases{
        {"powerup_erase", {150, 5, 3, 1}, 100, "Hammer"},
        {"powerup_shuffle", {100, 2, 5, 1}, 150, "Shuffle"},
        {"powerup_move", {50, 2, 3, 2}, 200, "Hand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The profile carries over from case to case, so all four numbers are set again. The first
        // case then goes from 250 to 150 coins (price 100) and from 2 to 5 hammers (amount 3),
        // with shuffles and hands unchanged.
        profile->SetSoftCurrency(250);
        profile->SetHammerPowerupsNumber(2);
        profile->SetShufflePowerupsNumber(3);
        profile->SetHandPowerupsNumber(1);
        reports->sent.clear();
        outlets.platform.clear();
        // No frame is advanced between this write and the checks, so the purchase has to finish
        // within the write itself.
        request->SetValue(std::string(c.id));
        EXPECT_EQ(Now(), c.after);
        EXPECT_EQ(counter->value, c.after.coins) << "the counter shows the new balance";
        // Asserted because front() needs an entry. Clearing the request is a write as well, and a
        // single report shows that it does not buy again.
        ASSERT_EQ(reports->sent.size(), 1u);
        const auto& sent = reports->sent.front();
        EXPECT_EQ(sent.CurrencyAmount, -c.price);
        EXPECT_EQ(sent.ScreenName, "Shop");
        // Read from the recorded data, as the event that goes out does not include it.
        EXPECT_EQ(sent.PurchaseType, c.purchaseType);
        EXPECT_EQ(sent.Type, "purchase");
        EXPECT_EQ(sent.GameMode, GameMode::Journey);
        EXPECT_FALSE(sent.MovesNumber.has_value());
        EXPECT_EQ(EventNamesSent(), std::vector<std::string>{"Currency_Transaction"});
        // The balance in the event is the one after the charge, so the coins must be taken before
        // the report is sent.
        EXPECT_EQ(Payload("Currency_Transaction", "balance"), std::to_string(c.after.coins));
        EXPECT_FALSE(request->Value().has_value()) << "cleared";
    }
    EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 0);
}

// Short of coins, an id without an offer, or an offer that is no booster: nothing is charged
// or granted, the request is cleared with a warning, and the next request is served.
TEST_F(CoinPurchaseTest, AnUnservedRequestChargesNothingAndIsClearedWithAWarning) {
    struct Case {
        const char* name;
        const char* id;
        int coins;
    };
    // 99 is one coin short of the hammer offer's 100. The other two cases have coins to spare, so
    // only the id can be the reason for the refusal.
    const std::vector<Case> cases{
        {"short of coins", "powerup_erase", 99},
        {"no offer of that id", "powerup_magic", 1000},
        {"an offer that is no booster", "coins", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile->SetSoftCurrency(c.coins);
        // Cleared for each case, so that the count of one below belongs to this request alone.
        log->Clear();
        const Counts before = Now();
        request->SetValue(std::string(c.id));
        EXPECT_EQ(Now(), before);
        // -1 is the counter's starting value, still there because none of the cases has written to
        // it.
        EXPECT_EQ(counter->value, -1) << "the counter is left alone";
        EXPECT_TRUE(reports->sent.empty());
        EXPECT_FALSE(request->Value().has_value());
        EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 1);
    }
    // A balance equal to the price is enough: 100 coins pay for the 100 coin offer and leave 0.
    // The 5 hammers are the 2 the profile still has after the refused requests plus the 3 bought.
    profile->SetSoftCurrency(100);
    request->SetValue(std::string("powerup_erase"));
    EXPECT_EQ(profile->SoftCurrency(), 0) << "exactly covered";
    EXPECT_EQ(profile->HammerPowerupsNumber(), 5);
}

} // namespace
} // namespace Client::Runtime::Testing
