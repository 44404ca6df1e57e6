#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/Task.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/effects/Core/Effect.h"
#include "packages/liveops/LiveOps/LiveOps.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {

namespace Analytics {
class SendPiggyBankPurchaseStartedAnalyticsCommand;
class SendPiggyBankPurchaseSuccessAnalyticsCommand;
class SendPiggyBankPurchaseFailureAnalyticsCommand;
} // namespace Analytics
class ConnectionLostState;
class ICheckInternetConnectionCommand;
class LiveOpsInApps;
class PiggyBankProcessor;
class PlayerProfile;
class ShopState;
struct StoreProduct;

// What the break uses; each unset one is taken from the container handed over.
struct PiggyBankPurchaseServices {
    std::shared_ptr<Analytics::SendPiggyBankPurchaseStartedAnalyticsCommand> Started;
    std::shared_ptr<Analytics::SendPiggyBankPurchaseSuccessAnalyticsCommand> Succeeded;
    std::shared_ptr<Analytics::SendPiggyBankPurchaseFailureAnalyticsCommand> Failed;
    std::shared_ptr<PlayerProfile> Profile;
    std::shared_ptr<LiveOpsInApps> InApps;
    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> LiveOps;
    std::shared_ptr<ShopState> Shop;
    std::shared_ptr<ICheckInternetConnectionCommand> CheckConnection;
    std::shared_ptr<ConnectionLostState> ConnectionLost;

    void ResolveUnset(Engine::DiContainer& container);
};

// The piggy popup's buy: breaks the bank by a purchase of its catalogue item (screen
// "Piggy_Bank"). Execute returns at once; the request goes on:
// 1. the button not interactable, the loading panel shown; the services resolved; the coins
//    group hidden and the coins label := the balance; the outcomes subscribed (once);
// 2. the connection check; offline (or a failing check): ConnectionLostState true, the
//    button on, the panel hidden, the popup closed; nothing is requested;
// 3. the catalogue fetch; one that throws or brings no catalogue is logged and releases all:
//    the button on, the panel hidden, the popup closed; no request, no report;
// 4. the item remembered, its purchase requested (its product, its current store id, intent
//    token, the catalogue's config reference), ShopState := the catalogue, the started report.
// Outcomes act only with an item remembered and for its store id: both put the button on and
// hide the panel and forget the item. A success adds 1 to PurchaseCount, marks the bank not
// available, shows the coins group, plays the collect and break effects, sends
// "piggy_break_success" {"id": PiggyBankId} and the success report, then starts
// m_finalizeRunner; a failure sends the
// failure report and closes the popup. The coins come as the purchase's rewards, elsewhere.
// Disabling unsubscribes; once the component is destroyed nothing more is done.
class MakePiggyBankPurchaseCommand final : public Commands::Engine::NoResponseComponentCommand<SolVendar::LiveOpsSdk::ShopItem> {
public:
    static constexpr const char* Screen = "Piggy_Bank";

    // Template parts; AuthoredReferences (a data template's paths) are resolved on Awake.
    SolVendar::LiveOpsSdk::PopupPartReferences AuthoredReferences;
    Engine::Ref<Effects::Effect<>> m_collectEffect;
    Engine::Ref<Effects::Effect<>> m_breakEffect;
    Engine::Ref<Engine::GameObject> m_loadingPanel;
    Engine::Ref<Engine::GameObject> m_coinsGroup;
    Engine::Ref<Engine::TextGraphic> m_coinsText;
    Engine::Ref<Engine::Selectable> m_purchaseButton;
    // Started after a successful break (the popup's finalize tree); may be empty.
    Engine::Ref<BehaviorTree::Engine::BaseRunner> m_finalizeRunner;

    // Handed over by the processor.
    Engine::DiContainer* m_container = nullptr;
    std::string m_piggyBankId; // the popup creative's id in decimal
    Engine::Ref<PiggyBankProcessor> m_piggyBankProcessor;

    PiggyBankPurchaseServices m_services;

    MakePiggyBankPurchaseCommand() = default;
    MakePiggyBankPurchaseCommand(const MakePiggyBankPurchaseCommand& other);
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<MakePiggyBankPurchaseCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

    void Execute(SolVendar::LiveOpsSdk::ShopItem item) override;

    bool RemembersItem() const noexcept { return m_item.has_value(); }

protected:
    void Awake() override { AuthoredReferences.Resolve(*this); }
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }

private:
    struct Remembered {
        SolVendar::LiveOpsSdk::ShopItem Item;
        std::string StoreId;
    };

    static Engine::Task<> Request(Engine::Ref<MakePiggyBankPurchaseCommand> self, SolVendar::LiveOpsSdk::ShopItem item);
    void Subscribe();
    void Unsubscribe();
    void Release(bool closePopup);
    void ClosePopup();
    std::optional<Remembered> TakeOwned(const StoreProduct& product);
    void OnSuccessfulPurchase(const StoreProduct& product);
    void OnFailedPurchase(const StoreProduct& product, const std::string& reason);

    std::optional<Remembered> m_item;
    Engine::Connection m_succeeded;
    Engine::Connection m_failed;
};

} // namespace Client::Runtime
