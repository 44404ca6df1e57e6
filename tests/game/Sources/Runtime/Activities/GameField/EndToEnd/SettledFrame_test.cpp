#include <chrono>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/support/SettledFrame.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;

// Levels played as a person plays them: drops pressed and released where the hand and the
// board are drawn, and after each turn's playback the frame compared with the level
// (SettledFrame).
struct SettledFrameTest : GameFieldRunTest {
    // The first built-in journey level: the tutorial's board and hands.
    static nlohmann::ordered_json TutorialLevel() {
        return {{"Id", "e2e_1"},
                {"Colors", {"a", "b", "c"}},
                {"Field",
                 {{"CellsString", {"pos:-2.-1", "pos:-2.0", "pos:-2.1", "pos:-1.-2", "pos:-1.-1", "pos:-1.0", "pos:-1.1;stack:aa",
                                   "pos:0.-2", "pos:0.-1", "pos:0.0;stack:aabb", "pos:0.1", "pos:0.2;stack:bb", "pos:1.-2",
                                   "pos:1.-1", "pos:1.0;stack:cc", "pos:1.1;stack:ccc", "pos:2.-1", "pos:2.0", "pos:2.1"}}}},
                {"PredefinedHandBRC", {{"0", {"ab", "aa", "cc"}}, {"1", {"bb", "ccb", "a"}}}},
                {"TargetScore", 30},
                {"InvisibleHand", "tutorial"}};
    }
    // The third built-in journey level: a wider board with mixed stacks.
    static nlohmann::ordered_json WideLevel() {
        return {{"Id", "e2e_1"},
                {"Colors", {"a", "b", "c"}},
                {"Field",
                 {{"CellsString",
                   {"pos:-3.-2", "pos:-2.-1", "pos:-2.0", "pos:-2.1", "pos:-1.-3", "pos:-1.-2", "pos:-1.-1;stack:bbaa", "pos:-1.0",
                    "pos:-1.1", "pos:-1.2", "pos:0.-2", "pos:0.-1", "pos:0.0;stack:abab", "pos:0.1", "pos:0.2", "pos:1.-3",
                    "pos:1.-2", "pos:1.-1", "pos:1.0;stack:cc", "pos:1.1", "pos:1.2", "pos:2.-1", "pos:2.0", "pos:2.1",
                    "pos:3.-2"}}}},
                {"TargetScore", 60},
                {"InvisibleHand", "easy"}};
    }

    static Chip TopOf(const ChipsStackView& stack) {
        for (const Engine::Ref<ChipView>& chip : stack.Chips())
            if (chip) return chip->ChipColor();
        return u'\0';
    }
    static bool Free(const CellView& cell) {
        return cell.LockType() == CellLockType::None && cell.ChipsStackView()->ChipsCount() == 0;
    }

    // A drop a player would choose: a hand stack next to a board stack of its top colour when
    // there is one (so chips merge), else the first stack on the first free cell.
    ::testing::AssertionResult DropWhereItMerges() {
        const auto& cells = root->Board.fieldView->FieldCells();
        const auto find = [&](const FieldCoordinates& at) -> const CellView* {
            for (const auto& [coordinates, cell] : cells)
                if (coordinates == at) return cell.Get();
            return nullptr;
        };
        const ChipsBankView* fallbackSlot = nullptr;
        const CellView* fallbackCell = nullptr;
        for (const Engine::Ref<ChipsBankView>& slot : root->Play->Slots) {
            if (!slot || !slot->GetGameObject().ActiveInHierarchy() || slot->ChipsStackView()->ChipsCount() == 0) continue;
            const Chip top = TopOf(*slot->ChipsStackView());
            for (const auto& [coordinates, cell] : cells) {
                if (!cell || !Free(*cell)) continue;
                if (!fallbackSlot) {
                    fallbackSlot = slot.Get();
                    fallbackCell = cell.Get();
                }
                for (const FieldCoordinates& next : GameFieldHelpers::GetAdjacentCellsCoordinates(coordinates)) {
                    const CellView* neighbour = find(next);
                    if (neighbour && neighbour->ChipsStackView()->ChipsCount() > 0 && TopOf(*neighbour->ChipsStackView()) == top)
                        return DrawnDrops::DropAsDrawn(eye, *slot, cell->GetGameObject());
                }
            }
        }
        if (!fallbackSlot) return ::testing::AssertionFailure() << "no hand stack and free cell are left";
        return DrawnDrops::DropAsDrawn(eye, *fallbackSlot, fallbackCell->GetGameObject());
    }

    // The turn played back, then a second and a half more: what a player sees then is what stays.
    void Settle() {
        EXPECT_TRUE(RunUntil([&] { return root->Play->Idle(); })) << "the turn never ended";
        for (int i = 0; i < 1500ms / frameLength; ++i) Frame();
    }

