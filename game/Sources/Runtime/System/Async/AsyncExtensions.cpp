/*
 * Keeps one Lifetimes object per runtime, holding the application source and one source for each
 * scene asked for. Cancellation flows down the links: quitting reaches the scene sources and those
 * handed to callers, while unloading a scene reaches only that scene's branch. The public
 * functions look up the current runtime's object at each call and forward to it.
 */
#include "game/Sources/Runtime/System/Async/AsyncExtensions.h"

#include <unordered_map>

#include "engine/App/Runtime.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/System/Async/ApplicationCancellationTokenSource.h"
#include "game/Sources/Runtime/System/Async/EngineAsync.h"

namespace Client::Runtime {

namespace {

// Per runtime: the application source and the scenes' lifetime sources.
class Lifetimes final {
public:
    explicit Lifetimes(Engine::Runtime& runtime)
        : m_application(std::make_shared<ApplicationCancellationTokenSource>()),
          m_quitting(runtime.App().Quitting.Connect([this] { m_application->Cancel(); })),
          m_unloaded(runtime.Scenes().SceneUnloaded.Connect([this](Engine::Scene scene) { OnUnloaded(scene); })) {}

    const std::shared_ptr<Engine::CancellationTokenSource>& Application() const noexcept { return m_application; }

    std::shared_ptr<Engine::CancellationTokenSource> ForScene(const Engine::Scene& scene) {
        // A new entry starts as a null pointer and is filled at once; a known scene keeps its
        // source. Two requests for one scene thus leave SceneCount() at 1 but return two sources.
        auto [it, added] = m_scenes.try_emplace(scene);
        if (added) it->second = Engine::CancellationTokenSource::CreateLinkedTokenSource(m_application->Token());
        return Engine::CancellationTokenSource::CreateLinkedTokenSource(it->second->Token());
    }

    std::size_t SceneCount() const noexcept { return m_scenes.size(); }

private:
    void OnUnloaded(const Engine::Scene& scene) {
        const auto it = m_scenes.find(scene);
        // A scene for which no source was requested has nothing to cancel.
        if (it == m_scenes.end()) return;
        // Taken out of the map before Cancel, because a cancellation callback may ask for the same
        // scene again: it then gets a fresh source, and no iterator is in use while the map
        // changes. The local pointer keeps the source alive until Cancel returns.
        const std::shared_ptr<Engine::CancellationTokenSource> source = std::move(it->second);
        m_scenes.erase(it);
        source->Cancel();
    }

    std::shared_ptr<Engine::CancellationTokenSource> m_application;
    std::unordered_map<Engine::Scene, std::shared_ptr<Engine::CancellationTokenSource>> m_scenes;
    // The connections are declared after the source and the map their handlers use, so they are
    // made last and destroyed first.
    Engine::Connection m_quitting;
    Engine::Connection m_unloaded;
};

Lifetimes& Current() { return Engine::Runtime::Current().Local<Lifetimes>(); }

} // namespace

const std::shared_ptr<Engine::CancellationTokenSource>& EngineAsync::ApplicationCancellationTokenSource() {
    return Current().Application();
}

std::shared_ptr<Engine::CancellationTokenSource> AsyncExtensions::CreateSceneLifetimeCancellationTokenSource(
    const Engine::Scene& scene) {
    return Current().ForScene(scene);
}

std::size_t AsyncExtensions::SceneSourceCount() { return Current().SceneCount(); }

} // namespace Client::Runtime
