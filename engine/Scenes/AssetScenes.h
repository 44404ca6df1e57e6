#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scenes/Scene.h"
#include "engine/Scenes/SceneRegistry.h"

namespace Engine {

class SceneManager;

enum class AsyncOperationStatus : int { None = 0, Succeeded = 1, Failed = 2 };

namespace Detail {
struct AssetSceneOperation {
    std::string key;
    bool done = false;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    Scene result;
    std::exception_ptr error;
    std::vector<std::function<void()>> whenDone; // run once, when the operation becomes done
};
} // namespace Detail

// The handle of one asset-scene load or unload: a value; copies share the operation.
// Not done, then done with Succeeded or Failed. The default handle is not valid.
class AssetSceneHandle final {
public:
    AssetSceneHandle() noexcept = default;
    explicit AssetSceneHandle(std::shared_ptr<Detail::AssetSceneOperation> operation) noexcept
        : m_operation(std::move(operation)) {}

    bool IsValid() const noexcept { return static_cast<bool>(m_operation); }
    bool IsDone() const noexcept { return m_operation && m_operation->done; }
    AsyncOperationStatus Status() const noexcept {
        return m_operation ? m_operation->status : AsyncOperationStatus::None;
    }
    // The scene that was opened (loads that succeeded).
    Scene Result() const { return m_operation ? m_operation->result : Scene(); }
    std::exception_ptr OperationException() const { return m_operation ? m_operation->error : nullptr; }
    const std::string& Key() const;

    friend bool operator==(const AssetSceneHandle& a, const AssetSceneHandle& b) noexcept {
        return a.m_operation == b.m_operation;
    }

private:
    friend class AssetScenes;
    std::shared_ptr<Detail::AssetSceneOperation> m_operation;
};

// The catalogue of asset scenes by key. Keys are looked up as they are, never turned into
// paths. A loaded asset scene is an ordinary open scene (scene list, events, context).
// - LoadSceneAsync completes on a later frame: Succeeded with the scene, or Failed for a key
//   not in the catalogue or a builder that threw (the partial scene is unloaded again).
// - UnloadSceneAsync of a successful load's handle completes when the scene is unloaded. Of a
//   load still running it waits for that load, then unloads the scene it opened (Failed when
//   the load failed). Of any other handle it is Failed at once.
// `activateOnLoad` and `priority` are accepted and have no effect: scenes open activated.
class AssetScenes final {
public:
    explicit AssetScenes(SceneManager& scenes) noexcept : m_scenes(scenes) {}

    void Register(std::string key, SceneBuilder builder);
    bool Contains(std::string_view key) const { return m_registry.Contains(key); }

    AssetSceneHandle LoadSceneAsync(std::string_view key, LoadSceneMode mode = LoadSceneMode::Additive,
                                    bool activateOnLoad = true, int priority = 100);
    AssetSceneHandle UnloadSceneAsync(const AssetSceneHandle& loadHandle, bool releaseHandleWhenDone = true);

private:
    // Starts the unload of a finished load into `operation`.
    void UnloadLoaded(const AssetSceneHandle& loadHandle, const std::shared_ptr<Detail::AssetSceneOperation>& operation);

    SceneManager& m_scenes;
    SceneRegistry m_registry;
};

} // namespace Engine