    // `turns` drops (fewer when the level ends), the frame checked after each.
    int PlayAndCheck(int turns, bool quick = false) {
        int played = 0;
        for (; played < turns && !Ended(); ++played) {
            ::testing::AssertionResult dropped = DropWhereItMerges();
            if (!dropped) {
                ADD_FAILURE() << "no drop as drawn: " << dropped.message();
                break;
            }
            if (quick) {
                // The next drop comes while this turn is still played back, once the hand shows
                // a stack again.
                for (int i = 0; i < 120ms / frameLength; ++i) Frame();
                RunUntil([&] {
                    for (const Engine::Ref<ChipsBankView>& slot : root->Play->Slots)
                        if (slot->GetGameObject().ActiveInHierarchy() && slot->ChipsStackView()->ChipsCount() > 0 &&
                            DrawnDrops::BottomChip(eye, slot->GetGameObject()))
                            return true;
                    return false;
                });
                continue;
            }
            Settle();
            if (!Ended()) {
                EXPECT_EQ(SettledFrame(eye, *root).Report(), "") << "after drop " << played + 1;
            }
        }
        if (quick) {
            Settle();
            EXPECT_EQ(SettledFrame(eye, *root).Report(), "") << "after " << played << " quick drops";
        }
        return played;
    }
};

struct SettledBoardRun {
    const char* name;
    nlohmann::ordered_json (*level)();
    std::chrono::milliseconds frame;
    bool quick;
};

void PrintTo(const SettledBoardRun& run, std::ostream* out) { *out << run.name; }

struct SettledBoardTest : SettledFrameTest, ::testing::WithParamInterface<SettledBoardRun> {};

// Chips that merged come to rest on their cells in their stacks' order, face up, the count on
// the top run, at short and long frames and when drops follow each other during the playback;
// hand stacks stand on their slots.
TEST_P(SettledBoardTest, ChipsRestOnTheirCellsInStackOrderOnceATurnIsPlayedBack) {
    frameLength = GetParam().frame;
    PlayLevelOne(GetParam().level());
    Settle();
    EXPECT_EQ(SettledFrame(eye, *root).Report(), "") << "as the level appeared";
    EXPECT_GE(PlayAndCheck(6, GetParam().quick), 3);
    // Drops during the playback start the hand's refresh while it runs, which logs
    // "BehaviorTreeYieldInstruction: currently running!"; only the frame is checked there.
    if (!GetParam().quick) ExpectNoErrorLogged();
}

INSTANTIATE_TEST_SUITE_P(Levels, SettledBoardTest,
                         ::testing::Values(SettledBoardRun{"Tutorial", &SettledFrameTest::TutorialLevel, 10ms, false},
                                           SettledBoardRun{"TutorialLongFrames", &SettledFrameTest::TutorialLevel, 60ms, false},
                                           SettledBoardRun{"Wide", &SettledFrameTest::WideLevel, 10ms, false},
                                           SettledBoardRun{"WideLongFrames", &SettledFrameTest::WideLevel, 45ms, false},
                                           SettledBoardRun{"WideQuickDrops", &SettledFrameTest::WideLevel, 10ms, true}),
                         [](const ::testing::TestParamInfo<SettledBoardRun>& info) { return std::string(info.param.name); });

// The header's score counts as the playback reaches each removal: "0/30", then the score
// after each cleared run, until the level ends.
TEST_F(SettledFrameTest, TheScoreCounterCountsEachClearedRun) {
    nlohmann::ordered_json level = JourneyLevel(1);
    level["TargetScore"] = 30;
    PlayLevelOne(level);
    Settle();
    ExpectHudShows("Score", "0/30");
    int drops = 0;
    int counted = 0;
    while (!Ended() && drops < 30) {
        ASSERT_TRUE(DropWhereItMerges());
        ++drops;
        const int before = root->Play->States.Score->Value();
        Settle();
        if (Ended()) break; // the end takes the board and the header away
        EXPECT_EQ(SettledFrame(eye, *root).Report(), "") << "after drop " << drops;
        const int score = root->Play->States.Score->Value();
        if (score > before) {
            ExpectHudShows("Score", std::to_string(score) + "/30");
            ++counted;
        }
    }
    EXPECT_GE(counted, 1) << "no run was cleared in " << drops << " drops";
    ExpectNoErrorLogged();
}

// The alarm_count of the loss's Game_End.
std::optional<std::string> AlarmCount(const AnalyticsTrace& trace) {
    for (const auto& event : trace.outlets->platform) {
        if (event.name != "Game_End" || !event.payload) continue;
        for (const auto& [key, value] : *event.payload)
            if (key == "alarm_count") return Analytics::SendGenericAnalyticsEventCommand::TextOf(value);
    }
    return std::nullopt;
}

