/*
 * Keeps scene builders in a map under their exact names, and gives a running builder the calls
 * that record installers and a parent-context name in the scene data being built. The build
 * context holds only a reference to that data, so it must not outlive it.
 */
#include "engine/Scenes/SceneRegistry.h"

#include "engine/Core/Errors.h"
#include "engine/Scenes/SceneData.h"

namespace Engine {

Scene SceneBuildContext::GetScene() const { return Scene(m_scene.shared_from_this()); }

void SceneBuildContext::AddInstaller(std::shared_ptr<IInstaller> installer) {
    if (!installer) throw ArgumentNullError("A scene installer is null.");
    m_scene.installers.push_back(std::move(installer));
}

void SceneBuildContext::AddInstaller(MonoInstaller& installer) {
    auto owner = installer.shared_from_this();
    // Shares ownership with the component's existing owner while pointing at its IInstaller base,
    // so the list keeps the component alive without a second owner deleting it again.
    m_scene.installers.push_back(std::shared_ptr<IInstaller>(owner, static_cast<IInstaller*>(&installer)));
}

void SceneBuildContext::SetParentContext(std::string sceneName) { m_scene.parentContext = std::move(sceneName); }

void SceneRegistry::Register(std::string name, SceneBuilder builder) {
    if (!builder) throw ArgumentNullError("The builder of scene '" + name + "' is empty.");
    // Needed because emplace would silently keep the old builder for a duplicate name.
    if (m_builders.count(name)) throw DuplicateKeyError("A scene named '" + name + "' is already registered.");
    m_builders.emplace(std::move(name), std::move(builder));
}

bool SceneRegistry::Contains(std::string_view name) const { return m_builders.find(name) != m_builders.end(); }

const SceneBuilder* SceneRegistry::Find(std::string_view name) const {
    auto it = m_builders.find(name);
    return it == m_builders.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : m_builders) names.push_back(name);
    return names;
}

} // namespace Engine
