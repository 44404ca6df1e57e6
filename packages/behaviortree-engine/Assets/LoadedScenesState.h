#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Core/Errors.h"
#include "engine/Scenes/AssetScenes.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace BehaviorTree::Engine::Assets {

// Scene name (ordinal) to the handle of its running or finished asset-scene load, or of
// its running unload.
using LoadedScenesTable = std::map<std::string, ::Engine::AssetSceneHandle, std::less<>>;

// The one table of asset scenes this layer has started to load and not yet unloaded.
// A name is a key from the start of its load until the end of the unload that unloads it
// (a load that ended Failed leaves it at once). Value() hands out the table itself, shared,
// never a copy: the nodes, and any reader that adds or removes an entry through it, change
// the one dictionary. Main thread only.
class LoadedScenesState final : public IReadOnlyStateProperty<std::shared_ptr<LoadedScenesTable>> {
public:
    std::shared_ptr<LoadedScenesTable> Value() const override { return m_scenes; }

    LoadedScenesTable& Scenes() noexcept { return *m_scenes; }
    const LoadedScenesTable& Scenes() const noexcept { return *m_scenes; }
    bool Contains(std::string_view name) const { return m_scenes->find(name) != m_scenes->end(); }

private:
    const std::shared_ptr<LoadedScenesTable> m_scenes = std::make_shared<LoadedScenesTable>();
};

// A load of a name in the table or an unload of a name not in it: the request contradicts
// the table. An invalid operation, told apart so the queued services can drop the request.
class AssetSceneRequestError final : public ::Engine::InvalidOperationError {
public:
    using ::Engine::InvalidOperationError::InvalidOperationError;
};

} // namespace BehaviorTree::Engine::Assets
