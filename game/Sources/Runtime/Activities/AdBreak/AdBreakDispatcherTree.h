#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/AdBreak/AdBreakSecondsState.h"
#include "game/Sources/Runtime/Configuration/AdBreakConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Opens the ad break after a long absence. When it starts it checks, in order and stopping at
// the first false: an interstitial is ready; the player has no ad-free period; ad breaks are
// enabled; the absence is at least InactivityTimeoutSeconds (read at build); the block is off;
// no scene "AdBreakPopup" is open or loading. Then it loads "AdBreakPopup" and waits until it
// is loaded. Always Success. Services left unset are resolved from the scene.
class AdBreakDispatcherTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* PopupScene = "AdBreakPopup";

    Engine::Ref<AdBreakSecondsState> m_adBreakSecondsState;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<AdBreakConfigurationProvider> m_configurationProvider;
    std::shared_ptr<AdBreakSceneLoadingBlocked> m_adBreakSceneLoadingBlocked;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<AdBreakDispatcherTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_adBreakSecondsState); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// Starts its tree at each return of the player (AdBreakSecondsState::Changed) while enabled.
class AdBreakDispatcherRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    Engine::Ref<AdBreakSecondsState> m_adBreakSecondsState;

    AdBreakDispatcherRunner() = default;
    AdBreakDispatcherRunner(const AdBreakDispatcherRunner& other) : PlainTreeRunner(other), m_adBreakSecondsState(other.m_adBreakSecondsState) {}
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<AdBreakDispatcherRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        PlainTreeRunner::RemapReferences(map);
        map.Remap(m_adBreakSecondsState);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { m_subscription.Disconnect(); }

private:
    Engine::Connection m_subscription;
};

// The block follows the active scene: AdBreakSceneLoadingBlocked := the active scene is
// "Activity_Shop". Run by a SceneActiveRunner with the new active scene.
class AdBreakActiveSceneHandlerTree final
    : public BehaviorTree::Engine::ComponentBehaviorTree<BehaviorTree::ReadOnlyPropertyPtr<Engine::Scene>> {
public:
    static constexpr const char* ShopScene = "Activity_Shop";

    std::shared_ptr<AdBreakSceneLoadingBlocked> m_adBreakSceneLoadingBlocked;

    AdBreakActiveSceneHandlerTree() { m_disableCache = true; }
    AdBreakActiveSceneHandlerTree(const AdBreakActiveSceneHandlerTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<AdBreakActiveSceneHandlerTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(BehaviorTree::ReadOnlyPropertyPtr<Engine::Scene> activeScene) override;
};

} // namespace Client::Runtime
