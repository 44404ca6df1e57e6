/*
 * Runs the debug menu's installer and launcher in a test runtime. The fixture makes a debug scene
 * active and hands the installer three templates, then each test installs into a container and
 * resolves the screens and registries from it. Virtual frames drive start hooks, scene unloading
 * and object destruction. The shared concern is lifetime: what belongs to the menu has to move to
 * the persistent scene and keep working after the debug scene is gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Canvas.h"
#include "packages/debugmenu/BuiltIn/BuiltInPagesInstallers.h"
#include "packages/debugmenu/BuiltIn/DebugMenuInstaller.h"
#include "packages/debugmenu/BuiltIn/DebugMenuLauncher.h"
#include "packages/debugmenu/BuiltIn/DebugMenuRootTemplate.h"
#include "packages/debugmenu/Core/Presenters/Templates/MenuTemplates.h"
#include "packages/debugmenu/Core/Presenters/Templates/OverlayTemplates.h"
#include "tests/packages/debugmenu/Presenters/PresenterTest.h"

namespace Velostra::DebugMenu::Testing {
namespace {

// The debug menu's scope: a scene of its own, an inactive holder of the three templates.
struct DebugMenuInstallerTest : PresenterTest {
    DebugMenuInstallerTest() {
        scene = runtime.Scenes().CreateScene("Debug");
        // The scene has to be active before the tests create objects, so that the later unload
        // would take along whatever was not moved out of it.
        runtime.Scenes().SetActiveScene(scene);
        installer.m_rootTemplate = Engine::Ref<Engine::GameObject>(&DebugMenuRootTemplate(templates));
        installer.m_mainViewerTemplate = Engine::Ref<MainDebugMenuViewer>(&MenuTemplates::MainWindow(templates));
        installer.m_desktopViewerTemplate = Engine::Ref<DesktopDebugMenuViewer>(&OverlayTemplates::Overlay(templates));
    }
    void Unload() {
        // Unloading is asynchronous, so two frames pass before callers look at what survived.
        runtime.Scenes().UnloadSceneAsync(scene);
        driver.Step(2);
    }
    // Starts at the parent, so a component on the ancestor's own object does not count as being
    // under it.
    static bool Under(const Engine::Component& component, const Engine::Transform& ancestor) {
        for (const Engine::Transform* at = component.GetTransform().Parent(); at; at = at->Parent())
            if (at == &ancestor) return true;
        return false;
    }

    Engine::Scene scene;
    DebugMenuInstaller installer;
    Engine::DiContainer container;
    // Not bound here: a test binds it to stand for a registry that exists before the installer
    // runs, or leaves it out to see what the installer binds itself.
    std::shared_ptr<MainDebugMenu> main = std::make_shared<MainDebugMenu>();
};

TEST_F(DebugMenuInstallerTest, BothScreensSitOnACanvasThatOutlivesTheScopeAndAttachToTheRegistry) {
    // Must come before Install, since the installer is expected to adopt a registry it finds. Both
    // types are bound to one instance, so lookups by class and by interface agree.
    container.Bind<MainDebugMenu, IDebugObjectsContainer>().FromInstance(main);
    container.Install(installer);

    const auto window = container.Resolve<MainDebugMenuViewer>();
    const auto overlay = container.Resolve<DesktopDebugMenuViewer>();
    ASSERT_TRUE(window && overlay) << "the overlay's screen is made at once";
    const auto canvas = window->GetComponentInParent<Engine::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(Under(*overlay, canvas->GetTransform()));
    EXPECT_EQ(container.Resolve<IDebugObjectsContainer>(), main) << "the registry bound before is kept";
    // A page installed after the menu: its hook, and then the overlay's, at the start.
    VersionDebugClassInstaller pages;
    container.Install(pages);
    // Runs the start hooks of the menu and of the page. Before this call the page is not expected
    // to be among the pinned values.
    container.Initialize();
    const auto desktop = container.Resolve<DesktopDebugMenu>();
    ASSERT_EQ(desktop->PinnedValues().size(), 1u) << "the version page is registered";
    desktop->Activate();
    ASSERT_EQ(overlay->m_valueViewers.Count(), 1);
    EXPECT_TRUE(overlay->m_valueViewers[0]->IsShown()) << "its pinned value is on the overlay";
    // On a screen of another shape than the canvas's reference, the scaled canvas is the
    // reference for the place: the version's right edge on the overlay's right edge.
    const auto& label = dynamic_cast<const Engine::RectTransform&>(overlay->m_valueViewers[0]->GetTransform());
    const auto& screen = dynamic_cast<const Engine::RectTransform&>(overlay->GetTransform());
    // The anchored position is measured from the centre, so adding half the label's width gives
    // its right edge. On a screen 1000 units wide, a label 100 wide must sit at x = 450, since 450
    // + 50 = 500.
    EXPECT_NEAR(label.AnchoredPosition().x + label.GetRect().width / 2, screen.GetRect().width / 2, 1e-3);
    EXPECT_NEAR(screen.GetRect().width, Engine::Screen::Width() / canvas->ScaleFactor(), 1e-2) << "in canvas units";

    main->Activate();
    EXPECT_TRUE(window->IsShown()) << "the registry shows its window";
    Unload();
    // A fresh reference is built from the raw pointer, so the check asks whether the object itself
    // still lives.
    ASSERT_TRUE(Engine::Ref<MainDebugMenuViewer>(window.get())) << "the root survives the scope's unload";
    EXPECT_EQ(window->GetGameObject().GetScene(), runtime.Scenes().PersistentScene());
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(DebugMenuInstallerTest, WithoutARegistryItBindsItsOwnAndWithoutACanvasItShowsNothing) {
    container.Install(installer);
    const auto own = container.Resolve<MainDebugMenu>();
    ASSERT_TRUE(own);
    EXPECT_EQ(container.Resolve<IDebugObjectsContainer>(), own);

    // A second container is needed because the first already holds the bindings of a successful
    // install. The installer is reused with its root template swapped for an object without a
    // canvas.
    Engine::DiContainer bare;
    installer.m_rootTemplate = Engine::Ref<Engine::GameObject>(&Engine::GameObject::Create("NoCanvas", &templates));
    bare.Bind<MainDebugMenu, IDebugObjectsContainer>().FromInstance(main);
    bare.Install(installer);
    EXPECT_TRUE(log->Contains("holds no canvas"));
    // The failed install must leave both screens unbound, so TryResolve comes back empty instead
    // of handing out a half-built screen.
    EXPECT_FALSE(bare.TryResolve<MainDebugMenuViewer>());
    EXPECT_FALSE(bare.TryResolve<DesktopDebugMenuViewer>());
    main->Activate(); // no window: nothing on screen, nothing thrown
    EXPECT_TRUE(main->IsActive());
}

TEST_F(DebugMenuInstallerTest, ASecondLauncherRemovesItselfAndTheFirstShowsTheOverlayForTheRun) {
    // Built by hand without the installer, so the launcher's effect on the overlay can be seen in
    // isolation.
    auto desktop = std::make_shared<DesktopDebugMenu>(nullptr, main);
    desktop->Initialize();
    auto& first = Engine::GameObject::Create("Launcher").AddComponent<DebugMenuLauncher>();
    first.Construct(main, desktop);
    const Engine::Ref<DebugMenuLauncher> kept(&first);
    // Construct only hands over the two menus; the overlay stays inactive until the first frame
    // starts the launcher.
    EXPECT_FALSE(desktop->IsActive());
    driver.Step();
    EXPECT_TRUE(desktop->IsActive()) << "the launcher shows the overlay at start";
    EXPECT_EQ(first.GetGameObject().GetScene(), runtime.Scenes().PersistentScene());

    // The overlay is switched off first, because otherwise a second launcher that wrongly
    // activated it would leave no trace.
    desktop->Deactivate();
    auto& second = Engine::GameObject::Create("Launcher").AddComponent<DebugMenuLauncher>();
    second.Construct(main, desktop);
    const Engine::Ref<DebugMenuLauncher> extra(&second);
    // The extra frame leaves time for the second launcher to start and for its object's
    // destruction to be carried out.
    driver.Step(2);
    EXPECT_FALSE(extra) << "a second launcher destroys its own object";
    EXPECT_FALSE(desktop->IsActive()) << "and does nothing else";

    Unload();
    ASSERT_TRUE(kept);
    // Two calls in a row show that the switch toggles the main menu, and that the surviving
    // launcher still reaches it after the unload.
    kept->SwitchDebugMenuVisibility();
    EXPECT_TRUE(main->IsActive());
    kept->SwitchDebugMenuVisibility();
    EXPECT_FALSE(main->IsActive());
    desktop->Dispose();
}

} // namespace
} // namespace Velostra::DebugMenu::Testing
