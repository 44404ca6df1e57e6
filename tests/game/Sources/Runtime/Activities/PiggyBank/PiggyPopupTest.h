/*
 * Provides the two halves a test of the piggy bank popup needs: a popup assembled in code, and the
 * services its commands and trees work with. PiggyPopupTemplate creates the objects, fills the
 * offer and the bank, and links the parts to each other by hand. PiggyPopupTest binds one shared
 * set of scripted and recording services in the application context, then offers helpers that read
 * back events, triggers and log entries. The fixture makes no template itself: a test builds one
 * from an item and three amounts, and switches it on when its own setup is done.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Icon/ZorvikPiggyBankContainerComponent.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/InitPiggyBankCommand.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/PiggyBankPopupBehaviorTrees.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/PiggyBankPopupComponent.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/PiggyBankProcessor.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Purchase/FinalizePiggyBankPurchaseBehaviorTree.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Purchase/MakePiggyBankPurchaseCommand.h"
#include "game/Sources/Runtime/Activities/PiggyBank/States/PiggyBankStates.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemState.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/LiveOpsAnalyticsSources.h"
#include "game/Sources/Runtime/System/Analytics/SendPurchaseAnalyticsCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/LiveOps/Store/ScriptedStore.h"
#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"
#include "tests/game/Sources/Runtime/System/Connection/ScriptedConnection.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/Popup/CreativeFixture.h"
#include "tests/packages/liveops/ShopItems.h"

namespace Client::Runtime::Testing {

using SolVendar::LiveOpsSdk::ShopItem;

// For a test that has to supply an interactivity but does not care about it. Interact keeps no
// record, so this class cannot show whether it was called.
class NoInteractivity final : public SolVendar::LiveOpsSdk::ILayoutInteractivity {
public:
    void Interact(const std::string&, SolVendar::LiveOpsSdk::ElementTypeManifest) override {}
};

// The popup's template as the piggy creative brings it, switched off: the offer part with
// its item, the bank part with its amounts, the labels, buttons and groups the popup's
// commands and trees fill.
struct PiggyPopupTemplate {
    // These pointers own nothing: the objects belong to the scene, and copying the struct copies
    // only the pointers. Once the popup object is destroyed, none of them may be followed.
    Engine::GameObject* root = nullptr;
    SolVendar::LiveOpsSdk::LiveOpsPopupComponent* popup = nullptr;
    PiggyBankPopupComponent* offer = nullptr;
    ZorvikPiggyBankContainerComponent* bank = nullptr;
    InitPiggyBankCommand* init = nullptr;
    MakePiggyBankPurchaseCommand* purchase = nullptr;
    ClosePiggyBankPopupBehaviorTree* close = nullptr;
    FinalizePiggyBankPurchaseBehaviorTree* finalize = nullptr;
    InitPiggyBankBehaviorTree* initTree = nullptr;
    BuyPiggyBankBehaviorTree* buyTree = nullptr;
    Engine::Button* buyButton = nullptr;

    // Names may repeat: "Price" exists below both "BuyOn" and "BuyOff". Reach such a part through
    // the command's field rather than by its name alone.
    static Engine::GameObject& Child(Engine::GameObject& parent, const char* name) {
        Engine::GameObject& child = Engine::GameObject::Create(name);
        child.GetTransform().SetParent(&parent.GetTransform(), false);
        return child;
    }
    // Creates a TextLabel but returns it as the TextGraphic that the commands' fields refer to.
    static Engine::TextGraphic& Label(Engine::GameObject& parent, const char* name) {
        return Child(parent, name).AddComponent<Engine::TextLabel>();
    }

    // The three amounts share one type, so the compiler does not notice a swap: 40, 100, 20 means
    // 40 accumulated, a maximum of 100 and a minimum of 20.
    PiggyPopupTemplate(const ShopItem& item, std::uint32_t accumulated, std::uint32_t maximum, std::uint32_t minimum) {
        root = &Engine::GameObject::Create("PiggyPopup");
        popup = &root->AddComponent<SolVendar::LiveOpsSdk::LiveOpsPopupComponent>();
        offer = &Child(*root, "Offer").AddComponent<PiggyBankPopupComponent>();
        // Filled directly with a single item, without a creative or a layout, and with null in
        // place of an interactivity.
        offer->Populate(SolVendar::LiveOpsSdk::PiggyOfferContainerLayoutValue{{item}}, nullptr);
        bank = &Child(*root, "Bank").AddComponent<ZorvikPiggyBankContainerComponent>();
        // The opt-in part keeps its default values; only the three amounts come from the caller.
        bank->Populate(SolVendar::LiveOpsSdk::OptInPiggyBankContainerLayoutValue(
                           {}, SolVendar::LiveOpsSdk::PiggyBankContainerLayoutValue{accumulated, maximum, minimum}),
                       nullptr);

        init = &root->AddComponent<InitPiggyBankCommand>();
        init->m_piggyBankContainer = Engine::Ref<ZorvikPiggyBankContainerComponent>(bank);
        // The item state is a component of this popup, so two templates in one test do not share
        // it.
        init->m_shopItemState = Engine::Ref<ShopItemState>(&root->AddComponent<ShopItemState>());
        init->m_fullMarker = Engine::Ref<Engine::GameObject>(&Child(*root, "Full"));
        init->m_descriptionText = Engine::Ref<Engine::TextGraphic>(&Label(*root, "Description"));
        init->m_minimumBreakSlider = Engine::Ref<Engine::Slider>(&Child(*root, "Slider").AddComponent<Engine::Slider>());
        // Neither button is switched off here; which of the two shows is left to the init command.
        // Each price label hangs below its own button, so it appears and disappears with it.
        Engine::GameObject& buyOn = Child(*root, "BuyOn");
        Engine::GameObject& buyOff = Child(*root, "BuyOff");
        init->m_enabledBuyButton = Engine::Ref<Engine::GameObject>(&buyOn);
        init->m_disabledBuyButton = Engine::Ref<Engine::GameObject>(&buyOff);
        init->m_enabledPriceText = Engine::Ref<Engine::TextGraphic>(&Label(buyOn, "Price"));
        init->m_disabledPriceText = Engine::Ref<Engine::TextGraphic>(&Label(buyOff, "Price"));

        purchase = &root->AddComponent<MakePiggyBankPurchaseCommand>();
        // One button serves two users: the purchase command holds it as its selectable, and the
        // buy tree below as the button it works with. Both have to refer to the same object, or a
        // test would press one button and check another.
        buyButton = &buyOn.AddComponent<Engine::Button>();
        purchase->m_purchaseButton = Engine::Ref<Engine::Selectable>(buyButton);
        purchase->m_loadingPanel = Engine::Ref<Engine::GameObject>(&Child(*root, "Loading"));
        Engine::GameObject& coins = Child(*root, "Coins");
        purchase->m_coinsGroup = Engine::Ref<Engine::GameObject>(&coins);
        // Placed below the coins group, so the label is visible only while the group is.
        purchase->m_coinsText = Engine::Ref<Engine::TextGraphic>(&Label(coins, "Amount"));

        close = &root->AddComponent<ClosePiggyBankPopupBehaviorTree>();
        // The close tree and the finalize tree both get the root, so what they do to the popup
        // applies to the whole of it and not to a part.
        close->m_popupObject = Engine::Ref<Engine::GameObject>(root);
        close->m_button = Engine::Ref<Engine::Button>(&Child(*root, "Close").AddComponent<Engine::Button>());
        finalize = &root->AddComponent<FinalizePiggyBankPurchaseBehaviorTree>();
        finalize->m_popupObject = Engine::Ref<Engine::GameObject>(root);
        // Takes over the label from the purchase command, so this line has to come after the one
        // that sets it; earlier it would copy an empty reference.
        finalize->m_coinsText = purchase->m_coinsText;
        finalize->m_piggyBankContainer = Engine::Ref<ZorvikPiggyBankContainerComponent>(bank);
        initTree = &root->AddComponent<InitPiggyBankBehaviorTree>();
        initTree->m_initPiggyBankCommand = Engine::Ref<InitPiggyBankCommand>(init);
        // The init tree and the buy tree refer to the same offer, so the item that is set up is
        // also the one that is bought.
        initTree->m_piggyBankPopupComponent = Engine::Ref<PiggyBankPopupComponent>(offer);
        buyTree = &root->AddComponent<BuyPiggyBankBehaviorTree>();
        buyTree->m_makePiggyBankPurchaseCommand = Engine::Ref<MakePiggyBankPurchaseCommand>(purchase);
        buyTree->m_piggyBankPopupComponent = Engine::Ref<PiggyBankPopupComponent>(offer);
        buyTree->m_button = Engine::Ref<Engine::Button>(buyButton);
        // Comes last, so a test can still change fields before it activates the popup.
        root->SetActive(false);
    }
};

// The application context of the lobby's piggy bank: the scripted client and store, the
// purchase service over them, the connection check, the states, the profile, the piggy
// purchase reports and the screen reports over recording analytics.
struct PiggyPopupTest : Engine::Testing::EngineTest {
    // The store id of piggyItem. otherItem has a different one, so a test can tell which of the
    // two was bought.
    static constexpr const char* StoreId = "com.game.piggy";

    // The body runs after every member initializer, so the items, services and reports declared
    // further down already exist here.
    PiggyPopupTest() {
        auto shop = std::make_shared<SolVendar::LiveOpsSdk::Shop>();
        shop->ConfigRef = "config-9";
        // Two items in the section, so that code which just takes whatever the shop holds does not
        // pass for code that picks the piggy item.
        shop->Sections["piggy"].Items = {piggyItem, otherItem};
        liveOps->CatalogShop = shop;
        // A balance other than zero keeps the total apart from the gain: adding 100 coins must
        // give 480, not 100.
        profile->SetSoftCurrency(380);
        // Set before the flag below, which would otherwise be written to the data object being
        // replaced.
        profile->SetPiggyBankData(std::make_shared<PiggyBankData>());
        profile->PiggyBankData()->IsAvailable = true;

        Engine::DiContainer& app = runtime.ApplicationContext();
        // Bound under the base type, since the users ask for LiveOps and not for the scripted
        // class. It is still the same object, so its Calls show what they did.
        app.Bind<SolVendar::LiveOpsSdk::LiveOps>().FromInstance(std::static_pointer_cast<SolVendar::LiveOpsSdk::LiveOps>(liveOps));
        app.BindInstance(inApps);
        app.BindInstance(profile);
        app.BindInstance(shopState);
        app.BindInstance(connectionLost);
        app.Bind<ICheckInternetConnectionCommand>().FromInstance(connection);
        // The three purchase reports are bound, but interaction, adBreakBlocked and piggyActive
        // are not; a test that needs those has to pass them on itself.
        app.BindInstance(started);
        app.BindInstance(succeeded);
        app.BindInstance(failed);
    }

    // Runs while the fixture is still being constructed, because the three reports at the end call
    // it in their initializers. Whatever it reads (outlets, profile, received, shopState) must
    // therefore be declared above them. Each call makes a new shop source, but all of them look at
    // the same shopState.
    Analytics::PurchaseAnalyticsSources Sources() {
        Analytics::PurchaseAnalyticsSources sources;
        sources.Outlets = outlets.Outlets();
        sources.Profile = profile;
        sources.Rewards = received;
        sources.Shop = std::make_shared<Analytics::ShopStateAnalyticsSource>(shopState);
        return sources;
    }
    // Lists the platform outlet's events in recorded order, so one comparison checks both which
    // events were sent and their sequence.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : outlets.platform) names.push_back(event.name);
        return names;
    }
    // Counts the triggers whose key equals the name exactly, over everything the client has
    // recorded so far.
    int Triggers(const std::string& name) const {
        return static_cast<int>(std::count_if(liveOps->Calls.begin(), liveOps->Calls.end(),
                                              [&](const auto& call) { return call.name == "Trigger" && call.key == name; }));
    }
    // Matches a part of a message, in entries of any severity, so a test need not repeat the full
    // text.
    bool Logged(const std::string& part) {
        for (const auto& entry : log->Entries())
            if (entry.message.find(part) != std::string::npos) return true;
        return false;
    }
    void Script(const char* json) {
        std::string error;
        const auto script = StoreScript::Parse(json, error);
        // On a parse error this leaves only Script: the error text is reported, the store keeps
        // its earlier script, and the calling test goes on.
        ASSERT_TRUE(script) << error;
        store->SetScript(*script);
    }

    ShopItem piggyItem = SolVendar::LiveOpsSdk::Testing::StoreItem("piggy", StoreId, 2.99f);
    ShopItem otherItem = SolVendar::LiveOpsSdk::Testing::StoreItem("coins", "com.game.coins", 4.99f);

    // Stands above inApps, which receives its address, so it is destroyed after the fixture has
    // released inApps.
    Engine::MemorySettingsStore storeSettings;
    std::shared_ptr<SolVendar::LiveOpsSdk::ScriptedLiveOps> liveOps = std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>();
    // Starts with an empty script and takes its prices from the catalogue of liveOps, so liveOps
    // has to be declared first. The constructor body puts the shop into that same object
    // afterwards.
    std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>(StoreScript{}, ScriptedStore::CataloguePricesOf(liveOps));
    // The reward callback does nothing, so no reward reaches the profile through it.
    std::shared_ptr<LiveOpsInApps> inApps =
        std::make_shared<LiveOpsInApps>(liveOps, store, [](const SolVendar::Rewards::UserReward&) {}, &storeSettings);
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<ShopState> shopState = std::make_shared<ShopState>();
    std::shared_ptr<ReceivedPurchaseRewards> received = std::make_shared<ReceivedPurchaseRewards>();
    std::shared_ptr<ConnectionLostState> connectionLost = std::make_shared<ConnectionLostState>();
    std::shared_ptr<ScriptedConnection> connection = std::make_shared<ScriptedConnection>();
    std::shared_ptr<AdBreakSceneLoadingBlocked> adBreakBlocked = std::make_shared<AdBreakSceneLoadingBlocked>();
    std::shared_ptr<PiggyBankActiveState> piggyActive = std::make_shared<PiggyBankActiveState>();

    // Declared ahead of the sender and the reports, which take their outlets from it while the
    // fixture is constructed.
    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender =
        std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
    // Gets a game mode state of its own that the fixture does not keep, so a test that needs a
    // particular mode has to build its own command.
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> interaction =
        std::make_shared<Analytics::SendScreenInteractionAnalyticsEventCommand>(sender, std::make_shared<GameModeState>());
    std::shared_ptr<Analytics::SendPiggyBankPurchaseStartedAnalyticsCommand> started =
        std::make_shared<Analytics::SendPiggyBankPurchaseStartedAnalyticsCommand>(Sources());
    std::shared_ptr<Analytics::SendPiggyBankPurchaseSuccessAnalyticsCommand> succeeded =
        std::make_shared<Analytics::SendPiggyBankPurchaseSuccessAnalyticsCommand>(Sources());
    std::shared_ptr<Analytics::SendPiggyBankPurchaseFailureAnalyticsCommand> failed =
        std::make_shared<Analytics::SendPiggyBankPurchaseFailureAnalyticsCommand>(Sources());
};

} // namespace Client::Runtime::Testing
