/*
 * Shows an offer's icon creative, moves the resulting object among the lobby's icons and fills its
 * components with the services this command holds. Inject gathers the services, Execute starts the
 * coroutine Place, and Place calls HandOver while the icon is switched off, so the components find
 * their fields set when it comes on again. The component may be destroyed during the one await, so
 * Place reaches it through a reference that it tests afterwards.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/Load/LoadSpecialOfferIconCommand.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Icon/ShowSpecialOfferTimerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/SpecialOfferProcessor.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Audio/PlayButtonSfx.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/LiveOps/IOfferCreatives.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"
#include "packages/liveops/Popup/LiveOpsPopupComponent.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::LastingCreative;
using SolVendar::LiveOpsSdk::LiveOpsPopupComponent;

void LoadSpecialOfferIconCommand::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_liveOps, container);
    Engine::ResolveIfUnset(m_inApps, container);
    Engine::ResolveIfUnset(m_connectionLost, container);
    Engine::ResolveIfUnset(m_analytics, container);
    Engine::ResolveIfUnset(m_playOneShotEffect, container);
    Engine::ResolveIfUnset(m_adBreakBlocked, container);
    Engine::ResolveIfUnset(m_shopActive, container);
    Engine::ResolveIfUnset(m_creatives, container);
    // Not owned; kept to be passed on to each icon's processor.
    if (!m_container) m_container = &container;
}

// Only the scene references are remapped. The services come over with the defaulted copy, so a
// clone uses the same ones as its source.
void LoadSpecialOfferIconCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_iconsParent);
    map.Remap(m_loadingPanel);
}

Engine::Task<> LoadSpecialOfferIconCommand::Execute(std::shared_ptr<LastingCreative> lastingCreative, Engine::CancellationToken) {
    // Passing a Ref rather than a plain pointer lets the coroutine notice that the component is
    // gone.
    return Place(Engine::Ref<LoadSpecialOfferIconCommand>(this), std::move(lastingCreative));
}

Engine::Task<> LoadSpecialOfferIconCommand::Place(Engine::Ref<LoadSpecialOfferIconCommand> self,
                                                  std::shared_ptr<LastingCreative> lastingCreative) {
    // Both arguments are checked before the popup is requested, so a fault here leaves no popup to
    // close.
    if (!lastingCreative) throw Engine::ArgumentNullError("LoadSpecialOfferIconCommand: no lasting creative.");
    const std::shared_ptr<SolVendar::LiveOpsSdk::Creative> iconCreative = lastingCreative->Icon();
    if (!iconCreative) throw Engine::ArgumentNullError("LoadSpecialOfferIconCommand: the lasting creative has no icon.");
    const Engine::Ref<LiveOpsPopupComponent> popup = co_await iconCreative->ShowPopupAsync();
    // This test must come before any use of self. The coroutine itself holds iconCreative, so it
    // can still be closed without the component.
    if (!self) {
        // The lobby went while the icon was made: it has nowhere to stand.
        iconCreative->Close();
        co_return;
    }
    if (!popup) {
        Engine::Log::Error("LoadSpecialOfferIconCommand: the icon of {} was not shown", lastingCreative->ToString());
        co_return;
    }
    Engine::GameObject& icon = popup->GetGameObject();
    // The icon stays off from here to the last line; an early exit added in between would leave it
    // placed but invisible.
    icon.SetActive(false);
    Engine::Transform& transform = icon.GetTransform();
    if (self->m_iconsParent) {
        transform.SetParent(self->m_iconsParent.Get(), false);
        // Icons placed in the order A, B, C therefore stand as C, B, A.
        transform.SetAsFirstSibling();
    } else {
        // A missing parent does not stop the placing: the icon is still scaled, filled and
        // switched on.
        Engine::Log::Error("LoadSpecialOfferIconCommand: no icons parent; the icon of {} stays where it was made",
                           lastingCreative->ToString());
    }
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    Engine::Vector3 position = transform.LocalPosition();
    position.z = 0.0f;
    transform.SetLocalPosition(position);
    self->HandOver(icon, lastingCreative);
    icon.SetActive(true);
}

// Runs while the icon is inactive, hence the true in each lookup, which includes inactive objects.
// The three lookups are independent, so a missing component does not keep the others from being
// filled.
void LoadSpecialOfferIconCommand::HandOver(Engine::GameObject& icon, const std::shared_ptr<LastingCreative>& lastingCreative) {
    if (Engine::Ref<SpecialOfferProcessor> processor = icon.GetComponentInChildren<SpecialOfferProcessor>(true)) {
        processor->m_liveOps = m_liveOps;
        processor->m_shopActive = m_shopActive;
        processor->m_inApps = m_inApps;
        processor->m_loadingPanel = m_loadingPanel;
        processor->m_connectionLost = m_connectionLost;
        processor->m_analytics = m_analytics;
        processor->m_container = m_container;
        // The only value here that belongs to this one offer; the other fields come from the
        // command and are the same for every icon it places.
        processor->m_lastingCreative = lastingCreative;
        processor->m_adBreakBlocked = m_adBreakBlocked;
        processor->m_creatives = m_creatives;
    } else {
        Engine::Log::Error("LoadSpecialOfferIconCommand: the icon of {} has no SpecialOfferProcessor", lastingCreative->ToString());
    }
    if (Engine::Ref<PlaySpecialOfferButtonSfx> sound = icon.GetComponentInChildren<PlaySpecialOfferButtonSfx>(true))
        sound->SetPlayOneShotEffect(m_playOneShotEffect);
    else
        Engine::Log::Warning("LoadSpecialOfferIconCommand: the icon of {} has no PlaySpecialOfferButtonSfx", lastingCreative->ToString());
    // The timer tree reads this property once, when it is built, so the value has to be there
    // before the icon is switched on.
    if (Engine::Ref<ShowSpecialOfferTimerBehaviorTree> timer = icon.GetComponentInChildren<ShowSpecialOfferTimerBehaviorTree>(true))
        timer->LastingCreative()->SetValue(lastingCreative);
    else
        Engine::Log::Warning("LoadSpecialOfferIconCommand: the icon of {} has no ShowSpecialOfferTimerBehaviorTree", lastingCreative->ToString());
}

} // namespace Client::Runtime
