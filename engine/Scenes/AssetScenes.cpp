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

void Fail(Detail::AssetSceneOperation& operation, std::exception_ptr error) {
    operation.status = AsyncOperationStatus::Failed;
    operation.error = std::move(error);
    operation.done = true;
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
        operation->result = scene;
        operation->status = AsyncOperationStatus::Succeeded;
        operation->done = true;
    }, true);
    return AssetSceneHandle(operation);
}

AssetSceneHandle AssetScenes::UnloadSceneAsync(const AssetSceneHandle& loadHandle, bool) {
    auto operation = std::make_shared<Detail::AssetSceneOperation>();
    operation->key = loadHandle.Key();
    std::shared_ptr<AsyncOperation> unload;
    if (loadHandle.Status() == AsyncOperationStatus::Succeeded && loadHandle.Result().IsValid())
        unload = m_scenes.UnloadSceneAsync(loadHandle.Result());
    if (!unload) {
        Log::Error("Asset scene '{}' couldn't be unloaded: it is not loaded.", operation->key);
        Fail(*operation, std::make_exception_ptr(InvalidOperationError("The asset scene '" + operation->key + "' is not loaded.")));
        return AssetSceneHandle(operation);
    }
    unload->Completed
        .Connect([operation] {
            operation->status = AsyncOperationStatus::Succeeded;
            operation->done = true;
        })
        .Detach();
    return AssetSceneHandle(operation);
}

} // namespace Engine
