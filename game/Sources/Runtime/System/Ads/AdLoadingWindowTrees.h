#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "game/Sources/Runtime/System/Ads/RetryAdLoadingState.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The "AdLoading" popup's buttons. A sequence: the popup's raycaster off (no further press
// reaches it); RetryAdLoadingState := Retry(); the unload of "AdLoading" queued. Services left
// unset are resolved from the scene; an unset one skips its step.
class AdLoadingWindowTree : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GraphicRaycaster> m_sceneRaycaster;
    std::shared_ptr<RetryAdLoadingState> m_retryAdLoadingState;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;

    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_sceneRaycaster); }

protected:
    virtual bool Retry() const = 0;
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

class CloseAdLoadingWindowTree final : public AdLoadingWindowTree {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseAdLoadingWindowTree>(*this); }

protected:
    bool Retry() const override { return false; }
};

class RetryAdLoadingWindowTree final : public AdLoadingWindowTree {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RetryAdLoadingWindowTree>(*this); }

protected:
    bool Retry() const override { return true; }
};

} // namespace Client::Runtime
