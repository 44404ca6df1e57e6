#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/LivesPopup/LivesPopupView.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Fills the lives popup; built at every run, so a kept popup shows the lives of that run.
// With infinite lives only the infinite view; with full lives the full view; else one heart
// per life held, the refill ("{price}", "+{missing}"), the home button hidden and the lives view.
class LivesPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<LivesPopupView> m_livesPopupView;
    Engine::Ref<Engine::GameObject> m_livesView;
    Engine::Ref<Engine::GameObject> m_fullLivesView;
    Engine::Ref<Engine::GameObject> m_infiniteLivesView;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<const GameConfiguration> m_gameConfiguration;

    LivesPopupBehaviorTree() { m_disableCache = true; }
    LivesPopupBehaviorTree(const LivesPopupBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LivesPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_livesPopupView);
        map.Remap(m_livesView);
        map.Remap(m_fullLivesView);
        map.Remap(m_infiniteLivesView);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
