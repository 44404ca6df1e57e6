/*
 * Creates the menu's screens from templates and binds them together with the menus that drive
 * them. The canvas found in the copied root becomes the parent of both screens, so without it
 * neither is made. The MainDebugMenu and DesktopDebugMenu bindings are made in either case, so
 * code that resolves those menus does not depend on the templates.
 */
#include "packages/debugmenu/BuiltIn/DebugMenuInstaller.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/IDisposable.h"
#include "engine/Di/IInitializable.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"

namespace Velostra::DebugMenu {

void DebugMenuInstaller::InstallBindings(Engine::DiContainer& container) {
    Engine::Transform* canvas = nullptr;
    if (m_rootTemplate) {
        Engine::GameObject& root = Engine::GameObject::Instantiate(*m_rootTemplate);
        root.SetName("DebugMenu");
        Engine::GameObject::DontDestroyOnLoad(root);
        if (const auto found = root.GetComponentInChildren<Engine::Canvas>(true)) {
            // The canvas takes its size once its scaler has set the scale, not at the next
            // drawing: the overlay places its pinned items by that size when it first shows.
            if (const auto scaler = found->GetComponent<Engine::CanvasScaler>()) scaler->Apply();
            found->RefreshRootRect();
            canvas = &found->GetTransform();
        }
    }
    // An unset m_rootTemplate ends here too, since canvas is then still null.
    if (!canvas) Engine::Log::Error("DebugMenuInstaller: the root template holds no canvas; the menu is not shown");

    // Stays null when the canvas or the main template is missing, and both branches below pass it
    // on as it is.
    std::shared_ptr<IMainDebugMenuViewer> mainScreen;
    if (canvas && m_mainViewerTemplate) {
        auto& viewer = Engine::GameObject::Instantiate(*m_mainViewerTemplate, canvas);
        container.Bind<MainDebugMenuViewer>().FromInstance(Engine::Ref<MainDebugMenuViewer>(&viewer));
        mainScreen = std::make_shared<MainDebugMenuScreen>(Engine::Ref<MainDebugMenuViewer>(&viewer));
    }
    // A menu that can already be resolved is given the new screen and not replaced, so whatever
    // holds that menu keeps working with the same object.
    if (auto menu = container.TryResolve<MainDebugMenu>()) {
        menu->SetViewer(mainScreen);
    } else {
        container.Bind<MainDebugMenu, IDebugObjectsContainer>().FromInstance(std::make_shared<MainDebugMenu>(mainScreen));
    }

    if (canvas && m_desktopViewerTemplate) {
        auto& viewer = Engine::GameObject::Instantiate(*m_desktopViewerTemplate, canvas);
        container.Bind<DesktopDebugMenuViewer>().FromInstance(Engine::Ref<DesktopDebugMenuViewer>(&viewer));
        // The component is bound under its own type above, while the interface resolves to a
        // DesktopDebugMenuScreen wrapped around it.
        container.Bind<IDesktopDebugMenuViewer>().FromInstance(
            std::make_shared<DesktopDebugMenuScreen>(Engine::Ref<DesktopDebugMenuViewer>(&viewer)));
    }
    container.Bind<Engine::IInitializable, Engine::IDisposable, DesktopDebugMenu>().To<DesktopDebugMenu>().AsSingle();
    container.BindExecutionOrder<DesktopDebugMenu>(100);
}

} // namespace Velostra::DebugMenu
