#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class PlayOneShotEffect;

// The lobby's race button, a Sequence: "Screen_Interaction" "Lobby" "OpenRace"; the tap effect
// played (not awaited; none when unset); "Race" queued with the asset-scene loader (waited for
// instead when it is open or loading already); the lobby ambience and the music stopped;
// RaceBGM. Services left unset are resolved from the scene.
class OpenRaceBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* SceneName = "Race";

    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;
    Engine::Ref<Effects::Effect<>> m_tapEffect;

    // The sequence over these collaborators (the feature order opens the race without a tap).
    static BehaviorTree::NodePtr Open(const std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader>& loader,
                                      std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> send,
                                      Engine::Ref<PlayOneShotEffect> player, Engine::Ref<Effects::Effect<>> tap);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<OpenRaceBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
