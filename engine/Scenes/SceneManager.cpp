/*
 * Takes scenes from request to unload and holds the lists from which behaviours get their
 * per-frame calls. Load, unload and destroy requests are queued, then carried out by
 * CompleteDueLoads and ProcessDestroysAndUnloads. A load builds the objects, installs the scene's
 * context, wakes the trees and then announces the scene; an unload cancels, destroys and disposes
 * in that order. Behaviours pass through the start queue in RunStarts, which adds them to the
 * update list that the update runs walk. Callbacks may ask for more work at nearly any point, so
 * queues are moved out and root lists copied before they are walked.
 */
#include "engine/Scenes/SceneManager.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Lifecycle.h"
#include "engine/Scenes/SceneData.h"

namespace Engine {

namespace {

// Goes depth first, an object's own behaviours before those of its children. An inactive object
// ends the descent, so its whole subtree is left out.
void CollectAwakeBehaviours(GameObject& object, std::vector<Ref<Behaviour>>& out) {
    if (!object.ActiveInHierarchy()) return;
    for (int i = 0; i < object.ComponentCount(); ++i)
        if (Behaviour* behaviour = Lifecycle::AsBehaviour(object.GetComponentAt(i)))
            if (Lifecycle::IsAwakeAndActive(*behaviour)) out.emplace_back(behaviour);
    for (int i = 0; i < object.ChildCount(); ++i) CollectAwakeBehaviours(object.GetChild(i), out);
}

} // namespace

SceneManager::SceneManager(Runtime& runtime) : m_runtime(runtime), m_assetScenes(*this) {}

SceneManager::~SceneManager() { UnloadAllNow(); }

SceneManager& SceneManager::Current() { return Runtime::Current().Scenes(); }

int SceneManager::FrameCount() const { return m_runtime.Time().FrameCount(); }

// Scenes still loading count too, and an index shifts down when an earlier scene closes.
Scene SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= SceneCount())
        throw ArgumentOutOfRangeError(fmt::format("Scene index {} is outside 0..{}.", index, SceneCount() - 1));
    return Scene(m_scenes[static_cast<std::size_t>(index)]);
}

// Names need not be unique: the scene opened first wins, even while it is still loading.
Scene SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : m_scenes)
        if (scene->name == name) return Scene(scene);
    return {};
}

Scene SceneManager::GetActiveScene() const { return Scene(m_active); }

bool SceneManager::SetActiveScene(const Scene& scene) {
    const auto& data = scene.Data();
    // The search of the list also turns away the persistent scene, which is Loaded but never
    // listed.
    if (!data || data->state != Detail::SceneState::Loaded ||
        std::find(m_scenes.begin(), m_scenes.end(), data) == m_scenes.end()) {
        Log::Error("SetActiveScene failed: the scene '{}' is not loaded.", scene.Name());
        return false;
    }
    SetActive(data);
    return true;
}

std::shared_ptr<Detail::SceneData> SceneManager::NewScene(std::string name) {
    auto scene = std::make_shared<Detail::SceneData>();
    scene->name = std::move(name);
    // Each record takes a new number, so opening the same name again gives a different handle.
    scene->handle = m_nextHandle++;
    scene->manager = this;
    return scene;
}

// The scene is ready at once: it skips the Loading state and the queue, and SceneLoaded is not
// raised for it. It becomes active only when no other scene is.
Scene SceneManager::CreateScene(std::string name) {
    auto scene = NewScene(std::move(name));
    scene->state = Detail::SceneState::Loaded;
    scene->live = true;
    scene->container = std::make_shared<DiContainer>(m_runtime.ApplicationContextShared());
    m_scenes.push_back(scene);
    if (!m_active) SetActive(scene);
    return Scene(scene);
}

