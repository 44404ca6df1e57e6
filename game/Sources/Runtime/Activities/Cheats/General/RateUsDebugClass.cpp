/*
 * Turns one menu action into an additive scene load and files the load handle in a table shared
 * through the container. That table is also the guard against a second load, so Show looks in it
 * before loading and fills it afterwards.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/RateUsDebugClass.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Client::Cheats {

// The table is optional here: the page can be built without it, and Show checks the pointer before
// use.
RateUsDebugClass::RateUsDebugClass(Engine::DiContainer& container)
    : m_loadedScenesState(container.TryResolve<BehaviorTree::Engine::Assets::LoadedScenesState>()) {}

void RateUsDebugClass::Show() {
    if (!m_loadedScenesState) {
        Engine::Log::Error("RateUsDebugClass: no LoadedScenesState is bound, {} is not shown", SceneName);
        return;
    }
    if (m_loadedScenesState->Contains(SceneName)) {
        Engine::Log::Warning("RateUsDebugClass: {} is already loaded", SceneName);
        return;
    }
    // The handle is filed right after the request, with no check that the load has finished, so a
    // second press during loading already finds the name.
    Engine::AssetSceneHandle handle =
        Engine::SceneManager::Current().AssetCatalogue().LoadSceneAsync(SceneName, Engine::LoadSceneMode::Additive, true, 100);
    m_loadedScenesState->Scenes().emplace(SceneName, std::move(handle));
}

const Velostra::DebugMenu::PageDescriptor& RateUsDebugClass::Describe() {
    static const Velostra::DebugMenu::PageDescriptor descriptor =
        Velostra::DebugMenu::PageBuilder<RateUsDebugClass>()
            .Method(HEX_DEBUG_MEMBER(RateUsDebugClass::Show), Velostra::DebugMenu::DebugMethod("Show", "", TabName))
            .Build();
    return descriptor;
}

} // namespace Client::Cheats
