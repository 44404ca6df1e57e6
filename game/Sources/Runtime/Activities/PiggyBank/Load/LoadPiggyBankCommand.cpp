/*
 * Fetches the piggy bank's creatives and puts the resulting icon into the lobby. Execute starts
 * Load, which sorts the creatives into popup and icon, updates the profile and starts ShowIcon
 * without waiting for it; ShowIcon swaps out the earlier icon and calls HandOver, which passes the
 * injected services to the new one. Both coroutines hold the component through a Ref and test it
 * after each wait, because the component can be destroyed meanwhile.
 */
#include "game/Sources/Runtime/Activities/PiggyBank/Load/LoadPiggyBankCommand.h"

#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Tasks/Delay.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Icon/InitPiggyBankIconBehaviorTree.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/PiggyBankProcessor.h"
#include "game/Sources/Runtime/Activities/PiggyBank/States/PiggyBankStates.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Audio/PlayButtonSfx.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ZorvikLiveOpsProcessDelegate.h"
#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::Creative;
using SolVendar::LiveOpsSdk::LiveOpsPopupComponent;
using SolVendar::LiveOpsSdk::ManifestCreativeType;

// Copies only the scene references of this class. A clone gets its services from Inject and starts
// with no creatives, icon or replace mark, so it does not close the icon of the component it was
// copied from.
LoadPiggyBankCommand::LoadPiggyBankCommand(const LoadPiggyBankCommand& other)
    : ComponentAsyncCommand(other), m_iconParent(other.m_iconParent), m_fromTargetCoins(other.m_fromTargetCoins),
      m_loadingPanel(other.m_loadingPanel), m_inputBlocker(other.m_inputBlocker) {}

void LoadPiggyBankCommand::RemapReferences(const Engine::CloneMap& map) {
    ComponentAsyncCommand::RemapReferences(map);
    map.Remap(m_iconParent);
    map.Remap(m_fromTargetCoins);
    map.Remap(m_loadingPanel);
    map.Remap(m_inputBlocker);
}

void LoadPiggyBankCommand::Inject(Engine::DiContainer& container) {
    ComponentAsyncCommand::Inject(container);
    Engine::ResolveIfUnset(m_liveOps, container);
    Engine::ResolveIfUnset(m_inApps, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_connectionLost, container);
    Engine::ResolveIfUnset(m_checkInternetConnection, container);
    Engine::ResolveIfUnset(m_screenInteraction, container);
    Engine::ResolveIfUnset(m_analytics, container);
    Engine::ResolveIfUnset(m_adBreakBlocked, container);
    Engine::ResolveIfUnset(m_piggyBankActive, container);
    Engine::ResolveIfUnset(m_playOneShotEffect, container);
    // Kept as a plain pointer for HandOver, which passes it to the icon's PiggyBankProcessor.
    if (!m_container) m_container = &container;
}

Engine::Task<> LoadPiggyBankCommand::Execute(Engine::CancellationToken cancellationToken) {
    return Load(Engine::Ref<LoadPiggyBankCommand>(this), cancellationToken);
}

// Static with self by value, so the coroutine frame keeps its own Ref across the waits and not a
// bare this.
Engine::Task<> LoadPiggyBankCommand::Load(Engine::Ref<LoadPiggyBankCommand> self, Engine::CancellationToken cancellationToken) {
    // Until a load has brought an icon creative there is no wait. Later the one in hand is set
    // aside before the loop below can overwrite it, for ShowIcon to close.
    if (self->m_iconCreative) {
        self->m_previousIconCreative = self->m_iconCreative;
        self->m_replaceIcon = true;
        co_await Engine::Delay(ReloadDelay, cancellationToken);
        if (!self) co_return;
    }
    // Held here: the call may end after the lobby, and with it this component, went.
    const std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps = self->m_liveOps;
    const std::vector<std::shared_ptr<Creative>> creatives =
        co_await Engine::Deref(liveOps, "LoadPiggyBankCommand: the live-operations client").LoadPiggyBankCreativesAsync();
    if (!self) co_return;

    // Of several creatives of one kind the last wins; other kinds are ignored.
    for (const std::shared_ptr<Creative>& creative : creatives) {
        if (!creative) continue;
        if (creative->CreativeType() == ManifestCreativeType::Piggy) self->m_popupCreative = creative;
        else if (creative->CreativeType() == ManifestCreativeType::PiggyIcon) self->m_iconCreative = creative;
    }
    PlayerProfile& profile = Engine::Deref(self->m_playerProfile, "LoadPiggyBankCommand: the player profile");
    if (!profile.PiggyBankData()) profile.SetPiggyBankData(std::make_shared<PiggyBankData>());
    // One creative is enough to make the bank available, though the icon below needs two.
    profile.PiggyBankData()->IsAvailable = !creatives.empty();
    if (self->m_inApps) liveOps->SetProcessDelegate(std::make_shared<ZorvikLiveOpsProcessDelegate>(self->m_inApps));
    // The count alone does not prove an icon: two Piggy creatives on a first load leave
    // m_iconCreative null. The task is let go, so Execute can finish before the icon is on screen.
    if (creatives.size() == CompletePiggyBank && self->m_iconCreative) ShowIcon(self, self->m_iconCreative).Forget();
}

