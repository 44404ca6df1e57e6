#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceNotificationView.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class PlayerProfile;
class RaceConfigurationProvider;
class RaceService;
class ShowRaceStartRewardTree;

// The banner's join button. Built at each press (cache off) with the stage configuration in
// force, a Sequence: RaceService's stage start (a refused start fails here and the banner
// stays); IngameBannerPlaceAvailableState true; the join button's effect, then the banner's
// hide effect, each played to its end; when the stage's StartReward has entries,
// m_showRaceStartRewardTree run with it until the player closes it.
// The services left unset are resolved from the scene when it is injected.
class JoinRaceFromNotificationBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<JoinRaceNotificationView> m_view;
    Engine::Ref<ShowRaceStartRewardTree> m_showRaceStartRewardTree;
    std::shared_ptr<RaceService> m_raceService;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<RaceConfigurationProvider> m_raceConfigurationProvider;
    std::shared_ptr<IngameBannerPlaceAvailableState> m_ingameBannerPlaceAvailableState;

    JoinRaceFromNotificationBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<JoinRaceFromNotificationBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
