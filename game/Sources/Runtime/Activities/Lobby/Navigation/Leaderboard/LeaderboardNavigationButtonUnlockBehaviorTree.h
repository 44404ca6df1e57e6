#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class GameConfigurationProvider;
class LobbyNavigationButtonView;
class PlayerProfile;

// The Leaderboard tab's lock, read when it runs: from LeagueUnlockLevel on the locked icon
// hides, the tab's button is interactable and its Inactive look shows; below it the locked
// icon shows with "LVL {LeagueUnlockLevel}", the button is not interactable and Inactive
// hides. Services left unset are injected.
class LeaderboardNavigationButtonUnlockBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_lockedIcon;
    Engine::Ref<LobbyNavigationButtonView> m_view;
    Engine::Ref<Engine::TextLabel> m_unlockLevelText;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<LeaderboardNavigationButtonUnlockBehaviorTree>(*this);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_lockedIcon);
        map.Remap(m_view);
        map.Remap(m_unlockLevelText);
    }
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
