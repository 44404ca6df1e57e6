#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class PlayOneShotEffect;
class PlayerProfile;

// The trophies won since the last visit, always succeeding. With LeagueScore above
// LeaguePrevScore (read at build): LeaguePrevScore := LeagueScore, the preparation effect
// played and awaited, the first min(gain, count) trophy effects played together and awaited,
// the location tooltip tree, the LobbyEventAccent sound. Otherwise (or when a step of that
// fails) the location tooltip tree alone. Services left unset are injected.
class LeaderboardNavigationButtonProgressBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;
    std::vector<Engine::Ref<Effects::Effect<>>> m_trophyEffects;
    Engine::Ref<Effects::Effect<>> m_preparationEffect;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_locationTooltipTree;

    LeaderboardNavigationButtonProgressBehaviorTree() { m_disableCache = true; }
    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<LeaderboardNavigationButtonProgressBehaviorTree>(*this);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void RemapReferences(const Engine::CloneMap& map) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
