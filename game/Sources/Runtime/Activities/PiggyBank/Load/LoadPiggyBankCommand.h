#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentAsyncCommand.h"
#include "packages/liveops/LiveOps/LiveOps.h"
#include "packages/liveops/Popup/Creative.h"
#include "packages/liveops/Popup/LiveOpsPopupComponent.h"

namespace Client::Runtime {

namespace Analytics {
class SendGenericAnalyticsEventCommand;
class SendScreenInteractionAnalyticsEventCommand;
} // namespace Analytics
class AdBreakSceneLoadingBlocked;
class ConnectionLostState;
class ICheckInternetConnectionCommand;
class LiveOpsInApps;
class PiggyBankActiveState;
class PlayerProfile;
class PlayOneShotEffect;

// Loads the piggy bank's creatives and shows its lobby icon. Execute(token):
// 1. with an icon creative of an earlier load: it becomes the previous icon, the replace mark
//    is set and the load waits ReloadDelay;
// 2. awaits LiveOps::LoadPiggyBankCreativesAsync (a failure fails the task, nothing changed);
// 3. a Piggy creative becomes the popup creative, a PiggyIcon one the icon creative; a kind
//    missing from the answer keeps the earlier one;
// 4. PiggyBankData.IsAvailable := the answer is not empty;
// 5. the client gets a new ZorvikLiveOpsProcessDelegate over the store;
// 6. with exactly CompletePiggyBank creatives the icon is shown, not awaited; the task ends.
// Showing the icon: the icon creative's popup awaited; with the replace mark the previous icon
// creative is closed (also when no popup came; never the creative just shown) and the mark
// cleared; no popup: nothing more. Else the popup goes under m_iconParent as its last child
// (scale 1, local z 0, x and y kept), its InitPiggyBankIconBehaviorTree gets the profile, its
// PiggyBankProcessor its services (then ApplyAnimationTargets), its PlayPiggyIconButtonSfx the
// sound player, and its object is activated.
// The load and the showing belong to the component: a continuation that finds it destroyed
// (the lobby went) does nothing more, and an icon popup that arrives then is closed
// (Creative.Close) and nothing else. The services are injected unless set.
class LoadPiggyBankCommand final : public Commands::Engine::ComponentAsyncCommand<> {
public:
    static constexpr std::size_t CompletePiggyBank = 2;
    static constexpr std::chrono::milliseconds ReloadDelay{500};

    // Scene references.
    Engine::Ref<Engine::Transform> m_iconParent;
    Engine::Ref<Engine::Transform> m_fromTargetCoins;
    Engine::Ref<Engine::GameObject> m_loadingPanel;
    Engine::Ref<Engine::GameObject> m_inputBlocker;

    // Services.
    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_liveOps;
    std::shared_ptr<LiveOpsInApps> m_inApps;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<ConnectionLostState> m_connectionLost;
    std::shared_ptr<ICheckInternetConnectionCommand> m_checkInternetConnection;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_screenInteraction;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_analytics;
    std::shared_ptr<AdBreakSceneLoadingBlocked> m_adBreakBlocked;
    std::shared_ptr<PiggyBankActiveState> m_piggyBankActive;
    Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;
    Engine::DiContainer* m_container = nullptr; // the scene's; it outlives its components

    LoadPiggyBankCommand() = default;
    LoadPiggyBankCommand(const LoadPiggyBankCommand& other);
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoadPiggyBankCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::Task<> Execute(Engine::CancellationToken cancellationToken) override;

    const std::shared_ptr<SolVendar::LiveOpsSdk::Creative>& PopupCreative() const noexcept { return m_popupCreative; }
    const std::shared_ptr<SolVendar::LiveOpsSdk::Creative>& IconCreative() const noexcept { return m_iconCreative; }
    // The icon shown last (empty before, and once it is gone).
    const Engine::Ref<SolVendar::LiveOpsSdk::LiveOpsPopupComponent>& Icon() const noexcept { return m_icon; }

protected:
    void Inject(Engine::DiContainer& container) override;

private:
    static Engine::Task<> Load(Engine::Ref<LoadPiggyBankCommand> self, Engine::CancellationToken cancellationToken);
    static Engine::Task<> ShowIcon(Engine::Ref<LoadPiggyBankCommand> self, std::shared_ptr<SolVendar::LiveOpsSdk::Creative> icon);
    void HandOver(Engine::GameObject& icon);

    std::shared_ptr<SolVendar::LiveOpsSdk::Creative> m_popupCreative;
    std::shared_ptr<SolVendar::LiveOpsSdk::Creative> m_iconCreative;
    std::shared_ptr<SolVendar::LiveOpsSdk::Creative> m_previousIconCreative;
    Engine::Ref<SolVendar::LiveOpsSdk::LiveOpsPopupComponent> m_icon;
    bool m_replaceIcon = false;
};

} // namespace Client::Runtime
