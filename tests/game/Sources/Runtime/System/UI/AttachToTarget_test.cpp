/*
 * Checks a component that puts its own object at a target's position plus an offset, starting with
 * the first frame on which the target reports a change. The fixture wires a lock to a chip, and
 * the tests then move transforms, step the driver and compare where the lock ends up. Once
 * following has begun it goes on at each stepped frame, whether or not the target moves again.
 */
#include "game/Sources/Runtime/System/UI/AttachToTarget.h"

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

struct AttachToTargetTest : Engine::Testing::EngineTest {
    Engine::Scene scene = runtime.Scenes().CreateScene("Attach");
    Engine::GameObject& chip = Engine::GameObject::Create("Chip");
    Engine::GameObject& lock = Engine::GameObject::Create("Lock");
    AttachToTarget& attach = lock.AddComponent<AttachToTarget>();

    AttachToTargetTest() {
        // A position that chip plus offset never gives in these tests, so an untouched lock can be
        // told from a placed one.
        lock.GetTransform().SetPosition({9, 9, 9});
        attach.Target = Engine::Ref<Engine::Transform>(&chip.GetTransform());
        attach.Offset = {0, 0, -1};
    }
};

TEST_F(AttachToTargetTest, FollowsOnceTheTargetHasMovedAndEveryFrameAfter) {
    driver.Step(2);
    EXPECT_EQ(lock.GetTransform().Position(), (Engine::Vector3{9, 9, 9})) << "the target has not moved yet";

    chip.GetTransform().SetPosition({1, 2, 3});
    driver.Step();
    EXPECT_EQ(lock.GetTransform().Position(), (Engine::Vector3{1, 2, 2}));

    // The flag stays set: the lock is put back at every frame, even when moved elsewhere.
    lock.GetTransform().SetPosition({0, 0, 0});
    driver.Step();
    EXPECT_EQ(lock.GetTransform().Position(), (Engine::Vector3{1, 2, 2}));
}

TEST_F(AttachToTargetTest, AParentMoveCountsAsATargetChange) {
    Engine::GameObject& board = Engine::GameObject::Create("Board");
    chip.GetTransform().SetParent(&board.GetTransform(), false);
    // Both flags are cleared so that nothing left over from the re-parenting can start the
    // following in the next step.
    chip.GetTransform().SetHasChanged(false);
    board.GetTransform().SetHasChanged(false);
    driver.Step();
    EXPECT_EQ(lock.GetTransform().Position(), (Engine::Vector3{9, 9, 9}));

    // The chip stays at local zero under the board, so its world position becomes {5, 0, 0} and
    // the offset puts the lock at {5, 0, -1}.
    board.GetTransform().SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(chip.GetTransform().HasChanged());
    driver.Step();
    EXPECT_EQ(lock.GetTransform().Position(), (Engine::Vector3{5, 0, -1}));
}

} // namespace
} // namespace Client::Runtime