Engine::Task<> LoadPiggyBankCommand::ShowIcon(Engine::Ref<LoadPiggyBankCommand> self, std::shared_ptr<Creative> icon) {
    // Load does not await this task, so a failure is logged here, where it can still be seen.
    try {
        const Engine::Ref<LiveOpsPopupComponent> shown = co_await icon->ShowPopupAsync();
        if (!self) {
            // The lobby went while the icon was made: it has nowhere to go.
            if (shown) icon->Close();
            co_return;
        }
        // Reached only after the new popup was awaited, so the earlier icon is not closed while
        // the new one is being made; if that throws, the mark stays set for a later showing. With
        // A shown and B arriving, A is closed; A arriving again is kept.
        if (self->m_replaceIcon) {
            // The creative just shown may be the earlier one (a load without a new icon kind).
            if (self->m_previousIconCreative && self->m_previousIconCreative != icon) self->m_previousIconCreative->Close();
            self->m_previousIconCreative.reset();
            self->m_replaceIcon = false;
        }
        if (!shown) co_return;
        Engine::GameObject& object = shown->GetGameObject();
        Engine::Transform& transform = object.GetTransform();
        transform.SetParent(self->m_iconParent.Get(), false);
        transform.SetAsLastSibling();
        transform.SetLocalScale({1.0f, 1.0f, 1.0f});
        const Engine::Vector3 position = transform.LocalPosition();
        transform.SetLocalPosition({position.x, position.y, 0.0f});
        self->m_icon = shown;
        // Done before activation, so the icon's tree has its profile by then; its Build fails
        // without one.
        self->HandOver(object);
        object.SetActive(true);
    } catch (const std::exception& error) {
        Engine::Log::Error("LoadPiggyBankCommand: the piggy-bank icon was not shown: {}", error.what());
    }
}

// Each part is optional: an icon without one of these components just skips that hand-over. The
// assignments replace whatever the parts held before.
void LoadPiggyBankCommand::HandOver(Engine::GameObject& icon) {
    if (Engine::Ref<InitPiggyBankIconBehaviorTree> tree = icon.GetComponentInChildren<InitPiggyBankIconBehaviorTree>(true))
        tree->m_playerProfile = m_playerProfile;
    if (Engine::Ref<PiggyBankProcessor> processor = icon.GetComponentInChildren<PiggyBankProcessor>(true)) {
        processor->m_liveOps = m_liveOps;
        processor->m_inApps = m_inApps;
        processor->m_loadingPanel = m_loadingPanel;
        processor->m_inputBlocker = m_inputBlocker;
        processor->m_connectionLost = m_connectionLost;
        processor->m_checkInternetConnection = m_checkInternetConnection;
        processor->m_screenInteraction = m_screenInteraction;
        processor->m_analytics = m_analytics;
        processor->m_adBreakBlocked = m_adBreakBlocked;
        processor->m_piggyBankActive = m_piggyBankActive;
        processor->m_container = m_container;
        // Read at hand-over, not when ShowIcon began, so it is the popup creative of the latest
        // load that brought one.
        processor->m_creative = m_popupCreative;
        processor->m_fromTargetCoins = m_fromTargetCoins;
        processor->m_playOneShotEffect = m_playOneShotEffect;
        // Called once the fields above, among them the coin target, are set.
        processor->ApplyAnimationTargets();
    }
    if (Engine::Ref<PlayPiggyIconButtonSfx> sound = icon.GetComponentInChildren<PlayPiggyIconButtonSfx>(true))
        sound->SetPlayOneShotEffect(m_playOneShotEffect);
}

} // namespace Client::Runtime
