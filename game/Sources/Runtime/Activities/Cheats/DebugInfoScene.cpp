/*
 * Composes the debug scene as a child context of the game field, with the level overlay and two
 * installers, one a plain object and the other a component of the scene.
 */
#include "game/Sources/Runtime/Activities/Cheats/DebugInfoScene.h"

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Cheats/Installers/InvisibleHandDebugMenuInstaller.h"
#include "game/Sources/Runtime/Activities/Cheats/Installers/LevelDebugMenuInstaller.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfoView.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfoViewBuilder.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"

namespace Client::Cheats::DebugInfoScene {

void Build(Engine::SceneBuildContext& context) {
    context.SetParentContext(Client::Runtime::GameFieldScene::Name);
    Engine::GameObject& root = context.CreateGameObject(Name);
    auto& handInstaller = root.AddComponent<InvisibleHandDebugMenuInstaller>();
    // Assigned before the installer is registered, so the view is in place when the bindings are
    // installed.
    handInstaller.m_handDebugInfoView = BuildLevelDebugInfoView(context);
    context.AddInstaller(std::make_shared<LevelDebugMenuInstaller>());
    // Passed by reference because its game object owns it, unlike the shared installer above.
    context.AddInstaller(handInstaller);
}

} // namespace Client::Cheats::DebugInfoScene
