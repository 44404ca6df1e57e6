/*
 * Checks that canvases receive their camera from the container when a scene loads, and that a
 * pointer position is turned into a world position. The fixture registers a scene with two
 * cameras, an installer that binds them and three disabled canvases, then loads it. The binder
 * component on each canvas picks the plain camera or the streak camera, sets it and enables the
 * canvas.
 */
#include "game/Sources/Runtime/System/Camera/CanvasRuntimeCamera.h"

#include <gtest/gtest.h>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/System/Camera/CameraExtensions.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

struct CanvasCameraTest : Engine::Testing::EngineTest {
    Engine::Camera* gui = nullptr;
    Engine::Camera* streak = nullptr;
    Engine::Canvas* overlay = nullptr;
    Engine::Canvas* world = nullptr;
    Engine::Canvas* streakCanvas = nullptr;

    CanvasCameraTest() {
        // The cameras are created before the installer is added, since the installer reads their
        // pointers from the fixture when it makes the bindings.
        runtime.Scenes().Registry().Register("Cameras", [this](Engine::SceneBuildContext& context) {
            gui = &context.CreateGameObject("GUI").AddComponent<Engine::Camera>();
            streak = &context.CreateGameObject("Streak").AddComponent<Engine::Camera>();
            context.AddInstaller(std::make_shared<Installer>(this));
            overlay = &Canvas<CanvasRuntimeCamera>(context, "Overlay", Engine::RenderMode::ScreenSpaceOverlay);
            world = &Canvas<CanvasRuntimeCamera>(context, "World", Engine::RenderMode::WorldSpace);
            streakCanvas = &Canvas<CanvasRuntimeCameraStreak>(context, "StreakCanvas", Engine::RenderMode::ScreenSpaceOverlay);
        });
        runtime.Scenes().LoadSceneAsync("Cameras", Engine::LoadSceneMode::Additive);
        // Loading is asynchronous, so the driver steps before a test looks at the canvases.
        driver.Step(2);
    }

    template <typename TBinder>
    Engine::Canvas& Canvas(Engine::SceneBuildContext& context, const char* name, Engine::RenderMode mode) {
        Engine::GameObject& object = context.CreateGameObject<Engine::RectTransform>(name);
        auto& canvas = object.AddComponent<Engine::Canvas>();
        canvas.SetRenderMode(mode);
        // Starts disabled, so a canvas found enabled later shows that its binder ran.
        canvas.SetEnabled(false);
        object.AddComponent<TBinder>();
        return canvas;
    }

    struct Installer final : Engine::IInstaller {
        CanvasCameraTest* test;
        explicit Installer(CanvasCameraTest* t) : test(t) {}
        void InstallBindings(Engine::DiContainer& container) override {
            // Both bindings have the same type and differ only by id. A request without an id gets
            // the GUI camera, and the streak camera has to be asked for by name.
            container.Bind<Engine::Camera>().FromInstance(Engine::Ref<Engine::Camera>(test->gui)).AsSingle();
            container.Bind<Engine::Camera>().FromInstance(Engine::Ref<Engine::Camera>(test->streak)).WithId("StreakCamera").AsSingle();
        }
    };
};

TEST_F(CanvasCameraTest, CanvasesGetTheirCameraAndAreEnabled) {
    // Guards against a scene that was never built, which would leave the pointers null.
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->WorldCamera().Get(), gui);
    EXPECT_EQ(overlay->RenderMode(), Engine::RenderMode::ScreenSpaceCamera);
    EXPECT_TRUE(overlay->Enabled());
    EXPECT_EQ(world->WorldCamera().Get(), gui);
    EXPECT_EQ(world->RenderMode(), Engine::RenderMode::WorldSpace) << "a world-space canvas keeps its mode";
    EXPECT_TRUE(world->Enabled());
    EXPECT_EQ(streakCanvas->WorldCamera().Get(), streak);
    EXPECT_EQ(streakCanvas->RenderMode(), Engine::RenderMode::ScreenSpaceCamera);
}

// The pointer is at three quarters of the width and height. Across a view 8 by 6 units large that
// is 2 right of and 1.5 above the centre, so x is 10 + 2 = 12 and y is 1.5. The near plane adds
// 0.5 to z, giving -9.5.
TEST_F(CanvasCameraTest, InputWorldPositionIsThePointerAtTheNearPlane) {
    Engine::Screen::SetSize(800, 600);
    auto touches = std::make_shared<Engine::ScriptedInputSource>();
    runtime.SetInputSource(touches);
    gui->SetOrthographic(true);
    gui->SetOrthographicSize(3.0f); // world x -4..4, y -3..3
    gui->SetNearClipPlane(0.5f);
    gui->GetTransform().SetPosition({10, 0, -10});
    touches->MovePointer({600, 450});
    driver.Step();
    const Engine::Vector3 world = CameraExtensions::GetInputWorldPos(*gui);
    EXPECT_NEAR(world.x, 12.0f, 1e-4f);
    EXPECT_NEAR(world.y, 1.5f, 1e-4f);
    EXPECT_NEAR(world.z, -9.5f, 1e-4f);
    // The screen size is shared beyond this fixture, so it is set again for the tests that follow.
    Engine::Screen::SetSize(720, 1280);
}

} // namespace
} // namespace Client::Runtime