Scene SceneManager::PersistentScene() {
    // Made on first use and kept out of m_scenes, so a Single load doesn't unload it and it has no
    // index. It gets no container of its own.
    if (!m_persistent) {
        m_persistent = NewScene("DontDestroyOnLoad");
        m_persistent->persistent = true;
        m_persistent->state = Detail::SceneState::Loaded;
        m_persistent->live = true;
    }
    return Scene(m_persistent);
}

bool SceneManager::MoveGameObjectToScene(GameObject& object, const Scene& scene) {
    const auto& target = scene.Data();
    if (object.Parent()) {
        Log::Error("MoveGameObjectToScene: '{}' is not a root object.", object.Name());
        return false;
    }
    if (!target || target->state != Detail::SceneState::Loaded) {
        Log::Error("MoveGameObjectToScene: the scene '{}' is not loaded.", scene.Name());
        return false;
    }
    Detail::SceneData* source = object.m_scene;
    // True when the object is already in the target, false when it has no scene or is destroyed
    // elsewhere.
    if (!source || source == target.get() || object.IsDestroyed()) return source == target.get();
    auto it = std::find_if(source->roots.begin(), source->roots.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == source->roots.end()) return false;
    // Owns the object between the erase and the push_back; the list entry could otherwise be its
    // last owner.
    std::shared_ptr<GameObject> keep = *it;
    source->roots.erase(it);
    target->roots.push_back(keep);
    object.SetSceneRecursive(target.get());
    // A source that isn't live, such as a scene still being built, has held back the tree's
    // lifecycle work. The target is loaded, so that work is caught up here. A tree from a live
    // source needs nothing.
    if (!source->live) Lifecycle::RefreshTree(object);
    return true;
}

// The scene being built comes first, so what a builder creates lands in its own scene and not in
// the active one.
Detail::SceneData& SceneManager::CreationScene() {
    if (m_building) return *m_building;
    // CreateScene makes its scene active when there is none, so m_active is set for the next line.
    if (!m_active) CreateScene("Untitled");
    return *m_active;
}

// At least one frame, so a load is never due in the frame that asks for it. Loads already queued
// keep their due frame.
void SceneManager::SetLoadDelayFrames(int frames) { m_loadDelayFrames = std::max(1, frames); }

// ---- loading ----

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const SceneBuilder* builder = m_registry.Find(name);
    if (!builder) {
        Log::Error("Scene '{}' couldn't be loaded: no scene of that name is registered.", name);
        return nullptr;
    }
    return LoadWithBuilder(std::string(name), *builder, mode, nullptr);
}

// The record is listed at once in the Loading state, while the builder waits for the due frame:
// with a delay of 1, a load asked for in frame 10 is built by the first CompleteDueLoads of frame
// 11 or later.
std::shared_ptr<AsyncOperation> SceneManager::LoadWithBuilder(const std::string& name, SceneBuilder builder,
                                                              LoadSceneMode mode, LoadCallback onLoaded,
                                                              bool abortOnBuildError) {
    auto scene = NewScene(name);
    m_scenes.push_back(scene);
    PendingLoad load;
    load.scene = scene;
    load.builder = std::move(builder);
    load.mode = mode;
    load.dueFrame = FrameCount() + m_loadDelayFrames;
    load.operation = std::make_shared<AsyncOperation>();
    load.onLoaded = std::move(onLoaded);
    load.abortOnBuildError = abortOnBuildError;
    // Copied before the entry is moved into the queue, as the move leaves load.operation empty.
    auto operation = load.operation;
    m_pendingLoads.push_back(std::move(load));
    return operation;
}

// Queues an entry without a scene, which CompleteLoad reads as a failure: the callback gets an
// empty Scene and a null error, after the same delay as a real load.
void SceneManager::ScheduleFailure(LoadCallback onFailed) {
    PendingLoad load;
    load.dueFrame = FrameCount() + m_loadDelayFrames;
    load.onLoaded = std::move(onFailed);
    m_pendingLoads.push_back(std::move(load));
}

