#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Di/DiContainer.h"
#include "engine/Input/KeyCode.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/Screen.h"
#include "engine/Ui/EventSystem.h"
#include "packages/debugmenu/BuiltIn/DebugMenuInstaller.h"
#include "packages/debugmenu/BuiltIn/DebugMenuLauncher.h"
#include "packages/debugmenu/BuiltIn/DebugMenuRootTemplate.h"
#include "packages/debugmenu/Core/Presenters/Templates/MenuTemplates.h"
#include "packages/debugmenu/Core/Presenters/Templates/OverlayTemplates.h"
#include "tests/packages/debugmenu/Presenters/PresenterPages.h"
#include "tests/packages/debugmenu/Presenters/PresenterTest.h"
#include "tests/support/PlayerEye.h"

namespace Velostra::DebugMenu::Testing {
namespace {

// The debug menu as the debug-menu scene puts it up, on a 720x1280 headless screen: the
// installer's canvas with the window and the overlay, a launcher, two pages.
struct DebugMenuPlayerEyeTest : PresenterTest {
    DebugMenuPlayerEyeTest() {
        Engine::Screen::SetSize(720, 1280);
        canvas->RefreshRootRect();
        runtime.SetRenderer(renderer);
        runtime.SetInputSource(input);
        Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        DebugMenuInstaller installer;
        installer.m_rootTemplate = Engine::Ref<Engine::GameObject>(&DebugMenuRootTemplate(templates));
        installer.m_mainViewerTemplate = Engine::Ref<MainDebugMenuViewer>(&MenuTemplates::MainWindow(templates));
        installer.m_desktopViewerTemplate = Engine::Ref<DesktopDebugMenuViewer>(&OverlayTemplates::Overlay(templates));
        container.Bind<MainDebugMenu, IDebugObjectsContainer>().FromInstance(main);
        container.Install(installer);
        desktop = container.Resolve<DesktopDebugMenu>();
        desktop->Initialize();
        main->Add(sections);
        main->Add(rows);
        Engine::GameObject::Create("Launcher").AddComponent<DebugMenuLauncher>().Construct(main, desktop);
        driver.Step(2);
    }
    void Frames(int count = 1) { driver.Step(count); }
    // Both fingers down at x 200 and 500, moved down by `one` and `two` pixels, lifted.
    void TwoFingerSwipe(float one, float two) {
        input->BeginTouch(0, {200, 900});
        input->BeginTouch(1, {500, 900});
        Frames();
        input->MoveTouch(0, {210, 900 - one});
        input->MoveTouch(1, {490, 900 - two});
        Frames();
        input->EndTouch(0, {210, 900 - one});
        input->EndTouch(1, {490, 900 - two});
        Frames(2);
    }
    Engine::Ref<MainDebugMenuViewer> Window() { return container.Resolve<MainDebugMenuViewer>().get(); }
    // What the frame should show of the model: the selected tab's caption, every shown row's
    // name and no name of a row that is hidden.
    std::string MenuFrameDifferences() {
        std::string faults;
        const auto window = Window();
        if (!window->IsShown()) return faults;
        const Engine::TextDropdown& dropdown = *window->m_tabSelectorViewer->m_dropdown;
        if (!dropdown.Options().empty() && !eye.Shows(dropdown.Options()[static_cast<std::size_t>(dropdown.Value())].text))
            faults += "\n  the selected tab's caption is not drawn";
        for (const auto& label : window->GetComponentsInChildren<Engine::TextLabel>(true)) {
            if (label->Name() != "Name") continue;
            const bool drawn = !eye.DrawnBy(label->GetGameObject()).empty();
            if (label->GetGameObject().ActiveInHierarchy() && !label->GetText().empty() && !drawn)
                faults += "\n  '" + label->GetText() + "' is shown but not drawn";
            if (!label->GetGameObject().ActiveInHierarchy() && drawn) faults += "\n  a hidden '" + label->GetText() + "' is drawn";
        }
        return faults;
    }

