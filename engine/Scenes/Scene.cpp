/*
 * Answers questions about a scene from the shared record its value holds. A value without a record
 * gets a neutral answer instead of an error: false, an empty name, 0, no roots, a null container
 * or a token that is never cancelled.
 */
#include "engine/Scenes/Scene.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneData.h"

namespace Engine {

namespace {
const std::string& EmptyName() {
    // Static because Name returns a reference, which has to outlive the call.
    static const std::string empty;
    return empty;
}
} // namespace

bool Scene::IsValid() const noexcept { return m_data && m_data->state != Detail::SceneState::Unloaded; }

bool Scene::IsLoaded() const noexcept { return m_data && m_data->state == Detail::SceneState::Loaded; }

const std::string& Scene::Name() const noexcept { return m_data ? m_data->name : EmptyName(); }

int Scene::Handle() const noexcept { return m_data ? m_data->handle : 0; }

int Scene::RootCount() const noexcept { return m_data ? static_cast<int>(m_data->roots.size()) : 0; }

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
    std::vector<Ref<GameObject>> roots;
    if (!m_data) return roots;
    roots.reserve(m_data->roots.size());
    // Handles don't own the roots, so a caller keeping this snapshot sees null for a root
    // destroyed later.
    for (const auto& root : m_data->roots) roots.emplace_back(root.get());
    return roots;
}

DiContainer* Scene::Container() const noexcept { return m_data ? m_data->container.get() : nullptr; }

CancellationToken Scene::LifetimeToken() const { return m_data ? m_data->lifetime->Token() : CancellationToken::None(); }

} // namespace Engine