void SceneManager::CompleteDueLoads() {
    if (m_pendingLoads.empty()) return;
    const int frame = FrameCount();
    // Builders and callbacks may ask for further loads, which append to m_pendingLoads. Taking the
    // entries out first keeps this loop's vector unchanged.
    std::vector<PendingLoad> pending = std::move(m_pendingLoads);
    m_pendingLoads.clear();
    std::vector<PendingLoad> later;
    for (auto& load : pending) {
        if (load.dueFrame <= frame)
            CompleteLoad(load);
        else
            later.push_back(std::move(load));
    }
    // Loads asked for during the loop go behind those still waiting, so the queue stays in request
    // order.
    later.insert(later.end(), std::make_move_iterator(m_pendingLoads.begin()), std::make_move_iterator(m_pendingLoads.end()));
    m_pendingLoads = std::move(later);
}

void SceneManager::CompleteLoad(PendingLoad& load) {
    if (!load.scene) {
        if (load.onLoaded) load.onLoaded(Scene(), nullptr);
        return;
    }
    std::shared_ptr<Detail::SceneData> scene = load.scene;
    // UnloadAllNow marks loading scenes Unloaded. An entry already taken from the queue by then is
    // dropped here, before its builder runs.
    if (scene->state != Detail::SceneState::Loading) return;

    if (load.mode == LoadSceneMode::Single) {
        std::vector<std::shared_ptr<Detail::SceneData>> others;
        // Collected first because UnloadNow erases from m_scenes. Scenes still loading are left
        // open.
        for (const auto& open : m_scenes)
            if (open != scene && open->state == Detail::SceneState::Loaded) others.push_back(open);
        // The old scenes go before the new one is built, so a failed build doesn't bring them
        // back. The active scene may change several times: with A active and B loaded, closing A
        // activates B, closing B leaves none, and the new scene follows below.
        for (const auto& other : others) UnloadNow(other);
    }

    std::exception_ptr error;
    // Directs CreationScene to this scene while the builder runs. The previous value is put back
    // after the catch, so a throwing builder restores it too.
    Detail::SceneData* previousBuilding = std::exchange(m_building, scene.get());
    try {
        SceneBuildContext context(*scene);
        load.builder(context);
    } catch (...) {
        // Without abortOnBuildError the load goes on with whatever the builder had made, and the
        // callback gets a null error.
        error = std::current_exception();
        Log::Exception(error, fmt::format("Building scene '{}'", scene->name));
    }
    m_building = previousBuilding;

    // An aborted scene was never live, so neither SceneLoaded nor SceneUnloaded is raised. The
    // operation still completes, and the callback gets the closed scene with the error.
    if (error && load.abortOnBuildError) {
        Lifecycle::DestroyObjects(std::vector<std::shared_ptr<GameObject>>(scene->roots));
        scene->roots.clear();
        scene->installers.clear();
        scene->state = Detail::SceneState::Unloaded;
        m_scenes.erase(std::remove(m_scenes.begin(), m_scenes.end(), scene), m_scenes.end());
        load.operation->Complete();
        if (load.onLoaded) load.onLoaded(Scene(scene), error);
        return;
    }

    scene->state = Detail::SceneState::Loaded;
    scene->live = true;
    // Must come before RefreshTree, so behaviours have their injected dependencies when they wake.
    InstallContext(*scene);
    // Waking a tree may add, move or destroy roots. The copy keeps the loop valid and the memory
    // of destroyed roots readable for the check.
    for (const auto& root : std::vector<std::shared_ptr<GameObject>>(scene->roots))
        if (!root->IsDestroyed()) Lifecycle::RefreshTree(*root);
    // The state is read again because callbacks above may have closed the scene. Activation
    // precedes SceneLoaded, so handlers of a Single load already see the new active scene.
    if (scene->state == Detail::SceneState::Loaded && (load.mode == LoadSceneMode::Single || !m_active)) SetActive(scene);
    SceneLoaded.SafeInvoke(Scene(scene), load.mode);
    load.operation->Complete();
    if (load.onLoaded) load.onLoaded(Scene(scene), nullptr);
}

