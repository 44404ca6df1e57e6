#pragma once

#include <memory>

#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

namespace Analytics {
class SendScreenInteractionAnalyticsEventCommand;
}

// A tap on the lobby's daily-challenge button, a Sequence: the tap effect played (not waited
// for; none when unset); only while the asset scene "DailyChallenge" is not loaded: its load
// queued with the asset-scene loader and "Screen_Interaction" "Lobby" "Open_Calendar"
// (DailyChallenge). A tap while the window is loaded plays the tap effect only. Services left
// unset are resolved from the scene.
class DailyChallengeLobbyButtonHandler final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    inline static constexpr const char* Scene = "DailyChallenge";
    inline static constexpr const char* ScreenElement = "Open_Calendar";

    Effects::EffectRef m_tapEffect;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyChallengeLobbyButtonHandler>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_tapEffect);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
