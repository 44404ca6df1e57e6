#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/Ref.h"
#include "engine/Tasks/CancellationToken.h"

namespace Engine {

class DiContainer;
class GameObject;

namespace Detail {
class SceneData;
} // namespace Detail

enum class LoadSceneMode : int { Single = 0, Additive = 1 };

// A small value naming one open scene. It keeps its name and handle after the scene is
// unloaded (then IsValid and IsLoaded read false); the default value names no scene.
// Two values are equal when they name the same open of a scene.
class Scene final {
public:
    Scene() noexcept = default;
    explicit Scene(std::shared_ptr<Detail::SceneData> data) noexcept : m_data(std::move(data)) {}

    // Open: loading or loaded, not yet unloaded.
    bool IsValid() const noexcept;
    // The scene's objects exist and have been awakened.
    bool IsLoaded() const noexcept;
    const std::string& Name() const noexcept;
    int Handle() const noexcept;
    int RootCount() const noexcept;
    std::vector<Ref<GameObject>> GetRootGameObjects() const;
    // The scene's DI context; null while loading and after the unload.
    DiContainer* Container() const noexcept;
    // Cancelled when the scene starts to unload; never cancelled for no scene.
    CancellationToken LifetimeToken() const;

    const std::shared_ptr<Detail::SceneData>& Data() const noexcept { return m_data; }

    friend bool operator==(const Scene& a, const Scene& b) noexcept { return a.m_data == b.m_data; }

private:
    std::shared_ptr<Detail::SceneData> m_data;
};

} // namespace Engine

template <>
struct std::hash<Engine::Scene> {
    std::size_t operator()(const Engine::Scene& scene) const noexcept {
        return std::hash<const void*>{}(scene.Data().get());
    }
};
