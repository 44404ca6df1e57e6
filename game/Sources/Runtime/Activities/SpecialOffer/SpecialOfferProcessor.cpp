/*
 * Runs the showing of a lasting offer: a tap starts the coroutine Show, which opens and fills a
 * popup, and either purchase result closes it again. The popup stays in m_popup between showings,
 * so CloseOfferPopup only deactivates it and the next Show activates the same one. Show raises
 * m_adBreakBlocked, CloseOfferPopup lowers it, and the popup is handed the same state.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/SpecialOfferProcessor.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/SpecialOfferAnalytics.h"
#include "game/Sources/Runtime/System/LiveOps/IOfferCreatives.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"

namespace Client::Runtime {

// Leaves out m_popup and both connections: a clone starts with no popup and makes its own
// subscriptions in OnEnable.
SpecialOfferProcessor::SpecialOfferProcessor(const SpecialOfferProcessor& other)
    : Behaviour(other), m_inApps(other.m_inApps), m_liveOps(other.m_liveOps), m_shopActive(other.m_shopActive),
      m_loadingPanel(other.m_loadingPanel), m_connectionLost(other.m_connectionLost), m_analytics(other.m_analytics),
      m_container(other.m_container), m_lastingCreative(other.m_lastingCreative), m_adBreakBlocked(other.m_adBreakBlocked),
      m_tapEffect(other.m_tapEffect), m_creatives(other.m_creatives) {}

void SpecialOfferProcessor::OnEnable() {
    if (m_liveOps && m_creatives) {
        const auto held = m_liveOps->Creatives();
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            if (*it) m_creatives->Close(**it);
    }
    if (m_inApps) {
        // Both handlers capture the raw this, so the connections have to be cut before the
        // component goes away; OnDestroy therefore runs OnDisable as well.
        m_purchaseSucceeded = m_inApps->SuccessfulPurchase.Connect([this](const StoreProduct&, const auto&) { CloseOfferPopup(); });
        m_purchaseFailed = m_inApps->FailedPurchase.Connect([this](const StoreProduct&, const std::string&) { CloseOfferPopup(); });
    }
}

void SpecialOfferProcessor::OnDisable() {
    m_purchaseSucceeded.Disconnect();
    m_purchaseFailed.Disconnect();
}

void SpecialOfferProcessor::OnDestroy() { OnDisable(); }

void SpecialOfferProcessor::SetLoadingPanel(bool active) {
    if (m_loadingPanel) m_loadingPanel->SetActive(active);
}

Engine::Task<> SpecialOfferProcessor::ShowOfferPopup() { return Show(Engine::Ref<SpecialOfferProcessor>(this)); }

// Static and given a Ref instead of this, because the component can be destroyed while a co_await
// is pending. Test self after every co_await before touching a member.
Engine::Task<> SpecialOfferProcessor::Show(Engine::Ref<SpecialOfferProcessor> self) {
    try {
        if (self->m_tapEffect) self->m_tapEffect->Play();
        self->SetLoadingPanel(true);
        if (!self->m_lastingCreative || !self->m_lastingCreative->Creative()) {
            self->SetLoadingPanel(false);
            co_return;
        }
        if (self->m_adBreakBlocked) self->m_adBreakBlocked->SetValue(true);
        IOfferCreatives& creatives = Engine::Deref(self->m_creatives, "The offer creatives");
        if (!self->m_popup) {
            std::shared_ptr<IOfferPopup> popup = co_await creatives.ShowPopupAsync(self->m_lastingCreative->Creative());
            if (!self) co_return;
            self->m_popup = std::move(popup);
        } else {
            self->m_popup->SetActive(true);
        }
        SpecialOfferAnalytics::SendShown(self->m_analytics);
        IOfferPopup& popup = Engine::Deref(self->m_popup, "The offer popup");
        if (self->m_container) popup.SetPurchaseContainer(*self->m_container);
        popup.SetCloseAdBreakBlock(self->m_adBreakBlocked);
        const Engine::DateTime validTo = co_await creatives.LoadLastingCreativeValidToDate(*self->m_lastingCreative);
        if (!self) co_return;
        // Dereferenced anew: the local popup reference was taken before the wait and does not keep
        // the popup alive.
        Engine::Deref(self->m_popup, "The offer popup").SetTimerTime(validTo);
        self->m_popup->SetInAppStore(self->m_inApps);
        self->SetLoadingPanel(false);
    } catch (const std::exception& error) {
        Engine::Log::Error("SpecialOfferProcessor: the offer popup was not shown: {}", error.what());
        if (self) self->SetLoadingPanel(false);
    }
}

void SpecialOfferProcessor::CloseOfferPopup() {
    // A null m_shopActive counts as a closed shop, so the block is lowered; while the shop's value
    // is true it stays up.
    if (m_adBreakBlocked && !(m_shopActive && m_shopActive->Value())) m_adBreakBlocked->SetValue(false);
    if (m_popup) m_popup->SetActive(false);
}

} // namespace Client::Runtime
