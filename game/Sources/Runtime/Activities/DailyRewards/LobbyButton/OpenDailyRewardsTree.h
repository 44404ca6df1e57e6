#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

namespace Analytics {
class SendGenericAnalyticsEventCommand;
class SendScreenInteractionAnalyticsEventCommand;
} // namespace Analytics

// The lobby button's press, a Sequence: Screen_Shown "Journey" "Daily_Rewards" {"source":
// "Lobby"}; Screen_Interaction "Lobby" "DailyRewards"; the tap effect; "DailyRewardsPopup"
// loaded (waited for); the lobby's coins and lives views off; waits until the popup is
// unloaded; the views on again. Services left unset are resolved from the scene.
class OpenDailyRewardsTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* Scene = "DailyRewardsPopup";
    static constexpr const char* ScreenName = "Daily_Rewards";
    static constexpr const char* ScreenElement = "DailyRewards";
    static constexpr const char* Source = "Lobby";

    Effects::EffectRef m_tapEffect;
    Engine::Ref<Engine::GameObject> m_coinsView;
    Engine::Ref<Engine::GameObject> m_livesView;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<OpenDailyRewardsTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_tapEffect);
        map.Remap(m_coinsView);
        map.Remap(m_livesView);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
