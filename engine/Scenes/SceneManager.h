#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scenes/AssetScenes.h"
#include "engine/Scenes/AsyncOperation.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Scene.h"
#include "engine/Scenes/SceneRegistry.h"

namespace Engine {

class Behaviour;
class DiContainer;
class Runtime;

namespace Detail {
class SceneData;
} // namespace Detail

// The open scenes of one runtime, their loading and unloading, and the per-frame lists of
// behaviours (start queue, update list).
// - LoadSceneAsync(name) opens the scene at once in the scene list (loading, not loaded) and
//   completes it in the scene-load phase LoadDelayFrames() frames later (at least the next
//   frame): Single first unloads every other loaded scene; then the builder runs, the context
//   is installed (installers in order, non-lazy bindings, Inject of every component), every
//   active behaviour gets Awake and OnEnable, the scene becomes active (Single, or when none
//   is), SceneLoaded is raised, and Start follows in the same frame's start phase.
//   An unknown name logs an error and returns null. A name may be open several times, each
//   open with its own handle.
// - UnloadSceneAsync marks the scene; in the last phase of the frame (or once a pending load
//   of it completed) its objects get OnDisable, then OnDestroy, its context is disposed, it
//   leaves the list, a new active scene is chosen when it was active, and SceneUnloaded is
//   raised. A scene not open, or already being unloaded, gives null.
// - The active scene is where new objects go; it is always a loaded scene of the list or none.
class SceneManager final {
public:
    explicit SceneManager(Runtime& runtime);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The scene manager of the current runtime; InvalidOperationError when there is none.
    static SceneManager& Current();

    SceneRegistry& Registry() noexcept { return m_registry; }
    AssetScenes& AssetCatalogue() noexcept { return m_assetScenes; }
    Runtime& GetRuntime() const noexcept { return m_runtime; }

    // Open scenes in load order (loading ones included).
    int SceneCount() const noexcept { return static_cast<int>(m_scenes.size()); }
    Scene GetSceneAt(int index) const; // ArgumentOutOfRangeError
    // The first open scene of that name, or no scene.
    Scene GetSceneByName(std::string_view name) const;
    Scene GetActiveScene() const;
    // False (and a logged error) unless the scene is loaded and in the list.
    bool SetActiveScene(const Scene& scene);
    // An empty scene, loaded at once (no events), its context a child of the application's.
    Scene CreateScene(std::string name);
    // Moves a root object (with its subtree) to another loaded scene.
    bool MoveGameObjectToScene(GameObject& object, const Scene& scene);
    // The scene of DontDestroyOnLoad objects (created on first use, never in the list).
    Scene PersistentScene();

    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);

    void SetLoadDelayFrames(int frames); // clamped to at least 1
    int LoadDelayFrames() const noexcept { return m_loadDelayFrames; }

    Event<Scene, LoadSceneMode> SceneLoaded;
    Event<Scene> SceneUnloaded;
    Event<Scene, Scene> ActiveSceneChanged; // previous, current

    // The first component of type T on an object active in the hierarchy, across the loaded
    // scenes in list order and then the persistent scene; hierarchy order within a scene.
    template <typename T>
    Ref<T> FindObjectOfType(bool includeInactive = false) const {
        Ref<T> found;
        ForEachRoot([&](GameObject& root) {
            found = root.GetComponentInChildren<T>(includeInactive);
            return !found;
        });
        return found;
    }

    // ---- engine internals: the object model and the frame loop ----
    using LoadCallback = std::function<void(const Scene&, std::exception_ptr)>;
    // With abortOnBuildError, a builder that throws leaves no scene behind (no callbacks ran):
    // the scene is closed again and onLoaded gets the error.
    std::shared_ptr<AsyncOperation> LoadWithBuilder(const std::string& name, SceneBuilder builder, LoadSceneMode mode,
                                                    LoadCallback onLoaded, bool abortOnBuildError = false);
    void ScheduleFailure(LoadCallback onFailed);
    // Where GameObject::Create puts a root object now.
    Detail::SceneData& CreationScene();
    void ScheduleDestroy(Object& object, float delaySeconds);
    void QueueInitialize(const std::shared_ptr<DiContainer>& container);

    void AddToUpdate(Behaviour& behaviour);
    void RemoveFromUpdate(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour);
    void UnqueueStart(Behaviour& behaviour);

    void RunFixedUpdate();
    void CompleteDueLoads();
    void RunStarts();
    void RunUpdate();
    void RunLateUpdate();
    void ProcessDestroysAndUnloads();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    // Unloads every scene and the persistent scene at once (runtime shutdown).
    void UnloadAllNow();

private:
    struct PendingLoad {
        std::shared_ptr<Detail::SceneData> scene; // null: a scheduled failure
        SceneBuilder builder;
        LoadSceneMode mode = LoadSceneMode::Additive;
        int dueFrame = 0;
        std::shared_ptr<AsyncOperation> operation;
        LoadCallback onLoaded;
        bool abortOnBuildError = false;
    };
    struct PendingUnload {
        std::shared_ptr<Detail::SceneData> scene;
        std::shared_ptr<AsyncOperation> operation;
    };
    struct PendingDestroy {
        std::shared_ptr<Object> object;
        double dueTime = 0.0;
    };

    void ForEachRoot(const std::function<bool(GameObject&)>& visit) const;
    std::shared_ptr<Detail::SceneData> NewScene(std::string name);
    void CompleteLoad(PendingLoad& load);
    void InstallContext(Detail::SceneData& scene);
    void UnloadNow(const std::shared_ptr<Detail::SceneData>& scene);
    void SetActive(const std::shared_ptr<Detail::SceneData>& scene);
    void ChooseActiveAfter(const Detail::SceneData& leaving);
    void CompactUpdateList();
    template <typename F>
    void ForEachUpdating(F&& call);
    void Broadcast(const std::function<void(Behaviour&)>& call);
    int FrameCount() const;

    Runtime& m_runtime;
    SceneRegistry m_registry;
    AssetScenes m_assetScenes;
    std::vector<std::shared_ptr<Detail::SceneData>> m_scenes;
    std::shared_ptr<Detail::SceneData> m_active;
    std::shared_ptr<Detail::SceneData> m_persistent;
    Detail::SceneData* m_building = nullptr;
    int m_nextHandle = 1;
    int m_loadDelayFrames = 1;
    std::vector<PendingLoad> m_pendingLoads;
    std::vector<PendingUnload> m_pendingUnloads;
    std::vector<PendingDestroy> m_pendingDestroys;
    std::vector<std::weak_ptr<DiContainer>> m_pendingInitialize;

    std::vector<Behaviour*> m_updateList;
    bool m_updateListDirty = false;
    int m_iterating = 0;
    std::vector<Behaviour*> m_startQueue; // a behaviour destroyed before its Start leaves a null
};

} // namespace Engine
