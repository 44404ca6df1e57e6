/*
 * Loads and unloads scenes made by registered builders, and reports each outcome through a shared
 * operation record. The returned handle and the callbacks given to the scene manager hold the same
 * record, so the handle sees whatever a callback writes. Success and failure both end in Finish,
 * which sets the state and then runs the waiting calls. An unload requested during a load is one
 * of those waiting calls, so it starts only when the load has ended.
 */
#include "engine/Scenes/AssetScenes.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/SceneManager.h"

namespace Engine {

namespace {
const std::string& EmptyKey() {
    static const std::string empty;
    return empty;
}

void Finish(Detail::AssetSceneOperation& operation, AsyncOperationStatus status) {
    operation.status = status;
    operation.done = true;
    // The list is moved out before the loop, so a call that adds to whenDone cannot disturb the
    // iteration. The state is already set by then, so each call sees a done operation.
    std::vector<std::function<void()>> whenDone = std::move(operation.whenDone);
    operation.whenDone.clear();
    for (auto& call : whenDone) call();
}

void Fail(Detail::AssetSceneOperation& operation, std::exception_ptr error) {
    operation.error = std::move(error);
    Finish(operation, AsyncOperationStatus::Failed);
}
} // namespace

const std::string& AssetSceneHandle::Key() const { return m_operation ? m_operation->key : EmptyKey(); }

void AssetScenes::Register(std::string key, SceneBuilder builder) { m_registry.Register(std::move(key), std::move(builder)); }

AssetSceneHandle AssetScenes::LoadSceneAsync(std::string_view key, LoadSceneMode mode, bool, int) {
    auto operation = std::make_shared<Detail::AssetSceneOperation>();
    operation->key = std::string(key);
    const SceneBuilder* builder = m_registry.Find(key);
    if (!builder) {
        Log::Error("Asset scene '{}' couldn't be loaded: no asset scene has that key.", key);
        // The failure is scheduled rather than set here, so the caller holds its handle before the
        // operation turns Failed.
        m_scenes.ScheduleFailure([operation](const Scene&, std::exception_ptr) {
            Fail(*operation, std::make_exception_ptr(KeyNotFoundError("No asset scene has the key '" + operation->key + "'.")));
        });
        return AssetSceneHandle(operation);
    }
    m_scenes.LoadWithBuilder(operation->key, *builder, mode, [operation](const Scene& scene, std::exception_ptr error) {
        if (error) {
            Fail(*operation, std::move(error));
            return;
        }
        // The result must be in place before Finish, since a waiting unload reads it to learn
        // which scene to close.
        operation->result = scene;
        Finish(*operation, AsyncOperationStatus::Succeeded);
    }, true);
    return AssetSceneHandle(operation);
}

AssetSceneHandle AssetScenes::UnloadSceneAsync(const AssetSceneHandle& loadHandle, bool) {
    auto operation = std::make_shared<Detail::AssetSceneOperation>();
    operation->key = loadHandle.Key();
    if (loadHandle.IsValid() && !loadHandle.IsDone()) {
        // The load is still running: unload what it opens once it is done. The load is held
        // weakly, so a load that never finishes (a runtime torn down) is not kept by itself.
        std::weak_ptr<Detail::AssetSceneOperation> load = loadHandle.m_operation;
        loadHandle.m_operation->whenDone.push_back(
            [this, load, operation] { UnloadLoaded(AssetSceneHandle(load.lock()), operation); });
        return AssetSceneHandle(operation);
    }
    UnloadLoaded(loadHandle, operation);
    return AssetSceneHandle(operation);
}

void AssetScenes::UnloadLoaded(const AssetSceneHandle& loadHandle,
                               const std::shared_ptr<Detail::AssetSceneOperation>& operation) {
    std::shared_ptr<AsyncOperation> unload;
    // Succeeded alone is not enough: an unload's handle can end so too, but its result stays a
    // default Scene. An expired load gives an empty handle with status None, which ends in Failed
    // below.
    if (loadHandle.Status() == AsyncOperationStatus::Succeeded && loadHandle.Result().IsValid())
        unload = m_scenes.UnloadSceneAsync(loadHandle.Result());
    if (!unload) {
        Log::Error("Asset scene '{}' couldn't be unloaded: it is not loaded.", operation->key);
        Fail(*operation, std::make_exception_ptr(InvalidOperationError("The asset scene '" + operation->key + "' is not loaded.")));
        return;
    }
    unload->Completed.Connect([operation] { Finish(*operation, AsyncOperationStatus::Succeeded); }).Detach();
}

} // namespace Engine