// With two free cells left, then one, the danger warning is drawn (a red frame around the
// screen, taking no presses); the full board's loss takes it away and counts one alarm.
TEST_F(SettledFrameTest, TheDangerWarningIsDrawnWhileTwoCellsOrFewerAreFreeAndTheLossCountsItsAlarm) {
    PlayLevelOne(RowLevel(40));
    const int hint = root->Parts.Danger->m_gameConfiguration->EmptyCellsToAlarmHint;
    ASSERT_EQ(hint, 2);
    Settle();
    EXPECT_TRUE(eye.DrawnBy("DangerEdge").empty()) << "the warning is drawn on an empty board";
    int drops = 0;
    bool warned = false;
    while (!Ended() && drops < 10) {
        ASSERT_TRUE(DrawnDrops::DropOnFreeCell(eye, *root->Play, root->Board));
        ++drops;
        Settle();
        if (Ended()) break;
        EXPECT_EQ(SettledFrame(eye, *root).Report(), "") << "after drop " << drops;
        const bool danger = EmptyOpenCells() <= hint;
        EXPECT_EQ(eye.DrawnBy("DangerEdge").size(), danger ? 4u : 0u) << EmptyOpenCells() << " free cells after drop " << drops;
        if (danger) {
            warned = true;
            for (const Engine::DrawCommand* edge : eye.DrawnBy("DangerEdge")) EXPECT_EQ(edge->camera, "") << "an overlay";
            ExpectScreenIsUsable();
        }
    }
    ASSERT_TRUE(root->Play->Lost->Value());
    EXPECT_TRUE(warned);
    EXPECT_EQ(AlarmCount(analytics), std::optional<std::string>("1"));
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_TRUE(eye.DrawnBy("DangerEdge").empty()) << "the loss takes the warning away";
    ExpectNoErrorLogged();
}

// A drag as a player aims it: the stack as drawn (its whole drawn area) moved over a free
// cell as drawn. While it is held there that cell alone is lit; released, the cell takes it.
TEST_F(SettledFrameTest, TheCellUnderTheDrawnStackIsLitAndTakesTheDrop) {
    PlayLevelOne(WideLevel());
    Settle();
    int drops = 0;
    for (int turn = 0; turn < 6 && !Ended(); ++turn) {
        const ChipsBankView* slot = nullptr;
        for (const Engine::Ref<ChipsBankView>& s : root->Play->Slots)
            if (!slot && s && s->ChipsStackView()->ChipsCount() > 0) slot = s.Get();
        ASSERT_NE(slot, nullptr);
        // A free cell away from the hand: the top row of the board's free cells.
        CellView* target = nullptr;
        for (const auto& [coordinates, cell] : root->Board.fieldView->FieldCells())
            if (cell && Free(*cell) && (!target || cell->GetTransform().Position().y > target->GetTransform().Position().y))
                target = cell.Get();
        ASSERT_NE(target, nullptr);
        const std::optional<Engine::Rect> stack = eye.DrawnArea(slot->GetGameObject());
        const std::optional<Engine::Rect> cell = eye.DrawnArea(target->GetGameObject());
        ASSERT_TRUE(stack && cell);
        const Engine::Vector2 press = DrawnDrops::BottomChip(eye, slot->GetGameObject())->center();
        eye.Press(press);
        ASSERT_TRUE(slot->StackDraggedState()->Value()) << "the press picked nothing up";
        const std::optional<Engine::Rect> lifted = eye.DrawnArea(slot->GetGameObject());
        ASSERT_TRUE(lifted);
        const Engine::Vector2 release = press + (cell->center() - lifted->center());
        eye.MoveTo(release, 6);
        eye.Wait(); // held still: the light follows the last move
        const std::optional<Engine::Rect> held = eye.DrawnArea(slot->GetGameObject());
        ASSERT_TRUE(held);
        EXPECT_TRUE(cell->Contains(held->center())) << "the stack is drawn over its cell";
        for (const auto& [coordinates, c] : root->Board.fieldView->FieldCells())
            EXPECT_EQ(c->IsHighlighted(), c.Get() == target) << "cell " << coordinates.ToString() << " under the stack held over "
                                                              << target->FieldCoordinates().ToString();
        const int moves = root->Play->Moves->Value();
        eye.Release(release);
        Settle();
        EXPECT_EQ(root->Play->Moves->Value(), moves + 1)
            << "the drop on " << target->FieldCoordinates().ToString() << ", lit while the stack was drawn over it, was refused";
        ++drops;
    }
    EXPECT_GE(drops, 3);
    ExpectNoErrorLogged();
}

} // namespace
} // namespace Client::Runtime::Testing
