/*
 * Lifts a cell's contents with the armed hand, releases them, and checks everything the release
 * touches. The table cases share one routine: a new board, a press, a hover and a release, then
 * the drop and queued cells are read while the turn is held, and the rest once it has run. An
 * applied drop exchanges what the two cells hold and spends one hand; a refused one leaves the
 * board as it was and the hand armed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "tests/game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupFixture.h"

namespace Client::Runtime::Testing {
namespace {

using Sound = PlayOneShotEffectIds::SoundEffect;

constexpr FieldCoordinates A{0, 0}; // "ab"
constexpr FieldCoordinates B{2, 0}; // "ca"
constexpr FieldCoordinates E{4, 0}; // free
constexpr FieldCoordinates S{0, 2}; // score lock
constexpr FieldCoordinates P{2, 2}; // planks: one left of two
constexpr FieldCoordinates Q{4, 2}; // one plank
constexpr FieldCoordinates F{6, 2}; // "b"

// No two cells touch, so the turn after a move changes no stack.
std::shared_ptr<LevelConfiguration> Board() {
    return TurnTest::Level({"pos:0.0;stack:ab", "pos:2.0;stack:ca", "pos:4.0", "pos:0.2;s:500", "pos:2.2;w:2", "pos:4.2;w:1",
                            "pos:6.2;stack:b"});
}

// What one cell must hold once the drop has settled. initPlanks is compared only when planks is
// above 0; otherwise the display must show no planks.
struct CellAfter {
    FieldCoordinates cell;
    std::string chips;
    int planks;
    int initPlanks;
    CellLockType lock;
};

struct DropCase {
    const char* name;
    FieldCoordinates from;
    std::optional<FieldCoordinates> to; // none: released outside the board
    bool applied;
    std::vector<CellAfter> after;
};

TEST_F(HandPowerupTest, AReleaseSwapsMovesOrReturnsAsTheTargetAllows) {
    const DropCase cases[] = {
        {"two stacks exchanged", A, B, true,
         {{A, "ca", 0, 0, CellLockType::None}, {B, "ab", 0, 0, CellLockType::None}}},
        {"a stack onto an empty unlocked cell", A, E, true,
         {{A, "", 0, 0, CellLockType::None}, {E, "ab", 0, 0, CellLockType::None}}},
        {"a stack onto a score lock", A, S, false,
         {{A, "ab", 0, 0, CellLockType::None}, {S, "", 0, 0, CellLockType::Score}}},
        {"a stack outside the board", A, std::nullopt, false, {{A, "ab", 0, 0, CellLockType::None}}},
        {"a stack over its own cell", A, A, false, {{A, "ab", 0, 0, CellLockType::None}}},
        {"planks onto a stack", P, F, true,
         {{P, "b", 0, 0, CellLockType::None}, {F, "", 1, 2, CellLockType::WoodPlanks}}},
        {"planks onto planks", P, Q, true,
         {{P, "", 1, 1, CellLockType::WoodPlanks}, {Q, "", 1, 2, CellLockType::WoodPlanks}}},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        // There is no play yet in the first case; later ones need a new board, since the drop
        // before may have changed cells, counts and modes.
        if (play) NewBoard();
        StartArmed(Board());
        // Dropped on F, the planks must arrive as 1 left of 2. Q has 1 of 1, so there the counts
        // left are equal, and only the initial counts, 1 in P and 2 in Q, show that an exchange
        // took place.
        Cell(P)->SetWoodPlanks(1); // one plank already knocked off: the initial count travels too
        // Taken before the press, which puts the highlight material on; the source cell must get
        // this one back whatever the outcome.
        const std::shared_ptr<Engine::Material> own = Cell(c.from)->Renderer()->SharedMaterial();

        ASSERT_TRUE(Press(c.from));
        EXPECT_EQ(Cell(c.from)->Renderer()->SharedMaterial(), Cell(c.from)->HighlightMaterial());
        EXPECT_TRUE(Cell(c.from)->ChipsStackView()->IsDragged());
        if (c.to) Hover(*c.to);
        else Hover(Engine::Vector3{-40, 40, 0});
        // Has to come before the release, so that the queued cells can be read before the turn
        // gets to work on them.
        play->States.FieldIsReady->SetValue(false); // holds the turn before its solve
        Release();
        // The cells may be queued some frames after the release. The limit of 200 frames makes a
        // drop that queues nothing fail below instead of hanging.
        for (int i = 0; i < 200 && play->Drops->Value().Count() == 0; ++i) Frame();

        ASSERT_EQ(dropped.size(), 1u);
        EXPECT_EQ(dropped[0].MoveFrom, c.from);
        // MoveTo names the cell under the stack even when that cell refuses it, as S does. With no
        // cell there it is the source, so a release outside the board reports A to A.
        EXPECT_EQ(dropped[0].MoveTo, c.to.value_or(c.from));
        std::vector<FieldCoordinates> queued;
        for (const FieldCoordinates& cell : play->Drops->Value()) queued.push_back(cell);
        if (c.applied) EXPECT_EQ(queued, (std::vector<FieldCoordinates>{*c.to, c.from})); // the target first
        else EXPECT_EQ(queued, std::vector<FieldCoordinates>{c.from});
        // A refused drop queues its source cell too, so the turn must solve exactly once in either
        // case.
        const int solves = play->TurnTree->Stats().Solves;
        play->States.FieldIsReady->SetValue(true);
        SettleDrop();
        EXPECT_EQ(play->TurnTree->Stats().Solves, solves + 1);

        for (const CellAfter& cell : c.after) {
            SCOPED_TRACE(cell.cell.ToString());
            EXPECT_EQ(Chips(cell.cell), cell.chips);
            EXPECT_EQ(Cell(cell.cell)->WoodPlanks(), cell.planks);
            EXPECT_EQ(Cell(cell.cell)->LockType(), cell.lock);
            if (cell.planks > 0) {
                EXPECT_EQ(Cell(cell.cell)->InitWoodPlanks(), cell.initPlanks);
                EXPECT_EQ(PlanksShown(cell.cell), (std::pair<int, int>{cell.initPlanks, cell.planks}));
            } else {
                EXPECT_EQ(PlanksShown(cell.cell), (std::pair<int, int>{0, 0}));
            }
            EXPECT_EQ(Cell(cell.cell)->ChipsStackView()->GetTransform().LocalPosition(), (Engine::Vector3{0, 0, 0}));
            EXPECT_EQ(Cell(cell.cell)->WoodenPlanks()->GetTransform().LocalPosition(), (Engine::Vector3{0, 0, 0}));
            EXPECT_FALSE(Cell(cell.cell)->ChipsStackView()->IsDragged());
        }
        EXPECT_EQ(Cell(c.from)->Renderer()->SharedMaterial(), own);
        EXPECT_EQ(Hand().Preview->Value(), std::nullopt);
        EXPECT_EQ(Hand().Used->Count(BoosterType::Hand), c.applied ? 1 : 0);
        EXPECT_EQ(Hand().Profile->HandPowerupsNumber(), c.applied ? 2 : 3);
        EXPECT_EQ(play->InputModeState->Value(), c.applied ? InputMode::Default : InputMode::HandPowerup);
        // The two inputs take turns: the hand's stays on after a refusal, so another drag can
        // follow, and the play's own comes back after an applied drop.
        EXPECT_EQ(Handler().Enabled(), !c.applied);
        EXPECT_EQ(play->Input->Enabled(), c.applied);
        EXPECT_EQ(Hand().CancelUi->ActiveSelf(), !c.applied);
        EXPECT_EQ(sounds->Count(Sound::SwapPowerUpHold), 1);
        EXPECT_EQ(sounds->Count(Sound::PowerUpApplying), c.applied ? 1 : 0);
        EXPECT_EQ(sounds->Count(Sound::SwapPowerUpDrop), c.applied ? 1 : 0);
        if (c.applied) {
            ASSERT_EQ(analytics->sent.size(), 1u);
            EXPECT_EQ(analytics->sent[0].BalanceUpdate, -1);
            EXPECT_EQ(analytics->sent[0].BoosterType, BoosterType::Hand);
            EXPECT_EQ(analytics->sent[0].TransactionType, "in_game");
            EXPECT_EQ(analytics->sent[0].ScreenName, "Game_Screen");
            EXPECT_EQ(quests->Notifications(), (std::vector<std::pair<std::string, int>>{{"use_hand", 1}}));
            EXPECT_EQ(HapticsPlayed(), std::vector<Haptic::HapticConfig::EntryType>{Haptic::HapticConfig::EntryType::UseSwipePowerUp});
        } else {
            EXPECT_TRUE(analytics->sent.empty());
            EXPECT_TRUE(quests->Notifications().empty());
        }
    }
}

TEST_F(HandPowerupTest, APressOnALockedOrEmptyCellLiftsNothing) {
    StartArmed(Board());
    for (const FieldCoordinates cell : {S, E}) {
        SCOPED_TRACE(cell.ToString());
        EXPECT_FALSE(Press(cell));
        Release();
    }
    EXPECT_TRUE(dropped.empty());
    EXPECT_EQ(sounds->Count(Sound::SwapPowerUpHold), 0);
    play->InputModeState->SetValue(InputMode::Default); // the hand's handler is off outside its mode
    // A holds a stack that can be lifted in hand mode, so here the mode is what stops the press.
    EXPECT_FALSE(Press(A));
    Release();
    EXPECT_TRUE(dropped.empty());
}

} // namespace
} // namespace Client::Runtime::Testing