// Picks the parent context, runs the installers, resolves the non-lazy bindings, injects the roots
// and queues Initialize. Exceptions from installers and from resolving are logged, and the load
// goes on.
void SceneManager::InstallContext(Detail::SceneData& scene) {
    std::shared_ptr<DiContainer> parent = m_runtime.ApplicationContextShared();
    if (!scene.parentContext.empty()) {
        auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](const auto& open) {
            // The container check also stops a scene from choosing itself: it is already Loaded
            // here but has no container yet.
            return open->name == scene.parentContext && open->state == Detail::SceneState::Loaded && open->container;
        });
        if (it != m_scenes.end())
            parent = (*it)->container;
        else
            Log::Error("Scene '{}' asks for the context of scene '{}', which is not loaded; the application context is used.",
                       scene.name, scene.parentContext);
    }
    scene.container = std::make_shared<DiContainer>(std::move(parent));
    DiContainer& container = *scene.container;
    for (const auto& installer : scene.installers) {
        try {
            installer->InstallBindings(container);
        } catch (...) {
            const auto& failed = *installer;
            Log::Exception(std::current_exception(), fmt::format("Installing {} in scene '{}'", TypeName(typeid(failed)), scene.name));
        }
    }
    try {
        // Runs after all installers, so a non-lazy binding may depend on one added by a later
        // installer.
        container.ResolveNonLazy();
    } catch (...) {
        Log::Exception(std::current_exception(), fmt::format("Non-lazy bindings of scene '{}'", scene.name));
    }
    for (const auto& root : std::vector<std::shared_ptr<GameObject>>(scene.roots)) Lifecycle::InjectTree(*root, container);
    QueueInitialize(scene.container);
}

// Held weakly: a context released before the next RunStarts is skipped there.
void SceneManager::QueueInitialize(const std::shared_ptr<DiContainer>& container) { m_pendingInitialize.push_back(container); }

// ---- unloading ----

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    for (const auto& scene : m_scenes)
        if (scene->name == name && !scene->unloadRequested) return UnloadSceneAsync(Scene(scene));
    Log::Error("Scene '{}' couldn't be unloaded: it is not open.", name);
    return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene) {
    const auto& data = scene.Data();
    // The persistent scene is not in the list, so it can't be unloaded this way.
    if (!data || std::find(m_scenes.begin(), m_scenes.end(), data) == m_scenes.end()) {
        Log::Error("Scene '{}' couldn't be unloaded: it is not open.", scene.Name());
        return nullptr;
    }
    if (data->unloadRequested) {
        Log::Warning("Scene '{}' is already being unloaded.", data->name);
        return nullptr;
    }
    // The scene stays open until ProcessDestroysAndUnloads; the flag turns away a second request
    // until then.
    data->unloadRequested = true;
    auto operation = std::make_shared<AsyncOperation>();
    m_pendingUnloads.push_back({data, operation});
    return operation;
}

// The caller must pass a pointer of its own, not a reference to an element of m_scenes or to
// m_active: both change here while the argument is still in use.
void SceneManager::UnloadNow(const std::shared_ptr<Detail::SceneData>& scene) {
    if (scene->state == Detail::SceneState::Unloaded) return;
    try {
        // Cancelled first, so running work is told to stop while the scene's objects and container
        // still exist.
        scene->lifetime->Cancel();
    } catch (...) {
        Log::Exception(std::current_exception(), fmt::format("Cancelling the work of scene '{}'", scene->name));
    }
    // The objects go before the container is disposed, so their destroy handlers can still reach
    // the context.
    Lifecycle::DestroyObjects(std::vector<std::shared_ptr<GameObject>>(scene->roots));
    scene->roots.clear();
    if (scene->container) {
        try {
            scene->container->Dispose();
        } catch (...) {
            Log::Exception(std::current_exception(), fmt::format("Disposing the context of scene '{}'", scene->name));
        }
    }
    scene->container.reset();
    scene->installers.clear();
    scene->state = Detail::SceneState::Unloaded;
    scene->live = false;
    m_scenes.erase(std::remove(m_scenes.begin(), m_scenes.end(), scene), m_scenes.end());
    // The scene has left the list by now, so it can't be chosen as its own successor.
    if (m_active == scene) ChooseActiveAfter(*scene);
    SceneUnloaded.SafeInvoke(Scene(scene));
}

