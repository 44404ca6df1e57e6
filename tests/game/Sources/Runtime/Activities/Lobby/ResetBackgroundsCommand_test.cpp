/*
 * Runs ResetBackgroundsCommand on a view with several canvas groups and reads back their alpha and
 * raycast blocking, then checks the view's rendering camera against its canvas. The fixture runs
 * the command once in its constructor, so a test starts with chapter 0 shown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Lobby/ResetBackgroundsCommand.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

// A background with three chapter groups; chapter 0 shown.
struct BackgroundTest : Engine::Testing::EngineTest {
    Engine::Ref<BackgroundView> view;

    BackgroundTest() {
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Background"));
        Engine::GameObject& object = Engine::GameObject::Create("Background");
        view = object.AddComponent<BackgroundView>();
        for (int i = 0; i < 3; ++i)
            view->m_canvasGroups.emplace_back(&Engine::GameObject::Create("Chapter", &object.GetTransform()).AddComponent<Engine::CanvasGroup>());
        ResetBackgroundsCommand(view).Execute(0);
    }
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        for (const auto& group : view->m_canvasGroups) alphas.push_back(group->Alpha());
        return alphas;
    }
};

TEST_F(BackgroundTest, OnlyTheChaptersBackgroundIsShown) {
    struct Case {
        int chapter;
        std::vector<float> alphas;
        bool error;
    };
    // The order matters, as the cases share one view. With three groups, 3 and -1 are out of
    // range: both log an error and leave the {0, 1, 0} set by chapter 1.
    const Case cases[] = {{2, {0, 0, 1}, false}, {1, {0, 1, 0}, false}, {3, {0, 1, 0}, true}, {-1, {0, 1, 0}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        // Cleared so that the error of chapter 3 cannot pass for the one expected of chapter -1.
        log->Clear();
        ResetBackgroundsCommand(view).Execute(c.chapter);
        EXPECT_EQ(Alphas(), c.alphas);
        EXPECT_EQ(log->Contains("no background for chapter"), c.error);
        // A hidden group must not block raycasts either.
        for (std::size_t i = 0; i < c.alphas.size(); ++i) EXPECT_EQ(view->m_canvasGroups[i]->BlocksRaycasts(), c.alphas[i] == 1);
    }
}

TEST_F(BackgroundTest, TheRenderingCameraIsTheCanvasCamera) {
    EXPECT_FALSE(view->RenderingCamera()->Value()) << "no canvas: none";
    // Without a canvas there is nothing to hold the camera; the call must simply do no harm.
    view->RenderingCamera()->SetValue(Engine::Ref<Engine::Camera>(&Engine::GameObject::Create("Ignored").AddComponent<Engine::Camera>()));
    view->m_canvas = view->GetGameObject().AddComponent<Engine::Canvas>();
    auto& camera = Engine::GameObject::Create("GUICamera").AddComponent<Engine::Camera>();
    view->RenderingCamera()->SetValue(Engine::Ref<Engine::Camera>(&camera));
    EXPECT_EQ(view->m_canvas->WorldCamera().Get(), &camera);
    EXPECT_EQ(view->RenderingCamera()->Value().Get(), &camera);
}

} // namespace
} // namespace Client::Runtime
