#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Shared/Lives/PlayerLivesView.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Fills the lives view; the branch is chosen when the tree starts:
// - infinite lives: the infinite sign and the timer on, the count off, the timer reading the
//   time left until their end in the friendly format (as the step runs), the refill button off;
// - else: the count on, reading "{lives}/{max}" as read at build, the sign and timer off, the
//   refill button on exactly while the lives (as the step runs) are below the maximum.
// The count is fixed at build: the scene turns the tree's cache off so that each run builds
// anew. Services left unset are resolved from the scene.
class ShowPlayerLivesBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<PlayerLivesView> m_playerLivesView;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowPlayerLivesBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_playerLivesView); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