void SceneManager::SetActive(const std::shared_ptr<Detail::SceneData>& scene) {
    if (m_active == scene) return;
    // Replaced before the event, so a handler that asks for the active scene gets the new one.
    std::shared_ptr<Detail::SceneData> previous = std::exchange(m_active, scene);
    ActiveSceneChanged.SafeInvoke(Scene(previous), Scene(scene));
}

void SceneManager::ChooseActiveAfter(const Detail::SceneData&) {
    // The loaded scene opened first takes over. With none left the active scene is null, until a
    // later load or CreationScene sets one.
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(),
                           [](const auto& s) { return s->state == Detail::SceneState::Loaded; });
    SetActive(it == m_scenes.end() ? nullptr : *it);
}

// At time 12.5 a delay of 2 gives a due time of 14.5; a negative delay counts as 0. The entry
// shares ownership, so the object's memory lasts until the entry is handled. The object must be
// owned by a shared_ptr, or shared_from_this throws.
void SceneManager::ScheduleDestroy(Object& object, float delaySeconds) {
    double due = m_runtime.Time().TimeAsDouble() + std::max(0.0f, delaySeconds);
    m_pendingDestroys.push_back({object.shared_from_this(), due});
}

void SceneManager::ProcessDestroysAndUnloads() {
    // Destroys asked for by OnDestroy handlers of this pass are done in the same frame.
    const double now = m_runtime.Time().TimeAsDouble();
    // Each pass handles what the one before asked for. The limit ends a chain in which each
    // destroy asks for another: after 16 passes the rest waits for the next call.
    for (int pass = 0; pass < 16 && !m_pendingDestroys.empty(); ++pass) {
        std::vector<PendingDestroy> pending = std::move(m_pendingDestroys);
        m_pendingDestroys.clear();
        std::vector<PendingDestroy> later;
        bool any = false;
        for (auto& destroy : pending) {
            if (destroy.dueTime > now) {
                later.push_back(std::move(destroy));
                continue;
            }
            any = true;
            // An object may be queued twice, or have been destroyed by other means since it was
            // queued.
            if (!destroy.object->IsDestroyed()) Object::DestroyImmediate(destroy.object.get());
        }
        later.insert(later.end(), std::make_move_iterator(m_pendingDestroys.begin()),
                     std::make_move_iterator(m_pendingDestroys.end()));
        m_pendingDestroys = std::move(later);
        // Nothing was due, so what is left lies in the future and another pass would change
        // nothing.
        if (!any) break;
    }

    if (m_pendingUnloads.empty()) return;
    std::vector<PendingUnload> pending = std::move(m_pendingUnloads);
    m_pendingUnloads.clear();
    std::vector<PendingUnload> waiting;
    for (auto& unload : pending) {
        // A scene still loading waits in the queue until its load has finished; otherwise the
        // builder would fill a closed scene.
        if (unload.scene->state == Detail::SceneState::Loading) {
            waiting.push_back(std::move(unload));
            continue;
        }
        // If a Single load has closed the scene meanwhile, this returns at once and the operation
        // still completes.
        UnloadNow(unload.scene);
        unload.operation->Complete();
    }
    waiting.insert(waiting.end(), std::make_move_iterator(m_pendingUnloads.begin()),
                   std::make_move_iterator(m_pendingUnloads.end()));
    m_pendingUnloads = std::move(waiting);
}

