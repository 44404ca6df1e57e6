/*
 * Checks that an active cover hides the objects it was put over by way of their CanvasGroup, and
 * that they come back when no cover is left. The fixture makes a scene active before the test
 * creates its objects, and two helpers read alpha, interaction and raycast blocking together.
 */
#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/System/Look/ScreenCover.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

struct ScreenCoverTest : Engine::Testing::EngineTest {
    ScreenCoverTest() {
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Covers"));
        driver.Step();
    }
    // Shown and Hidden are not opposites: a group at alpha 0.5, or at 0 but still blocking
    // raycasts, is neither. Both dereference the group unchecked, so the object must have one.
    static bool Shown(Engine::GameObject& object) {
        const auto group = object.GetComponent<Engine::CanvasGroup>();
        return group->Alpha() == 1.0f && group->Interactable() && group->BlocksRaycasts();
    }
    static bool Hidden(Engine::GameObject& object) {
        const auto group = object.GetComponent<Engine::CanvasGroup>();
        return group->Alpha() == 0.0f && !group->Interactable() && !group->BlocksRaycasts();
    }
};

// Two screens over the same title, the first one gone while the second is still up: the
// title stays hidden until the last cover goes; active flags are never touched.
TEST_F(ScreenCoverTest, CoversNestAndLeaveTheActiveFlagsAlone) {
    Engine::GameObject& title = Engine::GameObject::Create("Title");
    Engine::GameObject& join = Engine::GameObject::Create("Join");
    Engine::GameObject& reward = Engine::GameObject::Create("Reward");
    join.SetActive(false);
    reward.SetActive(false);
    Look::ScreenCover::Over(join, {&title});
    Look::ScreenCover::Over(reward, {&title});
    EXPECT_TRUE(Shown(title));

    join.SetActive(true);
    EXPECT_TRUE(Hidden(title));
    reward.SetActive(true);
    // One of the two covers goes while the other is up. A plain on/off flag would show the title
    // here; it may return only when the covers in use go from 1 to 0.
    join.SetActive(false);
    EXPECT_TRUE(Hidden(title)) << "the title shows through the reward";
    EXPECT_TRUE(title.ActiveSelf());
    reward.SetActive(false);
    EXPECT_TRUE(Shown(title));

    reward.SetActive(true);
    // The cover is destroyed while still active, with no SetActive(false) before it. The reward
    // reference must not be used after this.
    Engine::Object::DestroyImmediate(&reward);
    EXPECT_TRUE(Shown(title)) << "a destroyed cover shows what it held";
}

} // namespace
} // namespace Client::Runtime::Testing
