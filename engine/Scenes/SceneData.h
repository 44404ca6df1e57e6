#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Tasks/CancellationToken.h"

namespace Engine {

class DiContainer;
class GameObject;
class IInstaller;
class SceneManager;

namespace Detail {

enum class SceneState { Loading, Loaded, Unloaded };

// The engine's record of one open scene (engine internal; Scene is the public value).
class SceneData final : public std::enable_shared_from_this<SceneData> {
public:
    std::string name;
    int handle = 0;
    SceneState state = SceneState::Loading;
    bool persistent = false;      // the scene of DontDestroyOnLoad objects, outside the list
    bool live = false;            // lifecycle callbacks run for its objects
    bool unloadRequested = false;
    SceneManager* manager = nullptr;
    std::vector<std::shared_ptr<GameObject>> roots;
    std::shared_ptr<DiContainer> container;
    std::vector<std::shared_ptr<IInstaller>> installers;
    std::string parentContext;    // scene whose context is the parent of this one ("" = application)
    std::shared_ptr<CancellationTokenSource> lifetime = std::make_shared<CancellationTokenSource>();
};

} // namespace Detail
} // namespace Engine
