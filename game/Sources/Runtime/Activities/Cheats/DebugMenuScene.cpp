/*
 * Assembles the debug menu's scene from an inactive holder of three templates, an installer that
 * refers to them, and a separate launcher object. AddBuilder ties Build to the scene's name in the
 * game scene table.
 */
#include "game/Sources/Runtime/Activities/Cheats/DebugMenuScene.h"

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "packages/debugmenu/BuiltIn/DebugMenuInstaller.h"
#include "packages/debugmenu/BuiltIn/DebugMenuLauncher.h"
#include "packages/debugmenu/BuiltIn/DebugMenuRootTemplate.h"
#include "packages/debugmenu/BuiltIn/FpsSetter.h"
#include "packages/debugmenu/Core/Presenters/Templates/MenuTemplates.h"
#include "packages/debugmenu/Core/Presenters/Templates/OverlayTemplates.h"

namespace Client::Runtime::DebugMenuScene {

namespace DM = Velostra::DebugMenu;

void Build(Engine::SceneBuildContext& context) {
    // The templates stay inactive: only their copies wake.
    Engine::GameObject& templates = context.CreateGameObject("DebugMenuTemplates");
    // Switched off before the templates are built beneath it, so they are inactive in the
    // hierarchy from the start.
    templates.SetActive(false);
    auto installer = std::make_shared<DM::DebugMenuInstaller>();
    // The installer keeps references, not copies, so the holder has to stay in the scene for as
    // long as the templates are needed.
    installer->m_rootTemplate = Engine::Ref<Engine::GameObject>(&DM::DebugMenuRootTemplate(templates.GetTransform()));
    installer->m_mainViewerTemplate =
        Engine::Ref<DM::MainDebugMenuViewer>(&DM::MenuTemplates::MainWindow(templates.GetTransform()));
    installer->m_desktopViewerTemplate =
        Engine::Ref<DM::DesktopDebugMenuViewer>(&DM::OverlayTemplates::Overlay(templates.GetTransform()));
    context.AddInstaller(installer);

    // Kept apart from the templates, since under their inactive holder the launcher would not run.
    Engine::GameObject& launcher = context.CreateGameObject("DebugMenuLauncher");
    launcher.AddComponent<DM::DebugMenuLauncher>();
    launcher.AddComponent<DM::FpsSetter>();
}

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(BootstrapScenes::DebugMenu, Build); }

} // namespace Client::Runtime::DebugMenuScene