// Drops pending loads without calling their callbacks, then closes the listed scenes from the
// newest to the oldest and the persistent scene last, so its objects outlast those of the other
// scenes.
void SceneManager::UnloadAllNow() {
    m_pendingLoads.clear();
    for (auto& unload : m_pendingUnloads) unload.operation->Complete();
    m_pendingUnloads.clear();
    // The list is read afresh each round, because handlers run by UnloadNow may change it.
    while (!m_scenes.empty()) {
        std::shared_ptr<Detail::SceneData> scene = m_scenes.back();
        // Nothing has been installed or woken in a loading scene, so it is just marked and
        // removed, and SceneUnloaded is not raised.
        if (scene->state == Detail::SceneState::Loading) {
            scene->state = Detail::SceneState::Unloaded;
            m_scenes.pop_back();
            continue;
        }
        UnloadNow(scene);
    }
    if (m_persistent) {
        if (!m_persistent->lifetime->IsCancellationRequested()) m_persistent->lifetime->Cancel();
        Lifecycle::DestroyObjects(std::vector<std::shared_ptr<GameObject>>(m_persistent->roots));
        m_persistent->roots.clear();
        m_persistent->state = Detail::SceneState::Unloaded;
        m_persistent->live = false;
    }
    m_pendingDestroys.clear();
    for (Behaviour* behaviour : m_startQueue)
        if (behaviour) behaviour->m_startSlot = -1;
    m_startQueue.clear();
}

// ---- per-frame lists ----

void SceneManager::AddToUpdate(Behaviour& behaviour) {
    // A slot is the behaviour's index in the list, or -1 when it isn't listed, so a behaviour is
    // listed at most once.
    if (behaviour.m_updateSlot >= 0) return;
    behaviour.m_updateSlot = static_cast<int>(m_updateList.size());
    m_updateList.push_back(&behaviour);
}

void SceneManager::RemoveFromUpdate(Behaviour& behaviour) {
    if (behaviour.m_updateSlot < 0) return;
    // Clearing the entry instead of erasing it keeps all other slots right, also for a loop in
    // progress. Removing B from [A, B, C] leaves [A, null, C] with C still at 2; CompactUpdateList
    // later makes it [A, C] with C at 1.
    m_updateList[static_cast<std::size_t>(behaviour.m_updateSlot)] = nullptr;
    behaviour.m_updateSlot = -1;
    m_updateListDirty = true;
}

void SceneManager::CompactUpdateList() {
    // Waits while a loop is running, since moving entries would make that loop skip some.
    if (!m_updateListDirty || m_iterating > 0) return;
    m_updateList.erase(std::remove(m_updateList.begin(), m_updateList.end(), nullptr), m_updateList.end());
    for (std::size_t i = 0; i < m_updateList.size(); ++i) m_updateList[i]->m_updateSlot = static_cast<int>(i);
    m_updateListDirty = false;
}

template <typename F>
void SceneManager::ForEachUpdating(F&& call) {
    CompactUpdateList();
    const Lifecycle::DeferRelease keepDestroyed; // a behaviour may destroy itself in its call
    ++m_iterating;
    // Fixed before the calls, so a behaviour added by one of them gets its first call in the next
    // run. Indexing stays valid when such an addition reallocates the list.
    const std::size_t count = m_updateList.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* behaviour = m_updateList[i]) call(*behaviour);
    --m_iterating;
}

void SceneManager::QueueStart(Behaviour& behaviour) {
    // Start runs once per behaviour, so one that is queued or already started is not queued again.
    if (behaviour.m_startSlot >= 0 || behaviour.m_started) return;
    behaviour.m_startSlot = static_cast<int>(m_startQueue.size());
    m_startQueue.push_back(&behaviour);
}

