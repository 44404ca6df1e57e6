#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Di/Installer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Scene.h"

namespace Engine {

namespace Detail {
class SceneData;
} // namespace Detail

// Handed to a scene builder while its scene is built. Objects made meanwhile (here or with
// GameObject::Create / Instantiate) land in the scene and get no callbacks until the load
// completes. The builder sets the fields of its components and lists the scene's installers.
class SceneBuildContext final {
public:
    explicit SceneBuildContext(Detail::SceneData& scene) noexcept : m_scene(scene) {}

    Scene GetScene() const;

    template <typename TTransform = Transform>
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr) {
        return GameObject::Create<TTransform>(std::move(name), parent);
    }

    // Installers run in the order listed, when the load completes.
    void AddInstaller(std::shared_ptr<IInstaller> installer);
    void AddInstaller(MonoInstaller& installer);
    // The scene whose context becomes this scene's parent context (default: the application's).
    void SetParentContext(std::string sceneName);

private:
    Detail::SceneData& m_scene;
};

using SceneBuilder = std::function<void(SceneBuildContext&)>;

// Scene builders by exact name.
class SceneRegistry final {
public:
    // A second builder for a name throws DuplicateKeyError.
    void Register(std::string name, SceneBuilder builder);
    bool Contains(std::string_view name) const;
    const SceneBuilder* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, SceneBuilder, std::less<>> m_builders;
};

} // namespace Engine
