#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"

namespace Client::Runtime::Testing {
namespace {

// A board a player drops on, at one screen size.
struct DropBoard {
    const char* name;
    nlohmann::ordered_json (*level)();
    int width, height;
};

void PrintTo(const DropBoard& board, std::ostream* out) { *out << board.name; }

// Seven cells of one colour: drops merge and clear, so the bottom cell (next to the hand) is
// free again and again.
nlohmann::ordered_json SmallLevel() {
    return {{"Id", "e2e_1"},
            {"Colors", {"a"}},
            {"Field", {{"CellsString", {"pos:0.0", "pos:1.0", "pos:-1.0", "pos:0.1", "pos:0.-1", "pos:1.-1", "pos:-1.1"}}}},
            {"MaxBlockSize", 3},
            {"TargetScore", 3000},
            {"InvisibleHand", "easy"}};
}

// The shipped eighth level's board: nineteen cells, six of them under planks.
nlohmann::ordered_json PlanksLevel() {
    return {{"Id", "e2e_1"},
            {"Colors", {"a", "b", "c"}},
            {"Field",
             {{"CellsString", {"pos:-2.-1", "pos:-2.0", "pos:-2.1", "pos:-1.-2", "pos:-1.-1", "pos:-1.0;w:1", "pos:-1.1", "pos:0.-2",
                               "pos:0.-1;w:1", "pos:0.0;w:1", "pos:0.1;w:1", "pos:0.2", "pos:1.-2", "pos:1.-1;w:1", "pos:1.0;w:1",
                               "pos:1.1", "pos:2.-1", "pos:2.0", "pos:2.1"}}}},
            {"TargetWoodPlanks", 6},
            {"TargetScore", 0},
            {"InvisibleHand", "easy"}};
}

struct DropUnderDrawnStackTest : GameFieldRunTest, ::testing::WithParamInterface<DropBoard> {
    static bool Free(const CellView& cell) {
        return cell.LockType() == CellLockType::None && cell.ChipsStackView()->ChipsCount() == 0;
    }
    const ChipsBankView* FilledSlot() const {
        for (const Engine::Ref<ChipsBankView>& slot : root->Play->Slots)
            if (slot && slot->GetGameObject().ActiveInHierarchy() && slot->ChipsStackView()->ChipsCount() > 0) return slot.Get();
        return nullptr;
    }
    // The free cells drawn lowest (next to the hand) and highest (farthest from it), in turn.
    CellView* Target(int turn) const {
        CellView* found = nullptr;
        for (const auto& [coordinates, cell] : root->Board.fieldView->FieldCells()) {
            if (!cell || !Free(*cell) || !eye.DrawnArea(cell->GetGameObject())) continue;
            const float y = eye.DrawnArea(cell->GetGameObject())->center().y;
            const float best = found ? eye.DrawnArea(found->GetGameObject())->center().y : 0.0f;
            if (!found || (turn % 2 == 0 ? y < best : y > best)) found = cell.Get();
        }
        return found;
    }
    std::string Lit() const {
        std::string lit;
        for (const auto& [coordinates, cell] : root->Board.fieldView->FieldCells())
            if (cell->IsHighlighted()) lit += (lit.empty() ? "" : " ") + coordinates.ToString();
        return lit.empty() ? "none" : lit;
    }
    void Settle() {
        ASSERT_TRUE(RunUntil([&] { return root->Play->Idle(); })) << "the turn never ended";
        for (int i = 0; i < 150; ++i) Frame();
    }
};

// Where the stack's bottom chip is drawn over a free cell (its middle, and a third of the way
// towards each side of the cell as drawn), that cell alone is lit while the stack is held
// there, and released there the cell takes the stack: the lowest free cell and the highest in
// turn.
TEST_P(DropUnderDrawnStackTest, TheCellUnderTheDrawnStackIsLitAndTakesTheDrop) {
    Engine::Screen::SetSize(GetParam().width, GetParam().height);
    PlayLevelOne(GetParam().level());
    Settle();
    // Where in the cell the bottom chip is held, in fractions of the cell's drawn half size.
    const Engine::Vector2 offsets[] = {{0, 0}, {0, -0.33f}, {0, 0.33f}, {-0.33f, 0}, {0.33f, 0}, {0.25f, 0.25f}};
    int turn = 0;
    for (const Engine::Vector2 offset : offsets) {
        ASSERT_FALSE(Ended()) << "the level ended after " << turn << " drops";
        const ChipsBankView* slot = FilledSlot();
        CellView* target = Target(turn);
        ASSERT_TRUE(slot && target);
        const std::string cell = target->FieldCoordinates().ToString();
        SCOPED_TRACE("drop " + std::to_string(turn + 1) + " on " + cell);
        const Engine::Rect area = *eye.DrawnArea(target->GetGameObject());
        const Engine::Vector2 aim{area.center().x + offset.x * area.width / 2, area.center().y + offset.y * area.height / 2};

        const std::optional<Engine::Rect> resting = DrawnDrops::BottomChip(eye, slot->GetGameObject());
        ASSERT_TRUE(resting) << "the hand slot draws no chip";
        const Engine::Vector2 press = resting->center();
        eye.Press(press);
        ASSERT_TRUE(slot->StackDraggedState()->Value()) << "the press picked nothing up";
        const std::optional<Engine::Rect> lifted = DrawnDrops::BottomChip(eye, slot->GetGameObject());
        ASSERT_TRUE(lifted);
        const Engine::Vector2 release = press + (aim - lifted->center());
        eye.MoveTo(release, 6);
        eye.Wait();
        const std::optional<Engine::Rect> held = DrawnDrops::BottomChip(eye, slot->GetGameObject());
        ASSERT_TRUE(held);
        EXPECT_TRUE(area.Contains(held->center())) << "the bottom chip is drawn at " << Engine::Testing::PlayerEye::Describe(*held)
                                                   << ", not over the cell at " << Engine::Testing::PlayerEye::Describe(area);
        EXPECT_EQ(Lit(), cell) << "lit while the stack is drawn over " << cell;

        const int moves = root->Play->Moves->Value();
        eye.Release(release);
        EXPECT_EQ(root->Play->Moves->Value(), moves + 1) << "the drop was refused";
        std::string placed;
        for (const FieldCoordinates& at : root->Play->Drops->Value()) placed += (placed.empty() ? "" : " ") + at.ToString();
        // A turn with nothing to play back may have taken its drops already; the lit cell and
        // the counted move stand for it then.
        if (!placed.empty()) {
            EXPECT_EQ(placed, cell) << "the turn's drops";
        }
        EXPECT_EQ(Lit(), "none") << "a cell stays lit after the drop";
        Settle();
        ++turn;
    }
    ExpectNoErrorLogged();
}

INSTANTIATE_TEST_SUITE_P(Boards, DropUnderDrawnStackTest,
                         ::testing::Values(DropBoard{"Small", &SmallLevel, 720, 1280}, DropBoard{"SmallOnASmallScreen", &SmallLevel, 513, 912},
                                           DropBoard{"Planks", &PlanksLevel, 720, 1280}, DropBoard{"PlanksOnALargeScreen", &PlanksLevel, 1080, 1920}),
                         [](const ::testing::TestParamInfo<DropBoard>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Client::Runtime::Testing
