/*
 * Sends a trigger to the live-operations client, listens for a limited time for the creative it
 * answers with, and shows that creative in a popup that is created once and reused. Execute runs
 * Request, which subscribes, triggers and waits; the subscription leads through OnCreativeReceived
 * to Show, which runs on its own beside that wait. The two share the component's fields, chiefly
 * the creative subscription and the stored creative. Both coroutines hold the component by a Ref
 * and test it after a suspension before they touch it again.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/LoadSegmentOfferCommand.h"

#include <chrono>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Tasks/Delay.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/SpecialOfferAnalytics.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/LiveOps/IOfferCreatives.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::Creative;
using namespace std::chrono_literals;

// Members filled by TryResolve may be null, so later code tests them, hands them on as they are,
// or dereferences them inside the try block of Show.
void LoadSegmentOfferCommand::Inject(Engine::DiContainer& container) {
    m_liveOps = container.Resolve<SolVendar::LiveOpsSdk::LiveOps>();
    m_inApps = container.TryResolve<LiveOpsInApps>();
    m_checkConnection = container.Resolve<ICheckInternetConnectionCommand>();
    m_specialOfferReceived = container.TryResolve<SpecialOfferReceivedState>();
    m_analytics = container.TryResolve<Analytics::SendGenericAnalyticsEventCommand>();
    m_container = &container;
    m_adBreakBlocked = container.TryResolve<AdBreakSceneLoadingBlocked>();
    m_creatives = container.TryResolve<IOfferCreatives>(); // none bound: a creative is not shown (logged)
}

// Created on first use and shared by Request and Show, so the one Cancel in OnDestroy ends the
// waits of both. The copy constructor does not take it over: a clone gets a lifetime of its own.
Engine::CancellationToken LoadSegmentOfferCommand::Lifetime() {
    if (!m_lifetime) m_lifetime = std::make_shared<Engine::CancellationTokenSource>();
    return m_lifetime->Token();
}

void LoadSegmentOfferCommand::OnEnable() {
    m_creativeHandler.Disconnect();
    // Both outcomes of a purchase close the popup. The handlers capture a bare this, which is why
    // OnDisable drops them.
    if (m_inApps) {
        m_purchaseSucceeded = m_inApps->SuccessfulPurchase.Connect([this](const StoreProduct&, const auto&) { CloseOfferPopup(); });
        m_purchaseFailed = m_inApps->FailedPurchase.Connect([this](const StoreProduct&, const std::string&) { CloseOfferPopup(); });
    }
}

// The creative subscription and the lifetime token are left alone here, so a request or a Show
// under way goes on while the component is disabled.
void LoadSegmentOfferCommand::OnDisable() {
    if (m_specialOfferReceived) m_specialOfferReceived->SetValue(false);
    m_purchaseSucceeded.Disconnect();
    m_purchaseFailed.Disconnect();
}

void LoadSegmentOfferCommand::OnDestroy() {
    m_creativeHandler.Disconnect();
    if (m_lifetime) m_lifetime->Cancel();
}

Engine::Task<> LoadSegmentOfferCommand::Execute(Engine::CancellationToken cancellationToken) {
    return Request(Engine::Ref<LoadSegmentOfferCommand>(this), cancellationToken);
}

// Static and given a Ref because the component can be destroyed during the wait; a member
// coroutine would resume with a dangling this.
Engine::Task<> LoadSegmentOfferCommand::Request(Engine::Ref<LoadSegmentOfferCommand> self, Engine::CancellationToken caller) {
    // Subscribed before the trigger goes out, so an answer raised from within Trigger is heard
    // too.
    self->SubscribeCreativeHandler();
    Engine::Deref(self->m_liveOps, "The live-operations client").Trigger(self->m_trigger);
    // Either token ends the delay early: the caller's, or the component's own on destruction.
    const auto wait = Engine::CancellationTokenSource::CreateLinkedTokenSource(caller, self->Lifetime());
    bool timedOut = true;
    try {
        co_await Engine::Delay(std::chrono::milliseconds(OfferTimeout), wait->Token());
    } catch (const Engine::OperationCanceledError&) {
        timedOut = false;
    }
    wait->Dispose();
    // A creative arriving after 400 ms is shown at once, yet the task runs on to 1500 ms. If the
    // caller cancels at 400 ms instead, timedOut is false and the handler stays, so a creative at
    // 900 ms is still heard.
    if (self && timedOut) self->m_creativeHandler.Disconnect();
}

void LoadSegmentOfferCommand::SubscribeCreativeHandler() {
    m_creativeHandler.Disconnect();
    m_creativeHandler = Engine::Deref(m_liveOps, "The live-operations client")
                            .CreativeReceived.Connect([this](SolVendar::LiveOpsSdk::LiveOps&, std::shared_ptr<Creative> creative) {
                                OnCreativeReceived(creative);
                            });
}

void LoadSegmentOfferCommand::OnCreativeReceived(const std::shared_ptr<Creative>& creative) {
    if (m_specialOfferReceived) m_specialOfferReceived->SetValue(true);
    // The first creative is kept: with A stored, the arrival of B opens the popup for A again.
    if (!m_creative) m_creative = creative;
    ShowOfferPopup();
    m_creativeHandler.Disconnect();
}

// Not awaited: the task ends by itself and reports its own failures.
void LoadSegmentOfferCommand::ShowOfferPopup() { (void)Show(Engine::Ref<LoadSegmentOfferCommand>(this), Lifetime()); }

Engine::Task<> LoadSegmentOfferCommand::Show(Engine::Ref<LoadSegmentOfferCommand> self, Engine::CancellationToken lifetime) {
    try {
        const bool connected = co_await Engine::Deref(self->m_checkConnection, "The connectivity check").Execute(lifetime);
        if (!self || !connected) co_return;
        // A stored creative skips the loop without any delay. Otherwise the waits add up to at
        // most 10 x 100 = 1000 ms, which matters when ShowOfferPopup is called before a creative
        // has come.
        for (int check = 0; check < CreativeChecks && !self->m_creative; ++check) {
            co_await Engine::Delay(std::chrono::milliseconds(CreativeCheckInterval), lifetime);
            if (!self) co_return;
        }
        if (!self->m_creative) {
            self->m_creativeHandler.Disconnect();
            co_return;
        }
        if (!self->m_popup) {
            // The result stays in a local until the Ref is tested, as the component may have gone
            // while the popup was being made.
            std::shared_ptr<IOfferPopup> popup =
                co_await Engine::Deref(self->m_creatives, "The offer creatives").ShowPopupAsync(self->m_creative);
            if (!self) co_return;
            self->m_popup = std::move(popup);
        } else {
            self->m_popup->SetActive(true);
        }
        // The hand-over below is repeated for a reused popup as well, so it gets the current
        // services at each showing.
        IOfferPopup& popup = Engine::Deref(self->m_popup, "The offer popup");
        if (self->m_container) popup.SetPurchaseContainer(*self->m_container);
        popup.SetCloseAdBreakBlock(self->m_adBreakBlocked);
        popup.SetInAppStore(self->m_inApps);
        SpecialOfferAnalytics::SendShown(self->m_analytics);
    } catch (const Engine::OperationCanceledError&) {
        // The component went away while it waited.
    } catch (const std::exception& error) {
        Engine::Log::Error("LoadSegmentOfferCommand: the offer popup was not shown: {}", error.what());
    }
}

// The popup is only deactivated and m_popup keeps it, which lets the next Show activate it instead
// of making another.
void LoadSegmentOfferCommand::CloseOfferPopup() {
    if (m_specialOfferReceived) m_specialOfferReceived->SetValue(false);
    if (m_popup) m_popup->SetActive(false);
}

} // namespace Client::Runtime
