#pragma once

#include "engine/Di/Installer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/debugmenu/Core/Presenters/DesktopDebugMenuViewer.h"
#include "packages/debugmenu/Core/Presenters/MainDebugMenuViewer.h"

namespace Velostra::DebugMenu {

// Puts the debug menu on screen for the scope that installs it:
// 1. a copy of the root template (it holds the menu's canvas) that survives scene unloads;
// 2. the main window copied under that canvas, bound as MainDebugMenuViewer and attached to
//    the MainDebugMenu of the context (bound here when no context above binds one);
// 3. the overlay copied under the canvas at once, bound as the overlay's viewer;
// 4. DesktopDebugMenu bound under its hooks with execution order 100, after the pages.
// Missing templates are logged and skip the screens they would make.
class DebugMenuInstaller final : public Engine::IInstaller {
public:
    Engine::Ref<Engine::GameObject> m_rootTemplate;
    Engine::Ref<MainDebugMenuViewer> m_mainViewerTemplate;
    Engine::Ref<DesktopDebugMenuViewer> m_desktopViewerTemplate;

    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Velostra::DebugMenu
