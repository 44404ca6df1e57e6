#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoaderBehaviorTree.h"
#include "packages/behaviortree-engine/Assets/AssetSceneUnloaderBehaviorTree.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"

namespace BehaviorTree::Engine::Assets {

// Binds, in order: a new LoadedScenesState (single), ILoadSceneAsAssetCommand to the loader
// tree, IUnloadSceneAsAssetCommand to the unloader tree, and an AssetSceneLoader over the
// three. The two tree components are set on the installer by the scene.
class ScenesInstaller final : public ::Engine::MonoInstaller {
public:
    ::Engine::Ref<AssetSceneLoaderBehaviorTree> m_sceneLoader;
    ::Engine::Ref<AssetSceneUnloaderBehaviorTree> m_sceneUnloader;

    void InstallBindings(::Engine::DiContainer& container) override {
        auto state = std::make_shared<LoadedScenesState>();
        container.Bind<LoadedScenesState>().FromInstance(state).AsSingle();
        container.Bind<ILoadSceneAsAssetCommand>().FromInstance(m_sceneLoader).AsSingle();
        container.Bind<IUnloadSceneAsAssetCommand>().FromInstance(m_sceneUnloader).AsSingle();
        container.Bind<AssetSceneLoader>()
            .FromInstance(std::make_shared<AssetSceneLoader>(state, Shared(m_sceneLoader), Shared(m_sceneUnloader)))
            .AsSingle();
    }

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<ScenesInstaller>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override {
        map.Remap(m_sceneLoader);
        map.Remap(m_sceneUnloader);
    }

private:
    // The component kept in memory (not in the scene) by the facade, as a binding keeps it.
    template <typename T>
    static std::shared_ptr<T> Shared(const ::Engine::Ref<T>& component) {
        return std::shared_ptr<T>(component.Value().shared_from_this(), component.Get());
    }
};

} // namespace BehaviorTree::Engine::Assets
