/*
 * Drives the hand powerup's drag and drop on a simulated board and checks what the player sees and
 * what the board holds afterwards. Every test arms the powerup with StartArmed before it presses a
 * cell, then hovers and releases through the fixture or moves the pointer directly. The handler's
 * answers pile up in the fixture's over, finished and dropped, which are not cleared between
 * drags, so a later check counts earlier drags too. Settle or SettleDrop has to run before chips
 * are compared. The last two tests tear the scene or the cells down during a drag and step the
 * frame driver directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/Media/Collider.h"
#include "engine/Render/LayerMask.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SleepingTileChipView.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupFixture.h"

namespace Client::Runtime::Testing::HandPowerupDrag {
namespace {

constexpr FieldCoordinates A{0, 0}; // "ab"
constexpr FieldCoordinates B{2, 0}; // "ca"
constexpr FieldCoordinates C{4, 0}; // "cb"
constexpr FieldCoordinates P{2, 2}; // two planks
constexpr FieldCoordinates G{6, 0}; // "bb"

std::shared_ptr<LevelConfiguration> Board() {
    return TurnTest::Level({"pos:0.0;stack:ab", "pos:2.0;stack:ca", "pos:4.0;stack:cb", "pos:2.2;w:2", "pos:6.0;stack:bb",
                            "pos:0.2"});
}

// Zero means the stack sits at its cell's own origin, which is how the tests recognise a stack
// that no preview has moved.
Engine::Vector3 LocalOf(const Engine::Ref<CellView>& cell) { return cell->ChipsStackView()->GetTransform().LocalPosition(); }

TEST_F(HandPowerupTest, CellsATurnIsPlayingBackAreRefusedForPickUpAndDropAndFlippedOnesShowNoPreview) {
    StartArmed(Board());
    auto result = std::make_shared<FieldChangesResult>();
    FieldChanges step;
    // The step names A, C and G but not B, so B can still be picked up while the result is set.
    step.BlockRemoves.push_back({A, 3});
    step.Flips.push_back({C, G, 1});
    result->Changes.push_back(step);
    play->Result->SetValue(result);

    EXPECT_FALSE(Press(A)); // a block is removed there
    Release();
    EXPECT_TRUE(dropped.empty());

    ASSERT_TRUE(Press(B));
    Hover(A);
    EXPECT_TRUE(over.empty());
    EXPECT_EQ(Hand().Preview->Value(), std::nullopt);
    Release();
    ASSERT_EQ(dropped.size(), 1u);
    // A refused target falls back to the start cell: the drag from B released over A reports B to
    // B, leaves both stacks as they were and does not count as a use.
    EXPECT_EQ(dropped[0], (HandPowerupResult{B, B}));
    Settle();
    EXPECT_EQ(Chips(A), "ab");
    EXPECT_EQ(Chips(B), "ca");
    EXPECT_EQ(Hand().Used->Count(BoosterType::Hand), 0);

    // The same result is set again before the second drag, so C counts as a flip source while B is
    // held over it.
    play->Result->SetValue(result);
    ASSERT_TRUE(Press(B));
    Hover(C); // chips flip from there: no preview, yet a drop is taken
    EXPECT_TRUE(over.empty());
    EXPECT_EQ(LocalOf(Cell(C)), (Engine::Vector3{0, 0, 0}));
    Release();
    ASSERT_EQ(dropped.size(), 2u);
    // Index 1, because the refused drop above is still entry 0. This one is a real swap: B goes
    // from "ca" to "cb", C from "cb" to "ca", and one use is counted.
    EXPECT_EQ(dropped[1], (HandPowerupResult{B, C}));
    SettleDrop();
    EXPECT_EQ(Chips(B), "cb");
    EXPECT_EQ(Chips(C), "ca");
    EXPECT_EQ(Hand().Used->Count(BoosterType::Hand), 1);
}

TEST_F(HandPowerupTest, ThePreviewShowsTheHoveredStackOnTheStartCellOnceAndResetsWhenLeft) {
    StartArmed(Board());
    const Engine::Vector3 start = Cell(A)->GetTransform().Position();
    ASSERT_TRUE(Press(A));
    Hover(B);
    for (int i = 0; i < 5; ++i) Frame();
    // Hover reports at least once and the five frames once each, hence six or more. The swap tree
    // is still built a single time, so building follows a change of target and not the frames.
    EXPECT_GE(over.size(), 6u); // every frame over the stack
    for (const HandPowerupDragData& data : over) EXPECT_EQ(data, (HandPowerupDragData{A, B}));
    EXPECT_EQ(Hand().ShowSwapTree->Builds(), 1);
    EXPECT_EQ(Hand().Preview->Value(), B);
    const Engine::Vector3 shown = Cell(B)->ChipsStackView()->GetTransform().Position();
    EXPECT_FLOAT_EQ(shown.x, start.x);
    EXPECT_FLOAT_EQ(shown.y, start.y);
    // Only x and y come from the start cell; the previewed stack takes its depth from its own
    // cell.
    EXPECT_FLOAT_EQ(shown.z, Cell(B)->GetTransform().Position().z);

    Hover(C); // straight to another stack
    // Going from one stack straight to another raises no finish, yet B's stack must already be
    // back before C's is shown. The finish comes only when the pointer leaves for a place without
    // a target.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Hand().Preview->Value(), C);
    EXPECT_EQ(LocalOf(Cell(B)), (Engine::Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(Cell(C)->ChipsStackView()->GetTransform().Position().x, start.x);
    EXPECT_EQ(Hand().ShowSwapTree->Builds(), 2);

    Hover(Engine::Vector3{-40, 40, 0});
    Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Hand().Preview->Value(), std::nullopt);
    EXPECT_EQ(LocalOf(Cell(C)), (Engine::Vector3{0, 0, 0}));

    Hover(A); // its own stack is no target
    // Still 1 from the step before: hovering the start cell neither opens a preview nor finishes
    // one again.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Hand().Preview->Value(), std::nullopt);
    Release();
    Settle();
    EXPECT_EQ(Chips(A), "ab");
    EXPECT_EQ(Chips(B), "ca");
    EXPECT_EQ(Chips(C), "cb");
}

TEST_F(HandPowerupTest, APlanksCellHoveredCrossesBothPlankDisplaysUntilTheResetGivesEachItsOwn) {
    StartArmed(Board());
    // Lowers the count from the level's 2 to 1, so the expected pair {2, 1} has two different
    // numbers and a mix-up of its halves would show.
    Cell(P)->SetWoodPlanks(1);
    ASSERT_TRUE(Press(A));
    Hover(P);
    EXPECT_EQ(Hand().Preview->Value(), P);
    EXPECT_EQ(PlanksShown(P), (std::pair<int, int>{0, 0})); // the start cell has none
    EXPECT_EQ(PlanksShown(A), (std::pair<int, int>{2, 1}));
    EXPECT_EQ(LocalOf(Cell(P)), (Engine::Vector3{0, 0, 0})); // a planks cell's stack stays
    Hover(Engine::Vector3{-40, 40, 0});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(PlanksShown(P), (std::pair<int, int>{2, 1}));
    EXPECT_EQ(PlanksShown(A), (std::pair<int, int>{0, 0}));
    Release();
    Settle();
    // The crossing is display only. The cells' own counts remain 1 and 0 after the release.
    EXPECT_EQ(Cell(P)->WoodPlanks(), 1);
    EXPECT_EQ(Cell(A)->WoodPlanks(), 0);
}

TEST_F(HandPowerupTest, TheLiftedPositionFollowsThePitchAndTheStackFollowsThePointer) {
    // pitch 50: tan(140) = -0.8390996, so y = h.y + 0.7 + 5.9587712.
    const Engine::Vector3 lifted = HandPowerupInputHandler::LiftedPosition({3, 4, -0.135f}, {1.5f, -0.866f, -0.1f}, 50.0f);
    // x is taken from the hit point (1.5, not the stack's 3), while z is the stack's depth moved
    // by 5: -0.135 - 5 = -5.135.
    EXPECT_FLOAT_EQ(lifted.x, 1.5f);
    // -0.866 + 0.7 + 5.9587712 = 5.7927712, where the last term is -5 / tan(140). The stack's own
    // y of 4 plays no part.
    EXPECT_NEAR(lifted.y, 5.7927712f, 1e-5);
    EXPECT_FLOAT_EQ(lifted.z, -5.135f);

    StartArmed(Board());
    Engine::Transform& camera = board.boardCamera->GetTransform();
    // The pitch must be set before the screen point and the ray are worked out, since both depend
    // on the camera.
    camera.SetEulerAngles({50, 0, 0});
    const Engine::Vector3 cell = Cell(A)->GetTransform().Position();
    // Read before the press, because the press lifts the stack away from this position.
    const Engine::Vector3 stack = Cell(A)->ChipsStackView()->GetTransform().Position();
    const Engine::Vector2 screen = ScreenOf(cell);
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast(board.boardCamera->ScreenPointToRay({screen.x, screen.y, 0}), hit,
                                         std::numeric_limits<float>::infinity(), Engine::LayerMask::GetMask({"Cell"})));
    ASSERT_TRUE(Press(A));
    const Engine::Vector3 expected = HandPowerupInputHandler::LiftedPosition(stack, hit.point, camera.EulerAngles().x);
    // The offset is measured from the pointer's point on the near clip plane, so the loop below
    // has to use the same depth.
    const Engine::Vector3 pointerWorld = board.boardCamera->ScreenToWorldPoint({screen.x, screen.y, board.boardCamera->NearClipPlane()});
    EXPECT_NEAR((Handler().DraggedStackOffset() - (expected - pointerWorld)).magnitude(), 0.0f, 1e-4f);

    // Each frame ends with the stack at the pointer's world point plus that offset.
    for (const Engine::Vector2 to : {Engine::Vector2{screen.x + 40, screen.y}, Engine::Vector2{screen.x - 25, screen.y + 60}}) {
        pointer = to;
        input->MovePointer(pointer);
        Frame();
        const Engine::Vector3 world = board.boardCamera->ScreenToWorldPoint({to.x, to.y, board.boardCamera->NearClipPlane()});
        EXPECT_NEAR((Cell(A)->ChipsStackView()->GetTransform().Position() - (world + Handler().DraggedStackOffset())).magnitude(),
                    0.0f, 1e-4f);
    }
    Release();
}

TEST_F(HandPowerupTest, TheDragMovesChipModelsWakeUpObjectsAndSwapObjectsToFakeSunAndBack) {
    StartArmed(Level({"pos:0.0;stack:asb", "pos:2.0;stack:c"}));
    const int fakeSun = Engine::LayerMask::NameToLayer("FakeSun");
    const auto layers = [this] {
        std::vector<Engine::GameObject*> objects;
        // The lambda receives itself as an argument in order to recurse, and needs the explicit
        // void because the recursive call comes before a return type could be deduced.
        const auto withChildren = [&objects](auto& self, Engine::GameObject& object) -> void {
            objects.push_back(&object);
            for (int i = 0; i < object.ChildCount(); ++i) self(self, object.GetChild(i));
        };
        const Engine::Ref<ChipsStackView>& stack = Cell(A)->ChipsStackView();
        for (const Engine::Ref<ChipView>& chip : stack->Chips()) {
            withChildren(withChildren, *chip->Model());
            if (auto tile = chip->GetComponent<SleepingTileChipView>()) withChildren(withChildren, tile->WakeUpEffect()->GetGameObject());
        }
        for (const auto& effect : stack->SwapedEffects()) withChildren(withChildren, *effect);
        return objects;
    };
    ASSERT_TRUE(Press(A));
    const std::vector<Engine::GameObject*> objects = layers();
    // Also keeps the loop below from passing on an empty or partial list: 3 + 1 + 2 = 6.
    ASSERT_GE(objects.size(), 6u); // three models, the tile's object, the glow and its child
    for (const Engine::GameObject* object : objects) EXPECT_EQ(object->Layer(), fakeSun) << object->Name();
    Hover(Engine::Vector3{-40, 40, 0});
    Release();
    // The objects are gathered anew after the release, so the check covers what the stack holds
    // now and not the earlier pointers.
    for (const Engine::GameObject* object : layers()) EXPECT_EQ(object->Layer(), 0) << object->Name();
}

// Frames without the fixture's look at the cells (they may be gone).
void Steps(Engine::FrameDriver& driver, int frames) {
    using namespace std::chrono_literals;
    driver.Step(frames, 10ms);
}

TEST_F(HandPowerupTest, UnloadingTheSceneInTheMiddleOfADragEndsItWithoutTouchingTheBoard) {
    StartArmed(Board());
    ASSERT_TRUE(Press(A));
    Hover(B);
    ASSERT_EQ(Hand().Preview->Value(), B);
    runtime.Scenes().UnloadSceneAsync(scene);
    // The pointer is moved by hand here, not with Hover, so that no helper looks up a cell of the
    // unloaded scene.
    pointer = {pointer.x + 30, pointer.y};
    input->MovePointer(pointer);
    Steps(driver, 2);
    input->ReleasePointer(pointer);
    Steps(driver, 2);
    EXPECT_FALSE(play->HandPowerup.Input); // the handler went with its scene
    EXPECT_TRUE(dropped.empty());
    play.reset();
    drag.reset();
}

TEST_F(HandPowerupTest, ADragWhoseCellsAreDestroyedEndsWithoutADrop) {
    StartArmed(Board());
    ASSERT_TRUE(Press(A));
    Hover(B);
    Engine::Object::Destroy(&board.cellsParent->GetGameObject());
    pointer = {pointer.x + 30, pointer.y};
    input->MovePointer(pointer);
    // Frames run with the pointer moved before the release, so the handler has to cope with the
    // lost cells during the drag as well as at its end.
    Steps(driver, 2);
    input->ReleasePointer(pointer);
    Steps(driver, 2);
    // Unlike after a scene unload, the handler still exists here, so its state can be asked: it
    // must have let go of both the drag and the stack.
    EXPECT_FALSE(Handler().IsDragging());
    EXPECT_FALSE(Handler().DraggedStack());
    EXPECT_TRUE(dropped.empty());
}

} // namespace
} // namespace Client::Runtime::Testing::HandPowerupDrag
