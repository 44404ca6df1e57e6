#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentAsyncCommand.h"
#include "packages/liveops/CreativeContainers/LastingCreative.h"
#include "packages/liveops/LiveOps/LiveOps.h"

namespace Client::Runtime {

namespace Analytics {
class SendGenericAnalyticsEventCommand;
}
class AdBreakSceneLoadingBlocked;
class ConnectionLostState;
class IOfferCreatives;
class LiveOpsInApps;
class PlayOneShotEffect;
class ShopActiveState;

// Places a lasting offer's lobby icon. Execute(lastingCreative):
// 1. the icon creative's popup shown and awaited;
// 2. its object switched off, put under m_iconsParent as the first child (so the icons stand
//    in the reverse of the list order), local scale one, local z 0 (x and y kept);
// 3. its SpecialOfferProcessor gets the client, ShopActiveState, the store, the loading panel,
//    ConnectionLostState, the analytics sender, the container, the lasting creative, the
//    ad-break block and the offer creatives; its PlaySpecialOfferButtonSfx the sound player;
// 4. the ShowSpecialOfferTimerBehaviorTree among its children gets the lasting creative;
// 5. its object switched on (so the processor's OnEnable and the timer's start see all that).
// No lasting creative or icon creative faults the task; an icon that could not be shown is
// logged and nothing more happens (the next offer still gets its icon); a missing processor,
// sound or timer is logged and the rest goes on.
// The placing belongs to the component: when it is destroyed (the lobby went) while the popup
// is awaited, the late icon creative is closed (Creative.Close) and nothing else is done. The
// services are injected unless set.
class LoadSpecialOfferIconCommand final
    : public Commands::Engine::NoResponseComponentAsyncCommand<std::shared_ptr<SolVendar::LiveOpsSdk::LastingCreative>> {
public:
    // Scene references.
    Engine::Ref<Engine::Transform> m_iconsParent;
    Engine::Ref<Engine::GameObject> m_loadingPanel;

    // Services.
    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_liveOps;
    std::shared_ptr<LiveOpsInApps> m_inApps;
    std::shared_ptr<ConnectionLostState> m_connectionLost;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_analytics;
    Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;
    std::shared_ptr<AdBreakSceneLoadingBlocked> m_adBreakBlocked;
    std::shared_ptr<ShopActiveState> m_shopActive;
    std::shared_ptr<IOfferCreatives> m_creatives;
    Engine::DiContainer* m_container = nullptr; // the scene's; it outlives its components

    LoadSpecialOfferIconCommand() = default;
    LoadSpecialOfferIconCommand(const LoadSpecialOfferIconCommand& other) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoadSpecialOfferIconCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::Task<> Execute(std::shared_ptr<SolVendar::LiveOpsSdk::LastingCreative> lastingCreative,
                           Engine::CancellationToken cancellationToken) override;

protected:
    void Inject(Engine::DiContainer& container) override;

private:
    static Engine::Task<> Place(Engine::Ref<LoadSpecialOfferIconCommand> self,
                                std::shared_ptr<SolVendar::LiveOpsSdk::LastingCreative> lastingCreative);
    void HandOver(Engine::GameObject& icon, const std::shared_ptr<SolVendar::LiveOpsSdk::LastingCreative>& lastingCreative);
};

} // namespace Client::Runtime
