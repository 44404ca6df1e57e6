#pragma once

#include <memory>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Tasks/CancellationToken.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentAsyncCommand.h"
#include "packages/liveops/LiveOps/LiveOps.h"

namespace Client::Runtime {

namespace Analytics {
class SendGenericAnalyticsEventCommand;
}
class AdBreakSceneLoadingBlocked;
class ICheckInternetConnectionCommand;
class IOfferCreatives;
class IOfferPopup;
class LiveOpsInApps;
class SpecialOfferReceivedState;

// Asks the live-operations service for a segment offer and shows the creative it answers with.
// - OnEnable: the creative handler is removed (a stale subscription goes) and CloseOfferPopup
//   is subscribed to the store's purchase events; OnDisable: SpecialOfferReceivedState false
//   and the purchase events unsubscribed.
// - Execute(token): the creative handler subscribed, m_trigger sent without arguments, then a
//   wait of OfferTimeout ms that only the caller's token ends early. After a time-out the
//   handler is removed; after a cancelled wait it stays, so a later creative is still shown.
//   The task always ends successfully.
// - Creative handler: SpecialOfferReceivedState true, the creative stored unless one is, the
//   popup shown without waiting, the handler removed.
// - Showing: no connection stops it (the creative stays stored); without a creative, up to
//   ten checks 100 ms apart, then the handler removed; the first popup is shown and
//   remembered, later requests activate it again; its parts get the container, the ad-break
//   block and the store; "Screen_Shown" (Journey, Special_Offer, source Lobby).
// The creative subscription and every continuation belong to the component: once it is
// destroyed nothing is heard or shown.
class LoadSegmentOfferCommand final : public Commands::Engine::ComponentAsyncCommand<> {
public:
    static constexpr int OfferTimeout = 1500;       // ms
    static constexpr int CreativeChecks = 10;
    static constexpr int CreativeCheckInterval = 100; // ms

    std::string m_trigger;

    LoadSegmentOfferCommand() = default;
    LoadSegmentOfferCommand(const LoadSegmentOfferCommand& other) : ComponentAsyncCommand(other), m_trigger(other.m_trigger) {}
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoadSegmentOfferCommand>(*this); }

    Engine::Task<> Execute(Engine::CancellationToken cancellationToken) override;
    void ShowOfferPopup();
    void CloseOfferPopup();

    const std::shared_ptr<SolVendar::LiveOpsSdk::Creative>& StoredCreative() const noexcept { return m_creative; }
    bool ListensForCreatives() const noexcept { return m_creativeHandler.Connected(); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Engine::Task<> Request(Engine::Ref<LoadSegmentOfferCommand> self, Engine::CancellationToken caller);
    static Engine::Task<> Show(Engine::Ref<LoadSegmentOfferCommand> self, Engine::CancellationToken lifetime);
    void SubscribeCreativeHandler();
    void OnCreativeReceived(const std::shared_ptr<SolVendar::LiveOpsSdk::Creative>& creative);
    Engine::CancellationToken Lifetime();

    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_liveOps;
    std::shared_ptr<LiveOpsInApps> m_inApps;
    std::shared_ptr<ICheckInternetConnectionCommand> m_checkConnection;
    std::shared_ptr<SpecialOfferReceivedState> m_specialOfferReceived;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_analytics;
    Engine::DiContainer* m_container = nullptr; // the scene's; it outlives its components
    std::shared_ptr<AdBreakSceneLoadingBlocked> m_adBreakBlocked;
    std::shared_ptr<IOfferCreatives> m_creatives;

    std::shared_ptr<SolVendar::LiveOpsSdk::Creative> m_creative;
    std::shared_ptr<IOfferPopup> m_popup;
    Engine::Connection m_creativeHandler;
    Engine::Connection m_purchaseSucceeded;
    Engine::Connection m_purchaseFailed;
    std::shared_ptr<Engine::CancellationTokenSource> m_lifetime;
};

} // namespace Client::Runtime
