/*
 * Drives the streak path's scrolling with a scripted pointer and reads the result off the camera
 * container's height. The fixture builds a path of points first and then starts the scrolling
 * component on it, because the clamps come from that path. The tests drag within and beyond the
 * clamps, then rebuild the path to show that the clamps stay as first taken.
 */
#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "engine/Input/ScriptedInputSource.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakScrollingBehavior.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakPathScene.h"

namespace Client::Runtime::Testing {
namespace {

struct StreakScrollingTest : StreakPathScene {
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    Engine::Ref<StreakScrollingBehavior> scrolling;

    StreakScrollingTest() {
        runtime.SetInputSource(input);
        Running({3, 6, 10}, 0, 0);
        create->Execute();
        Engine::GameObject& object = Engine::GameObject::Create("Scrolling");
        // The object stays inactive until its three references are set, so the component does not
        // start with them empty; the frame run after activation lets it start.
        object.SetActive(false);
        scrolling = object.AddComponent<StreakScrollingBehavior>();
        scrolling->m_cameraContainer = cameraContainer->GetTransform();
        scrolling->m_cameraMain = camera;
        scrolling->m_streakPoints = pointsParent->GetTransform();
        object.SetActive(true);
        runtime.RunFrame();
    }
    // Projects through the camera as it stands at the call, so the same world height gives another
    // pixel once the camera has moved.
    Engine::Vector2 ScreenOf(float worldY) const {
        const Engine::Vector3 p = camera->WorldToScreenPoint({0.5f, worldY, 0.0f});
        return {p.x, p.y};
    }
    // Presses where world height `fromY` is drawn and drags to where `toY` is, then lets the glide end.
    void Drag(float fromY, float toY) {
        input->PressPointer(ScreenOf(fromY));
        runtime.RunFrame();
        input->MovePointer(ScreenOf(toY));
        runtime.RunFrame();
        input->ReleasePointer(ScreenOf(toY));
        driver.StepFor(std::chrono::milliseconds(600));
    }
    float CameraY() const { return cameraContainer->GetTransform().Position().y; }
};

TEST_F(StreakScrollingTest, DraggingDownByOneUnitMovesTheCameraUpByOneWithinTheClamps) {
    EXPECT_NEAR(scrolling->MinYClamp(), F().y + 6.8f, 1e-4f);
    EXPECT_NEAR(scrolling->MaxYClamp(), F().y + 19.45f, 1e-4f);
    Drag(8.0f, 7.0f);
    EXPECT_NEAR(CameraY(), 9.0f, 1e-3f);
    EXPECT_EQ(cameraContainer->GetTransform().Position().z, -10.0f);
    // The clamps lie 12.65 units apart, so drags of 29 and 35 units must end on a clamp from
    // wherever they begin.
    Drag(9.0f, -20.0f);
    EXPECT_NEAR(CameraY(), scrolling->MaxYClamp(), 1e-3f);
    Drag(5.0f, 40.0f);
    EXPECT_NEAR(CameraY(), scrolling->MinYClamp(), 1e-3f);
}

TEST_F(StreakScrollingTest, TheClampsAreTakenOnceAtTheFirstStart) {
    const float max = scrolling->MaxYClamp();
    // A last target of 20 instead of 10 changes the path, so clamps taken again on reactivation
    // would show up in the maximum.
    points->Clear();
    Running({3, 6, 20}, 0, 0);
    create->Execute();
    scrolling->GetGameObject().SetActive(false);
    scrolling->GetGameObject().SetActive(true);
    runtime.RunFrame();
    EXPECT_EQ(scrolling->MaxYClamp(), max);
}

} // namespace
} // namespace Client::Runtime::Testing
