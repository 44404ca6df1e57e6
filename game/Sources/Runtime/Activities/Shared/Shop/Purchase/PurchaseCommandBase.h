#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/System/LiveOps/Store/Product.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/platform/Rewards/RewardModels.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {

namespace Analytics {
class SendPurchaseStartedAnalyticsCommand;
class SendPurchaseSuccessAnalyticsCommand;
class SendPurchaseFailureAnalyticsCommand;
} // namespace Analytics
class ConnectionLostState;
class ICheckInternetConnectionCommand;
class LiveOpsInApps;
class PlayerProfile;
class ReceivedPurchaseRewards;
class ShopInputBlockedState;
class ShopState;

// What a purchase request uses; each unset one is taken from a container.
struct PurchaseServices {
    std::shared_ptr<LiveOpsInApps> InApps;
    std::shared_ptr<ShopState> Shop;
    std::shared_ptr<ReceivedPurchaseRewards> Rewards;
    std::shared_ptr<ShopInputBlockedState> InputBlocked;
    std::shared_ptr<ConnectionLostState> ConnectionLost;
    std::shared_ptr<ICheckInternetConnectionCommand> CheckConnection;
    std::shared_ptr<PlayerProfile> Profile;
    std::shared_ptr<Analytics::SendPurchaseStartedAnalyticsCommand> Started;
    std::shared_ptr<Analytics::SendPurchaseSuccessAnalyticsCommand> Succeeded;
    std::shared_ptr<Analytics::SendPurchaseFailureAnalyticsCommand> Failed;

    void ResolveUnset(Engine::DiContainer& container);
};

// The purchase request of a catalogue item, shared by the three request commands. Execute
// returns at once; the request goes on:
// 1. ReceivedPurchaseRewards cleared (when the member clears it);
// 2. the connection check; false (or a failing check): ShopInputBlockedState false (when the
//    member releases it), then ConnectionLostState true, and nothing else;
// 3. the catalogue refetch; one that throws or brings no catalogue is logged, the block
//    released and the remembered item forgotten: no purchase, no report;
// 4. the item remembered with the hand, hammer and shuffle counts of now (a member that
//    remembers before the refetch did so after step 2), MakePurchase with the item's current
//    store id, intent token and the catalogue's config reference, ShopState := the catalogue,
//    the purchase-started report with the member's screen.
// Outcomes: with an item remembered (and, for a member that checks it, an outcome for its
// store id), a success adds 1 to PurchaseCount and sends the success report, a failure the
// failure report with the reason's name; either forgets the item. Without one: nothing.
// The request belongs to the component: once it is destroyed nothing more is done.
class PurchaseCommandBase : public Commands::Engine::NoResponseComponentCommand<SolVendar::LiveOpsSdk::ShopItem> {
public:
    PurchaseServices m_services;

    void Execute(SolVendar::LiveOpsSdk::ShopItem item) override;

    bool RemembersItem() const noexcept { return m_item.has_value(); }

protected:
    struct Family {
        const char* Screen;
        bool ClearsRewards;
        bool ReleasesBlockOffline;
        bool RemembersBeforeRefetch;
        bool MatchesStoreId;
    };

    explicit PurchaseCommandBase(Family family) : m_family(family) {}
    PurchaseCommandBase(const PurchaseCommandBase& other)
        : NoResponseComponentCommand(other), m_services(other.m_services), m_family(other.m_family) {}

    // The services of this execution; the offer's member resolves them anew first.
    virtual void PrepareServices() {}
    void Subscribe();
    void Unsubscribe();

private:
    struct Remembered {
        SolVendar::LiveOpsSdk::ShopItem Item;
        std::string StoreId;
        int Hand = 0;
        int Hammer = 0;
        int Shuffle = 0;
    };

    static Engine::Task<> Request(Engine::Ref<PurchaseCommandBase> self, SolVendar::LiveOpsSdk::ShopItem item);
    void Remember(const SolVendar::LiveOpsSdk::ShopItem& item);
    void Abandon(const char* why);
    bool Owns(const StoreProduct& product) const;
    void OnSuccessfulPurchase(const StoreProduct& product);
    void OnFailedPurchase(const StoreProduct& product, const std::string& reason);

    Family m_family;
    std::optional<Remembered> m_item;
    Engine::Connection m_succeeded;
    Engine::Connection m_failed;
};

} // namespace Client::Runtime
