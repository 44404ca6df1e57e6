#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The no-ads button's presence, repeated until it ends: at or above NoAdsUnlockLevel (read
// when the step starts) the button hides while the player has no ads and shows while not,
// each waiting for HasNoAds to turn; below it the button hides and the tree ends.
// Services left unset are resolved from the scene.
class NoAdsLobbyButtonPresenceBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;
    Engine::Ref<Engine::GameObject> m_button;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<NoAdsLobbyButtonPresenceBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_button); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
