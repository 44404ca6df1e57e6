#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "packages/liveops/CreativeContainers/LastingCreative.h"
#include "packages/liveops/LiveOps/LiveOps.h"
#include "packages/effects/Core/IPlayableEffect.h"

namespace Client::Runtime {

namespace Analytics {
class SendGenericAnalyticsEventCommand;
}
class AdBreakSceneLoadingBlocked;
class ConnectionLostState;
class IOfferCreatives;
class IOfferPopup;
class LiveOpsInApps;
class ShopActiveState;

// The lobby icon of a lasting offer; the icon loader sets its references.
// - OnEnable: every creative the client holds is closed, from the last to the first, and
//   CloseOfferPopup is subscribed to the store's purchase events; OnDisable unsubscribes.
// - ShowOfferPopup (the tap): the tap effect and the loading panel; without an offer creative
//   the panel is hidden again and nothing opens; else the ad-break scene is blocked, the first
//   popup shown and remembered (later taps activate it), "Screen_Shown" sent, the purchase
//   part handed the container and the close part the block, the lasting creative's end time
//   written into the timer, the init part handed the store and the panel hidden.
// - CloseOfferPopup: the block released only while the shop is closed; the popup deactivated.
// The showing belongs to the component: once it is destroyed nothing more is done.
class SpecialOfferProcessor final : public Engine::Behaviour {
public:
    std::shared_ptr<LiveOpsInApps> m_inApps;
    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_liveOps;
    std::shared_ptr<ShopActiveState> m_shopActive;
    Engine::Ref<Engine::GameObject> m_loadingPanel;
    std::shared_ptr<ConnectionLostState> m_connectionLost;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_analytics;
    Engine::DiContainer* m_container = nullptr;
    std::shared_ptr<SolVendar::LiveOpsSdk::LastingCreative> m_lastingCreative; // its Creative is the offer
    std::shared_ptr<AdBreakSceneLoadingBlocked> m_adBreakBlocked;
    std::shared_ptr<Effects::IPlayableEffect<>> m_tapEffect;
    std::shared_ptr<IOfferCreatives> m_creatives; // shows popups and gives the end time

    SpecialOfferProcessor() = default;
    SpecialOfferProcessor(const SpecialOfferProcessor& other);
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SpecialOfferProcessor>(*this); }

    // Returns the showing; it ends once the popup is shown or the request stopped.
    Engine::Task<> ShowOfferPopup();
    void CloseOfferPopup();

    const std::shared_ptr<IOfferPopup>& Popup() const noexcept { return m_popup; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Engine::Task<> Show(Engine::Ref<SpecialOfferProcessor> self);
    void SetLoadingPanel(bool active);

    std::shared_ptr<IOfferPopup> m_popup;
    Engine::Connection m_purchaseSucceeded;
    Engine::Connection m_purchaseFailed;
};

} // namespace Client::Runtime