void SceneManager::UnqueueStart(Behaviour& behaviour) {
    if (behaviour.m_startSlot < 0) return;
    const auto slot = static_cast<std::size_t>(behaviour.m_startSlot);
    // Clears the entry only if it is really this behaviour's; RunStarts may be walking the queue,
    // so nothing is erased.
    if (slot < m_startQueue.size() && m_startQueue[slot] == &behaviour) m_startQueue[slot] = nullptr;
    behaviour.m_startSlot = -1;
}

void SceneManager::RunFixedUpdate() {
    ForEachUpdating([](Behaviour& behaviour) { Lifecycle::CallFixedUpdate(behaviour); });
}

void SceneManager::RunStarts() {
    if (m_pendingInitialize.empty() && m_startQueue.empty()) return; // runs twice a frame
    std::vector<std::weak_ptr<DiContainer>> contexts = std::move(m_pendingInitialize);
    m_pendingInitialize.clear();
    // Contexts are initialized before any Start of this run, so a Start finds them ready.
    for (const auto& weak : contexts)
        if (auto container = weak.lock()) container->Initialize();

    const Lifecycle::DeferRelease keepDestroyed; // a Start may destroy its behaviour, read after it
    // The size is read each time round: a behaviour queued by another's Start is started in this
    // same run.
    for (std::size_t i = 0; i < m_startQueue.size(); ++i) {
        Behaviour* behaviour = m_startQueue[i];
        if (!behaviour) continue;
        behaviour->m_startSlot = -1;
        // A behaviour disabled since it was queued is passed over without being marked as started,
        // so QueueStart accepts it again later.
        if (behaviour->m_started || !behaviour->m_onEnabled) continue;
        // Set before the call, so a behaviour that is disabled and enabled again inside its own
        // Start isn't queued twice.
        behaviour->m_started = true;
        Lifecycle::CallStart(*behaviour);
        // Start may have disabled or destroyed the behaviour, which then must not join the update
        // list.
        if (behaviour->m_onEnabled && !behaviour->IsDestroyed()) AddToUpdate(*behaviour);
    }
    m_startQueue.clear();
}

void SceneManager::RunUpdate() {
    ForEachUpdating([](Behaviour& behaviour) { Lifecycle::CallUpdate(behaviour); });
}

void SceneManager::RunLateUpdate() {
    ForEachUpdating([](Behaviour& behaviour) { Lifecycle::CallLateUpdate(behaviour); });
}

// ---- application messages ----

void SceneManager::ForEachRoot(const std::function<bool(GameObject&)>& visit) const {
    // This list is walked in place, so visit must not open or close scenes. Roots are copied per
    // scene and may change. A false from visit ends the whole walk, persistent scene included.
    for (const auto& scene : m_scenes) {
        if (scene->state != Detail::SceneState::Loaded) continue;
        for (const auto& root : std::vector<std::shared_ptr<GameObject>>(scene->roots))
            if (!visit(*root)) return;
    }
    if (m_persistent)
        for (const auto& root : std::vector<std::shared_ptr<GameObject>>(m_persistent->roots))
            if (!visit(*root)) return;
}

// Collects all targets before the first call, so handlers run outside the walk and may open or
// close scenes.
void SceneManager::Broadcast(const std::function<void(Behaviour&)>& call) {
    std::vector<Ref<Behaviour>> targets;
    ForEachRoot([&](GameObject& root) {
        CollectAwakeBehaviours(root, targets);
        return true;
    });
    for (const auto& target : targets)
        if (Behaviour* behaviour = target.Get()) call(*behaviour);
}

void SceneManager::BroadcastPause(bool paused) {
    Broadcast([paused](Behaviour& behaviour) { Lifecycle::CallApplicationPause(behaviour, paused); });
}

void SceneManager::BroadcastFocus(bool focused) {
    Broadcast([focused](Behaviour& behaviour) { Lifecycle::CallApplicationFocus(behaviour, focused); });
}

void SceneManager::BroadcastQuit() {
    Broadcast([](Behaviour& behaviour) { Lifecycle::CallApplicationQuit(behaviour); });
}

} // namespace Engine
