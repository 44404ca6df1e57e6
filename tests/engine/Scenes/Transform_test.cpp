/*
 * Checks when a transform's change flag is set and cleared. A write to a transform marks it and
 * everything below it, but not its parent. The flag stays set across frames until code clears it,
 * so the test resets it by hand before looking at the next write.
 */
#include "engine/Scenes/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/engine/App/EngineTest.h"

namespace Engine::Testing {
namespace {

struct TransformTest : EngineTest {
    Scene scene = runtime.Scenes().CreateScene("Transforms");
};

TEST_F(TransformTest, ChangeFlagFollowsEveryPoseWriteDownTheHierarchy) {
    // Three levels, so the flag has to travel past the direct child; `other` stays outside the
    // chain as the control.
    GameObject& board = GameObject::Create("Board");
    GameObject& cell = GameObject::Create("Cell", &board.GetTransform());
    GameObject& chip = GameObject::Create("Chip", &cell.GetTransform());
    GameObject& other = GameObject::Create("Other");
    EXPECT_FALSE(chip.GetTransform().HasChanged()) << "new transforms start cleared";

    struct Case {
        std::string what;
        std::function<void()> write;
    };
    // The cases build on each other and must stay in order: "same value again" repeats the scale
    // set just before it, showing that a write counts even without a difference. The reparenting
    // comes last because it puts `board` under `other`.
    const Case cases[] = {
        {"local position", [&] { board.GetTransform().SetLocalPosition({1, 0, 0}); }},
        {"world position", [&] { board.GetTransform().SetPosition({2, 0, 0}); }},
        {"local rotation", [&] { board.GetTransform().SetLocalRotation(Quaternion::Euler({0, 0, 10})); }},
        {"world rotation", [&] { board.GetTransform().SetRotation(Quaternion::Identity()); }},
        {"euler angles", [&] { board.GetTransform().SetLocalEulerAngles({0, 0, 5}); }},
        {"scale", [&] { board.GetTransform().SetLocalScale({2, 2, 2}); }},
        {"same value again", [&] { board.GetTransform().SetLocalScale({2, 2, 2}); }},
        {"new parent", [&] { board.GetTransform().SetParent(&other.GetTransform()); }},
    };
    for (const Case& c : cases) {
        // Without this reset, flags left by the previous case would let the next one pass.
        for (GameObject* object : {&board, &cell, &chip, &other}) object->GetTransform().SetHasChanged(false);
        c.write();
        EXPECT_TRUE(board.GetTransform().HasChanged()) << c.what;
        EXPECT_TRUE(cell.GetTransform().HasChanged()) << c.what;
        EXPECT_TRUE(chip.GetTransform().HasChanged()) << c.what;
        EXPECT_FALSE(other.GetTransform().HasChanged()) << c.what << ": a parent is not touched by its child";
    }

    // Only code clears it: frames leave it set.
    driver.Step(3);
    EXPECT_TRUE(chip.GetTransform().HasChanged());
    chip.GetTransform().SetPosition({0, 0, 0});
    // Cleared after the writes, so the final check on `cell` can only be affected by the move of
    // its child.
    chip.GetTransform().SetHasChanged(false);
    board.GetTransform().SetHasChanged(false);
    cell.GetTransform().SetHasChanged(false);
    chip.GetTransform().SetLocalPosition({1, 1, 1});
    EXPECT_FALSE(cell.GetTransform().HasChanged()) << "a child's move leaves its parent alone";
}

} // namespace
} // namespace Engine::Testing