    std::shared_ptr<Engine::HeadlessRenderer> renderer = std::make_shared<Engine::HeadlessRenderer>();
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    Engine::Testing::PlayerEye eye{*renderer, *input, [this] { driver.Step(); }};
    Engine::DiContainer container;
    std::shared_ptr<MainDebugMenu> main = std::make_shared<MainDebugMenu>();
    std::shared_ptr<DesktopDebugMenu> desktop;
    std::shared_ptr<PresenterSectionsPage> sections = std::make_shared<PresenterSectionsPage>();
    std::shared_ptr<PresenterRowsPage> rows = std::make_shared<PresenterRowsPage>();
};

TEST_F(DebugMenuPlayerEyeTest, TheSwipeOpensTheMenuWhoseControlsWorkWhereTheyAreDrawn) {
    EXPECT_TRUE(desktop->IsActive()) << "the launcher shows the overlay";
    EXPECT_FALSE(eye.Shows("SECTIONS"));
    TwoFingerSwipe(250, 250);
    ASSERT_TRUE(main->IsActive());
    ASSERT_TRUE(eye.Shows("SECTIONS")) << "the tab's caption";
    EXPECT_EQ(MenuFrameDifferences(), "");

    // A section opened by its header: its value and its action, whose button runs it.
    ASSERT_TRUE(eye.TapText("Beta"));
    ASSERT_TRUE(eye.Shows("Beta value"));
    ASSERT_TRUE(eye.TapText("Execute"));
    EXPECT_EQ(sections->pokes, 1);
    EXPECT_EQ(MenuFrameDifferences(), "");

    // Its action pinned: a panel on the overlay, moved by its header; the layout is saved.
    Engine::Ref<DebugMethodPresenter> pokeRow;
    for (const auto& row : Window()->GetComponentsInChildren<DebugMethodPresenter>())
        if (row->IsShown() && row->Target()->Name() == "Poke") pokeRow = row;
    ASSERT_TRUE(pokeRow);
    ASSERT_TRUE(eye.TapObject(pokeRow->m_pinViewer->m_toggle->GetGameObject()));
    Engine::Ref<DebugMethodPresenter> panel;
    for (const auto& shown : container.Resolve<DesktopDebugMenuViewer>()->m_methodViewers)
        if (shown->IsShown()) panel = shown;
    ASSERT_TRUE(panel) << "the pinned action's panel";
    const auto header = eye.DrawnArea(panel->m_nameText->GetTransform().Parent()->GetGameObject());
    ASSERT_TRUE(header);
    const std::filesystem::path layout = dataFolder.path / "debug_desktop_config";
    std::filesystem::remove(layout);
    const Engine::Vector2 grab{header->x + 40, header->center().y};
    eye.Drag(grab, grab + Engine::Vector2{250, -1150}); // below the window
    EXPECT_TRUE(std::filesystem::exists(layout)) << "releasing the drag saved the layout";
    EXPECT_TRUE(eye.Shows("Poke"));

    // The section closed again by its header.
    ASSERT_TRUE(eye.TapText("Beta"));
    EXPECT_FALSE(eye.Shows("Beta value"));

    // Another tab from the dropdown: its caption, then its option.
    ASSERT_TRUE(eye.TapText("SECTIONS"));
    ASSERT_TRUE(eye.TapText("ROWS"));
    eye.Wait(); // a frame without the closed list, whose objects the last frame still names
    ASSERT_TRUE(eye.Shows("Count"));
    EXPECT_EQ(MenuFrameDifferences(), "");

    // A toggle tapped and an int typed.
    Engine::Ref<DebugValuePresenter> flagRow, countRow;
    for (const auto& row : Window()->GetComponentsInChildren<DebugValuePresenter>()) {
        if (!row->IsShown()) continue;
        if (row->Target()->Name() == "Flag") flagRow = row;
        if (row->Target()->Name() == "Count") countRow = row;
    }
    ASSERT_TRUE(flagRow && countRow);
    ASSERT_TRUE(eye.TapObject(flagRow->m_toggle->GetGameObject()));
    EXPECT_TRUE(rows->m_flag);
    ASSERT_TRUE(eye.TapObject(countRow->m_inputField->GetGameObject()));
    input->TypeText("7");
    Frames();
    input->PressKey(Engine::KeyCode::Return);
    Frames();
    input->ReleaseKey(Engine::KeyCode::Return);
    Frames();
    EXPECT_EQ(rows->m_count, 57);
    EXPECT_TRUE(eye.Shows("57"));

    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));
    EXPECT_EQ(MenuFrameDifferences(), "");

    // Closed where its close button is drawn: the menu goes, the overlay stays.
    ASSERT_TRUE(eye.TapText("X"));
    EXPECT_FALSE(main->IsActive());
    EXPECT_FALSE(eye.Shows("ROWS"));
    EXPECT_FALSE(eye.Shows("Count"));
    EXPECT_TRUE(eye.Shows("Poke")) << "the overlay is still drawn";
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));
}

TEST_F(DebugMenuPlayerEyeTest, OnlyATwoFingerSwipeDownOfBothFingersTogglesTheMenu) {
    struct Case {
        const char* what;
        float one, two;
        bool toggles;
    };
    const Case cases[] = {
        {"both 250", 250, 250, true},
        {"both 150", 150, 150, false},
        {"250 and 150", 250, 150, false},
        {"both up 250", -250, -250, false},
    };
    for (const Case& c : cases) {
        const bool before = main->IsActive();
        TwoFingerSwipe(c.one, c.two);
        EXPECT_EQ(main->IsActive() != before, c.toggles) << c.what;
    }
    // One finger of any length never toggles.
    const bool before = main->IsActive();
    input->BeginTouch(0, {300, 1200});
    Frames();
    input->MoveTouch(0, {300, 100});
    Frames();
    input->EndTouch(0, {300, 100});
    Frames(2);
    EXPECT_EQ(main->IsActive(), before);
    // A third finger after both moved 250 toggles on the frame it lands.
    input->BeginTouch(0, {200, 900});
    input->BeginTouch(1, {500, 900});
    Frames();
    input->MoveTouch(0, {200, 650});
    input->MoveTouch(1, {500, 650});
    Frames();
    input->BeginTouch(2, {350, 400});
    Frames();
    EXPECT_NE(main->IsActive(), before);
}

} // namespace
} // namespace Velostra::DebugMenu::Testing
