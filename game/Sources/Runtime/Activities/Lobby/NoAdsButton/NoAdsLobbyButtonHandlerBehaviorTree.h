#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The no-ads button's press, a sequence: the asset scene "NoAds" is not loaded (else nothing
// more); the tap effect played (not waited for); the load of "NoAds" queued;
// "Screen_Interaction" "Lobby" "Open_No_Ads" (Journey). Services left unset are resolved from
// the scene.
class NoAdsLobbyButtonHandlerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* NoAdsScene = "NoAds";

    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    Engine::Ref<Effects::Effect<>> m_tapEffect;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<NoAdsLobbyButtonHandlerBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_tapEffect); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
