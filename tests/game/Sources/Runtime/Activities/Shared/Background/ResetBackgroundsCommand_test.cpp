/*
 * Runs ResetBackgroundsCommand on two parallel lists of background objects and checks which object
 * of each list is active afterwards. The command gets both lists through state objects filled by
 * the fixture; the current list shows the given index and the next list the one after it. A second
 * test checks that BackgroundView's rendering camera is read from and written to its canvas.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Shared/Background/BackgroundView.h"
#include "game/Sources/Runtime/Activities/Shared/Background/ResetBackgroundsCommand.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

// Two background layers of `count` chapters; chapter 0 shown, chapter 1 in the next layer.
struct ResetBackgroundsTest : Engine::Testing::EngineTest {
    Engine::Ref<ResetBackgroundsCommand> command;
    std::vector<Engine::GameObject*> current;
    std::vector<Engine::GameObject*> next;

    // Appends to current and next without clearing them, so a caller making a second set has to
    // empty both first. The new scene becomes active so that the objects land in it, and command
    // then points at the newest component.
    void Make(int count) {
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Background"));
        Engine::GameObject& object = Engine::GameObject::Create("Background");
        command = object.AddComponent<ResetBackgroundsCommand>();
        command->m_currentIslandsBackgroundState = std::make_shared<CurrentIslandsBackgroundState>();
        command->m_nextIslandsBackgroundState = std::make_shared<NextIslandBackgroundState>();
        for (int i = 0; i < count; ++i) {
            current.push_back(&Engine::GameObject::Create("Current" + std::to_string(i), &object.GetTransform()));
            next.push_back(&Engine::GameObject::Create("Next" + std::to_string(i), &object.GetTransform()));
            current.back()->SetActive(i == 0);
            next.back()->SetActive(i == 1);
            command->m_currentIslandsBackgroundState->Add(Engine::Ref<Engine::GameObject>(current.back()));
            command->m_nextIslandsBackgroundState->Add(Engine::Ref<Engine::GameObject>(next.back()));
        }
    }
    // Turns a layer into a string with one sign per chapter: with the second of three active it
    // reads -+-.
    static std::string Shown(const std::vector<Engine::GameObject*>& layer) {
        std::string shown;
        for (const Engine::GameObject* object : layer) shown += object->ActiveSelf() ? '+' : '-';
        return shown;
    }
};

TEST_F(ResetBackgroundsTest, ShowsTheChaptersBackgroundAndTheNextOneBehindIt) {
    struct Case {
        int count;
        int index;
        const char* current;
        const char* next;
        bool error;
    };
    // Make starts three chapters at +-- and -+-, so the rows with index 3 and -1 show that an
    // index out of range logs an error and changes nothing.
    const Case cases[] = {
        {3, 1, "-+-", "--+", false},
        {3, 2, "--+", "---", false}, // the last chapter has no next background
        {3, 0, "+--", "-+-", false},
        {3, 3, "+--", "-+-", true},
        {3, -1, "+--", "-+-", true},
        {1, 0, "+", "-", false}, // one listed background: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " chapters, index " + std::to_string(c.index));
        current.clear();
        next.clear();
        log->Clear();
        Make(c.count);
        command->Execute(c.index);
        EXPECT_EQ(Shown(current), c.current);
        EXPECT_EQ(Shown(next), c.next);
        EXPECT_EQ(log->Contains("no background for chapter"), c.error);
    }
}

TEST_F(ResetBackgroundsTest, TheRenderingCameraIsTheCanvasCamera) {
    Engine::GameObject& object = Engine::GameObject::Create("Background");
    Engine::Ref<BackgroundView> view = object.AddComponent<BackgroundView>();
    EXPECT_FALSE(view->RenderingCamera()->Value()) << "no canvas: none";
    // With no canvas there is nowhere to store the camera, so this call must merely pass; once
    // m_canvas is set, the same property reads and writes the canvas.
    view->RenderingCamera()->SetValue(Engine::Ref<Engine::Camera>(&Engine::GameObject::Create("Ignored").AddComponent<Engine::Camera>()));
    view->m_canvas = view->GetGameObject().AddComponent<Engine::Canvas>();
    auto& camera = Engine::GameObject::Create("GUICamera").AddComponent<Engine::Camera>();
    view->RenderingCamera()->SetValue(Engine::Ref<Engine::Camera>(&camera));
    EXPECT_EQ(view->m_canvas->WorldCamera().Get(), &camera);
    EXPECT_EQ(view->RenderingCamera()->Value().Get(), &camera);
}

} // namespace
} // namespace Client::Runtime
