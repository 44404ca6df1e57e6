/*
 * Plays prepared or solved field changes on a board and checks views, counters and timing.
 * Hand-written steps each cover one aspect, such as flips, removal, cancellation, speed factors,
 * collection or rocket launches. SolvedPlaybackTest runs the solver on the board's own model and
 * expects the playback to end on the same board; SeededRandomBoards repeats that for generated
 * boards. The usual order is to Build a level, put what the step is worth into the addition
 * states, call Execute and step frames until the task ends. A few tests call a single command or
 * method directly instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>

#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipHideCommand.h"
#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/BlockerCommands.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/PepperBombsLaunchCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolver.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "packages/effects/Wait/WaitEffect.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Playback/PlaybackFixture.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using C = FieldCoordinates;

bool Neighbours(C x, C y) {
    for (const C& n : GameFieldHelpers::GetAdjacentCellsCoordinates(x))
        if (n == y) return true;
    return false;
}

FieldChanges::Flip Flip(C source, C target, int count) { return {source, target, count}; }

// Each call gives a result of its own, which matters because the playback removes the steps it has
// played.
std::shared_ptr<FieldChangesResult> Result(std::vector<FieldChanges> steps) {
    auto result = std::make_shared<FieldChangesResult>();
    result->Changes = std::move(steps);
    return result;
}

// The view lists chips from the top; the copy is reversed so the text reads bottom to top, as in
// the level strings.
std::string ChipsOn(const GameFieldBoard& board, C cell) {
    std::u16string top;
    for (const auto& chip : board.fieldView->GetCell(cell)->ChipsStackView()->Chips()) top += chip->ChipColor();
    return ChipText::ToUtf8(std::u16string(top.rbegin(), top.rend()));
}

// Three neighbouring cells in a row; the playback merges them into one block.
struct RowTest : PlaybackTest {
    C a{0, 0}, b, c;
    // Picks b as the first neighbour of a, and c as a neighbour of b that is neither a nor next to
    // it; the adjacency failure test relies on that gap. The cancellation test calls this again
    // after NewBoard, so everything a case needs has to be set here.
    void SetUp() override {
        b = GameFieldHelpers::GetAdjacentCellsCoordinates(a)[0];
        for (const C& next : GameFieldHelpers::GetAdjacentCellsCoordinates(b))
            if (!(next == a) && !Neighbours(next, a)) {
                c = next;
                break;
            }
        Build(Level({Cell(a, "a"), Cell(b, "a"), Cell(c, "a")}));
        // What the one merge is worth: three chips at one point each. The playback moves this
        // amount into Score.
        States().ScoreAddition->SetValue(3);
    }
    static std::string Cell(C at, const std::string& chips) {
        return "pos:" + std::to_string(at.X) + "." + std::to_string(at.Y) + ";stack:" + chips;
    }
    // One chip goes from c to b, then both chips of b go to a, which leaves three on a for the
    // removal. The order counts: with the entries swapped, b would hold one chip when two are
    // asked for.
    std::shared_ptr<FieldChangesResult> Merge() {
        FieldChanges step;
        step.Flips = {Flip(c, b, 1), Flip(b, a, 2)};
        step.BlockRemoves = {{a, 3}};
        return Result({step});
    }
};

TEST_F(RowTest, PlaysFlipsAndTheRemovalAndCountsTheScore) {
    auto result = Merge();
    Engine::Task<> task = playback->Execute(result, {});
    EXPECT_TRUE(States().InProgress->Value());
    RunUntilDone(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(result->Changes.empty()) << "played steps are consumed";
    EXPECT_EQ(ChipsOn(board, a), "");
    EXPECT_EQ(ChipsOn(board, b), "");
    EXPECT_EQ(ChipsOn(board, c), "");
    EXPECT_EQ(States().Score->Value(), 3);
    EXPECT_EQ(States().ScoreAddition->Value(), 0);
    EXPECT_FALSE(States().InProgress->Value());
    EXPECT_TRUE(States().FieldIsReady->Value());
    EXPECT_EQ(board.despawnParent->ChildCount(), 0) << "removed chips went back to the pool";
}

// Cancelling at each check: the board is released, what was counted stays, the addition
// states keep their values.
TEST_F(RowTest, CancellationReleasesTheBoardAndLeavesTheAdditions) {
    // Each row gives a moment to cancel, what a holds once the task has ended, and the score by
    // then. The stack shows that work in hand runs to its end: cancelling at 100 ms lets the first
    // entry finish (c to b, a unchanged), and at 300 ms the second one too, so a holds "aaa".
    struct Case {
        const char* name;
        std::chrono::milliseconds cancelAt; // -1: before Execute
        const char* chipsOnA;
        int score;
    };
    const Case cases[] = {
        {"at the loop head", -1ms, "a", 0},
        {"between flip entries", 100ms, "a", 0}, // the first entry ends, the second is not played
        {"after the flips", 300ms, "aaa", 0},    // during the last entry
        {"during the wait before removal", 550ms, "aaa", 0},
        {"during the removal", 900ms, "", 3}, // the removal runs on and counts
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new board with new states, so Score starts at 0 and ScoreAddition at 3 in each row.
        NewBoard();
        SetUp();
        Engine::CancellationTokenSource source;
        // The token is already cancelled when Execute gets it, so no step starts and a keeps its
        // one chip.
        if (k.cancelAt < 0ms) source.Cancel();
        Engine::Task<> task = playback->Execute(Merge(), source.Token());
        if (k.cancelAt >= 0ms) {
            driver.StepFor(k.cancelAt, 10ms);
            source.Cancel();
        }
        RunUntilDone(task);
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_FALSE(States().InProgress->Value());
        EXPECT_TRUE(States().FieldIsReady->Value());
        EXPECT_EQ(ChipsOn(board, a), k.chipsOnA);
        EXPECT_EQ(States().Score->Value(), k.score);
        // Still 3 even in the last row, where Score has counted the removal.
        EXPECT_EQ(States().ScoreAddition->Value(), 3);
    }
}

TEST_F(RowTest, AFlipBetweenCellsThatAreNotNeighboursFailsAndReleasesTheBoard) {
    FieldChanges step;
    // b lies between the two, so the flip is refused. The error arrives through the task and not
    // as a throw from Execute, and the board is released as after a normal run.
    step.Flips = {Flip(a, c, 1)};
    Engine::Task<> task = playback->Execute(Result({step}), {});
    RunUntilDone(task);
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
        FAIL();
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Target cell " + c.ToString() + " is not adjacent to source cell " + a.ToString());
    }
    EXPECT_FALSE(States().InProgress->Value());
    EXPECT_TRUE(States().FieldIsReady->Value());
}

TEST_F(RowTest, TargetsMetAtTheStartPlayNothing) {
    // Equals the fixture's TargetScore, the one target this level sets, so the targets count as
    // met and the step stays in the list unplayed.
    States().Score->SetValue(100000);
    auto result = Merge();
    Engine::Task<> task = playback->Execute(result, {});
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(result->Changes.size(), 1u);
    EXPECT_EQ(ChipsOn(board, c), "a");
    EXPECT_EQ(States().ScoreAddition->Value(), 3);
}

TEST_F(RowTest, WeeklyQuestsCountFlipEntriesAndRemovedChips) {
    // Progress saved earlier isn't added to the new amounts: the collect_chips notification says 3
    // and not 12, and both saved entries are gone afterwards.
    profile->SavedWeeklyQuestsProgress.Set("merge_3_blocks", 4);
    profile->SavedWeeklyQuestsProgress.Set("collect_chips", 9);
    Engine::Task<> task = playback->Execute(Merge(), {});
    RunUntilDone(task);
    // Two flip entries add nothing to "merge_3_blocks".
    ASSERT_EQ(quests->Notifications().size(), 1u);
    EXPECT_EQ(quests->Notifications()[0], (std::pair<std::string, int>{"collect_chips", 3}));
    EXPECT_FALSE(profile->SavedWeeklyQuestsProgress.Contains("merge_3_blocks"));
    EXPECT_FALSE(profile->SavedWeeklyQuestsProgress.Contains("collect_chips"));
}

TEST_F(PlaybackTest, SixFlipEntriesAddTwoMergeQuests) {
    const C a{0, 0};
    const C b = GameFieldHelpers::GetAdjacentCellsCoordinates(a)[0];
    // a holds two chips and b one. Single flips there and back keep both stacks from running
    // empty, and after six the heights are as at the start.
    const std::string pa = "pos:" + std::to_string(a.X) + "." + std::to_string(a.Y) + ";stack:ab";
    const std::string pb = "pos:" + std::to_string(b.X) + "." + std::to_string(b.Y) + ";stack:c";
    Build(Level({pa, pb}));
    FieldChanges step;
    for (int i = 0; i < 6; ++i) step.Flips.push_back(i % 2 == 0 ? Flip(a, b, 1) : Flip(b, a, 1));
    Engine::Task<> task = playback->Execute(Result({step}), {});
    RunUntilDone(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    ASSERT_EQ(quests->Notifications().size(), 1u);
    // Three flip entries make one merge quest, so 6 / 3 = 2. Nothing was removed, hence no
    // collect_chips entry.
    EXPECT_EQ(quests->Notifications()[0], (std::pair<std::string, int>{"merge_3_blocks", 2}));
    EXPECT_EQ(haptics->played.size(), 6u) << "one end-of-merge haptic per entry";
}

// The combo entry: the last key, in the map's order, not above the combo count; absent or
// no key low enough: factors of 1.
TEST_F(PlaybackTest, TheComboEntryScalesOnlyTheFlaggedTimings) {
    Build(Level({"pos:0.0"}));
    // The playback holds the same configuration object, so values set after Build take effect.
    configuration->DelayBeforeBlockRemove = 400;
    configuration->DelayBetweenFlipAnimation = 100;
    configuration->FlipAnimationDuration = 300;
    using M = MultipliersConfiguration;
    const std::vector<std::pair<int, M>> table = {{0, {1, 1, 1}}, {2, {0.5f, 0.5f, 0.5f}}, {5, {0.25f, 0.25f, 0.25f}}};
    struct Case {
        std::optional<std::vector<std::pair<int, M>>> multipliers;
        int combo;
        float removeDelay, flipDelay;
    };
    // With combo 3, key 2 is the last one that fits: 400 * 0.5 = 200 and 100 * 0.5 = 50. Combo 9
    // takes key 5 and a quarter of both. In the last row the one key, 2, is above combo 1, so
    // nothing is scaled.
    const Case cases[] = {
        {table, 0, 400, 100},     {table, 3, 200, 50}, {table, 9, 100, 25},
        {std::nullopt, 3, 400, 100}, {std::vector<std::pair<int, M>>{{2, {0.5f, 0.5f, 0.5f}}}, 1, 400, 100},
    };
    for (const Case& k : cases) {
        configuration->TimingsMultipliers = k.multipliers;
        States().PlacedComboStacks->SetValue(k.combo);
        const auto t = playback->StepTimings();
        EXPECT_FLOAT_EQ(t.DelayBeforeBlockRemove, k.removeDelay) << k.combo;
        EXPECT_FLOAT_EQ(t.DelayBetweenFlipAnimation, k.flipDelay) << k.combo;
        EXPECT_FLOAT_EQ(t.FlipAnimationDuration, 300) << "the flip itself is not sped up by default";
    }
}

TEST_F(PlaybackTest, MaxMergeTimeCapsALongFlipEntry) {
    Build(Level({"pos:0.0"}));
    configuration->MaxMergeTime = 2.0f;
    // Delay before removal, delay between flips and flip duration, in milliseconds, while the cap
    // is in seconds. Twenty chips take 20 * 0.1 + 0.3 = 2.3 s, so the factor is 2 / 2.3. Five take
    // 0.8 s, which is under the cap and keeps the factor at 1.
    ShowFieldChangesCommand::Timings t{0, 100, 300};
    EXPECT_FLOAT_EQ(playback->FlipSpeedFactor(t, 20), 2.0f / 2.3f);
    EXPECT_FLOAT_EQ(playback->FlipSpeedFactor(t, 5), 1.0f);
    configuration->MaxMergeTime = 0.0f;
    EXPECT_FLOAT_EQ(playback->FlipSpeedFactor(t, 20), 1.0f) << "0 switches the cap off";
}

// A block of 10 with hide duration 0.5 s and stagger 0.1 s is capped at 1 s: factor 2/3.
TEST_F(PlaybackTest, ARemovedBlockIsCappedAndStaggered) {
    Build(Level({"pos:0.0;stack:aaaaaaaaaa"}));
    // Without the wait the hiding starts at once, so the times below count from the start of the
    // step.
    configuration->DelayBeforeBlockRemove = 0;
    std::vector<Engine::Ref<ChipView>> chips;
    for (const auto& chip : board.fieldView->GetCell({0, 0})->ChipsStackView()->Chips()) chips.push_back(chip);
    FieldChanges step;
    step.BlockRemoves = {{{0, 0}, 10}};
    Engine::Task<> task = playback->Execute(Result({step}), {});
    driver.Step(1, 10ms);
    // Uncapped it would be 0.5 + 10 * 0.1 = 1.5 s; 1 / 1.5 gives the 2/3 that scales stagger and
    // hide duration alike. Chip 9 then starts at 0.6 s and is done at about 0.93 s.
    EXPECT_FLOAT_EQ(playback->BlocksRemoveAnimationDuration(), 1.0f);
    for (std::size_t i = 0; i < chips.size(); ++i) {
        const auto& hide = chips[i]->HideCommand();
        ASSERT_TRUE(hide->m_moveEffect);
        EXPECT_NEAR(hide->m_moveEffect->Delay(), 2.0f / 3.0f * 0.1f * static_cast<float>(i), 1e-5f) << i;
        EXPECT_NEAR(hide->m_moveEffect->Duration(), 0.5f * 2.0f / 3.0f, 1e-5f) << i;
    }
    // 910 ms in all, short of the capped second, so the ten points must still be missing.
    driver.StepFor(900ms, 10ms);
    EXPECT_EQ(States().Score->Value(), 0) << "counted after the removal animation";
    RunUntilDone(task);
    EXPECT_EQ(States().Score->Value(), 10);
}

// Three coins of one phase hide after 0.1, 0.2 and 0.2 s plus the removal time.
TEST_F(PlaybackTest, CollectedCoinsAreStaggered) {
    Build(Level({"pos:0.0;stack:0", "pos:1.0;stack:0", "pos:2.0;stack:0", "pos:3.0;stack:aaa"}, {{"TargetCoins", 10}}));
    configuration->DelayBeforeBlockRemove = 0;
    std::vector<Engine::Ref<ChipView>> coins;
    for (int x = 0; x < 3; ++x) coins.push_back(board.fieldView->GetCell({x, 0})->ChipsStackView()->Chips().ElementAt(0));
    FieldChanges step;
    step.BlockRemoves = {{{3, 0}, 3}};
    step.CollectCoins = {{0, 0}, {1, 0}, {2, 0}};
    // The amount pending for the three coins; the playback moves it to Coins and clears it.
    States().CoinsAddition->SetValue(3);
    Engine::Task<> task = playback->Execute(Result({step}), {});
    // Read before a frame is stepped: the hide effects of the coins are already set up when
    // Execute returns, with the removal time added so that the coins start after the block has
    // gone.
    const float removal = playback->BlocksRemoveAnimationDuration();
    const float expected[] = {0.1f, 0.2f, 0.2f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(coins[i]->HideCommand()->m_moveEffect->Delay(), expected[i] + removal, 1e-5f) << i;
    RunUntilDone(task);
    EXPECT_EQ(States().Coins->Value(), 3);
    EXPECT_EQ(States().CoinsAddition->Value(), 0);
}

// The gem counter view is updated once the collectible delay (150 ms) has passed since the
// collect part of the step began.
TEST_F(PlaybackTest, TheGemCounterUpdatesAfterTheCollectibleDelay) {
    Build(Level({"pos:0.0;stack:x"}, {{"TargetGems", 5}}));
    Engine::GameObject& hud = Engine::GameObject::Create("Gems", &board.root->GetTransform());
    Engine::GameObject& trigger = Engine::GameObject::Create("Trigger", &hud.GetTransform());
    auto& view = BaseLevelTargetView::AddTo<GemsTargetView>(hud, trigger, nullptr, nullptr);
    view.Max()->SetValue(5);
    playback->m_gemsTargetView = view;
    // The counter of the view, separate from the Gems state. Both have to reach 1, but the view
    // waits for the delay; the 130 ms stepped below end 20 ms short of it.
    auto current = hud.GetComponent<CurrentLevelTargetCounterState>();
    FieldChanges step;
    step.CollectGems = {{0, 0}};
    Engine::Task<> task = playback->Execute(Result({step}), {});
    driver.StepFor(130ms, 10ms);
    EXPECT_EQ(current->Value(), 0);
    RunUntilDone(task);
    EXPECT_EQ(current->Value(), 1);
    EXPECT_EQ(States().Gems->Value(), 1);
}

// Coins are collected for any collectible target; without a coin target the coin bar is
// neither filled (it would be divided by 0) nor marked done.
TEST_F(PlaybackTest, TargetBarsOfAZeroTargetAreNotFilled) {
    // The gem target makes the level a collectible one although TargetCoins is missing, and the
    // score target is 0 in place of the fixture's default.
    Build(Level({"pos:0.0"}, {{"TargetScore", 0}, {"TargetGems", 3}}));
    Engine::GameObject& hud = Engine::GameObject::Create("Hud", &board.root->GetTransform());
    auto& coins = hud.AddComponent<CoinsTargetView>();
    auto& fill = hud.AddComponent<SliderFillEffect>();
    // A marker value that a fill would overwrite. The coin and score views share this effect, so
    // one check covers both.
    fill.EndValue() = 0.25f;
    auto& done = hud.AddComponent<Effects::WaitEffect>();
    // Long enough to be seen playing if it were started; with no duration it could start and end
    // unnoticed.
    done.m_milliseconds = 1000;
    auto& label = hud.AddComponent<Engine::TextLabel>();
    coins.m_sliderFillEffect = fill;
    coins.m_doneEffect = done;
    coins.m_amountText = label;
    coins.m_levelConfiguration = level;
    auto& score = hud.AddComponent<ScoreTargetView>();
    auto& scoreLabel = Engine::GameObject::Create("Score", &hud.GetTransform()).AddComponent<Engine::TextLabel>();
    score.m_scoreText = scoreLabel;
    score.m_sliderFillEffect = fill;
    playback->m_coinsTargetView = coins;
    playback->m_scoreTargetView = score;
    States().Coins->SetValue(2);
    playback->UpdateCoinsTargetUI();
    playback->UpdateTargetUI();
    EXPECT_FLOAT_EQ(fill.EndValue(), 0.25f);
    EXPECT_FALSE(done.IsPlaying());
    EXPECT_EQ(label.GetText(), "2/0");
    EXPECT_EQ(scoreLabel.GetText(), "0/0");
}

// A launcher asked for more rockets than it holds bombs launches what it has; the rest
// signal at once, so the removal still ends, runs the turn again and gives the boosters back.
TEST_F(PlaybackTest, RocketsBeyondTheBombsDoNotHoldThePlaybackUp) {
    Build(Level({"pos:0.0;stack:aaa", "pos:1.0;pb:1", "pos:2.0"}));
    configuration->DelayBeforeBlockRemove = 0;
    FieldChanges step;
    step.BlockRemoves = {{{0, 0}, 3}};
    step.PepperBombLaunching = {{1, 0}, {1, 0}};
    Engine::Task<> task = playback->Execute(Result({step}), {});
    // A lost signal would hold the task open; this limit ends the wait after 10 s of stepped time,
    // and the assertion below reports it.
    RunUntilDone(task, 10s);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(board.fieldView->GetCell({1, 0})->PepperBombsView()->Current()->Value(), 0);
    EXPECT_EQ(board.fieldView->GetCell({1, 0})->LockType(), CellLockType::None);
    EXPECT_EQ(moveChipsRuns, 1);
    EXPECT_TRUE(boosters->Interactable());
    EXPECT_FALSE(States().PepperBombsTargets->Value().Any());
}

// The targets of a launch are added to the rockets still in flight from an earlier one, whose
// entry stays until that rocket lands.
TEST_F(PlaybackTest, ALaunchKeepsTheTargetsOfRocketsInFlight) {
    Build(Level({"pos:0.0;stack:aaa", "pos:1.0;pb:1", "pos:2.0"}));
    configuration->DelayBeforeBlockRemove = 0;
    // Stands for a rocket of an earlier step. Nothing in this test lands it, so it has to outlive
    // the launch below, whose own target is taken out again.
    States().PepperBombsTargets->Add(C{2, 0});
    FieldChanges step;
    step.BlockRemoves = {{{0, 0}, 3}};
    step.PepperBombLaunching = {{1, 0}};
    Engine::Task<> task = playback->Execute(Result({step}), {});
    RunUntilDone(task, 10s);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(States().PepperBombsTargets->Value().ToVector(), (std::vector<C>{{2, 0}}));
}

// Solving a board and playing the result back leaves the views as the solver's final board
// and moves the solver's totals from the addition states into the counters.
struct SolvedPlaybackTest : PlaybackTest {
    // Solves the board that the views show, puts the solver's totals into the addition states,
    // plays the steps and compares. A failed ASSERT leaves just this method, so a caller that goes
    // on to more boards has to look at HasFailure.
    void Check(const std::vector<std::string>& cells, std::vector<C> drops) {
        // Targets far above what such a small board yields, so the playback doesn't stop because
        // they are met.
        Build(Level(cells, {{"TargetWoodPlanks", 1000}, {"TargetEggs", 1000}, {"TargetEggsBrown", 1000},
                            {"TargetCoins", 1000}, {"TargetGems", 1000}, {"TargetHeartGems", 1000}}));
        FieldModel before;
        before.FillFromFieldView(*board.fieldView);
        FieldChangesSolver solver;
        FieldChangesTurn turn;
        turn.ChangedCells = std::move(drops);
        const auto settings = FieldChangesSolverSettings::From(*level, *configuration);
        const FieldChangesOutcome outcome = solver.Solve(before, settings, {}, turn);
        ASSERT_TRUE(outcome.Result.has_value());
        const FieldModel expected = outcome.Result->FinalFieldModel();
        const FieldChangesTotals& t = outcome.Totals;
        auto& s = States();
        s.ScoreAddition->SetValue(t.Score);
        s.WoodAddition->SetValue(t.Wood);
        s.EggsAddition->SetValue(t.Eggs);
        s.EggsBrownAddition->SetValue(t.EggsBrown);
        s.CoinsAddition->SetValue(t.GoldenCoins);
        s.GemsAddition->SetValue(t.Gems);
        s.HeartGemsAddition->SetValue(t.HeartGems);
        // The playback consumes the steps it plays, so it gets a copy and the solver's outcome
        // stays whole.
        auto result = std::make_shared<FieldChangesResult>(*outcome.Result);
        Engine::Task<> task = playback->Execute(result, {});
        RunUntilDone(task, 120s);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        FieldModel after;
        after.FillFromFieldView(*board.fieldView);
        for (const auto& [at, cell] : expected.FieldCells()) {
            const CellModel& shown = after.FieldCells().At(at);
            EXPECT_EQ(ChipText::ToUtf8(shown.Chips), ChipText::ToUtf8(cell.Chips)) << at.ToString();
            EXPECT_EQ(shown.WoodPlanks, cell.WoodPlanks) << at.ToString();
            EXPECT_EQ(shown.PepperBombs, cell.PepperBombs) << at.ToString();
        }
        EXPECT_EQ(s.Score->Value(), t.Score);
        EXPECT_EQ(s.Wood->Value(), t.Wood);
        EXPECT_EQ(s.Eggs->Value(), t.Eggs);
        EXPECT_EQ(s.EggsBrown->Value(), t.EggsBrown);
        EXPECT_EQ(s.Coins->Value(), t.GoldenCoins);
        EXPECT_EQ(s.Gems->Value(), t.Gems);
        EXPECT_EQ(s.HeartGems->Value(), t.HeartGems);
        for (const auto& addition : {s.ScoreAddition->Value(), s.WoodAddition->Value(), s.EggsAddition->Value(),
                                     s.EggsBrownAddition->Value(), s.CoinsAddition->Value(), s.GemsAddition->Value(),
                                     s.HeartGemsAddition->Value()})
            EXPECT_EQ(addition, 0);
        EXPECT_FALSE(s.InProgress->Value());
        EXPECT_TRUE(s.FieldIsReady->Value());
    }
};

TEST_F(SolvedPlaybackTest, AMergeNextToBlockersHitsThem) {
    Check({"pos:0.0;stack:ba", "pos:1.0;stack:aa", "pos:2.0;w:2", "pos:0.1;ch:True", "pos:1.1;pb:2", "pos:2.1;stack:b0",
           "pos:0.-1;chb:True"},
          {{0, 0}});
}

// 500 boards from one seeded stream, checked in ten slices of 50 that run side by side; every
// slice draws the whole stream, so a board is the same whichever slice checks it.
struct SeededRandomBoards : SolvedPlaybackTest, ::testing::WithParamInterface<int> {
    static constexpr int kBoards = 500;
    static constexpr int kSlices = 10;
    struct Board {
        std::vector<std::string> cells;
        std::vector<C> drops;
    };
    // Makes one board of 4 by 3 cells. The calls to random and their order define the boards, so
    // adding, dropping or moving one changes the boards that follow. Remainders of the raw numbers
    // keep the boards equal across standard libraries: the output of mt19937 is fixed by the C++
    // standard, that of the distributions isn't.
    static Board Draw(std::mt19937& random) {
        Board board;
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 3; ++y) {
                std::string cell = "pos:" + std::to_string(x) + "." + std::to_string(y);
                // Of the 20 values 13 give a stack, two give planks, and one each a nest, a brown
                // nest and bombs; 18 and 19 leave the cell empty.
                const int kind = static_cast<int>(random() % 20);
                if (kind < 13) {
                    std::string chips;
                    const int height = 1 + static_cast<int>(random() % 5);
                    for (int i = 0; i < height; ++i) {
                        const int pick = static_cast<int>(random() % 10);
                        // One pick in ten each gives '0', 'x' or 'v'. The others give a colour by
                        // remainder: 3, 6 and 9 'a', 4 and 7 'b', 5 and 8 'c'.
                        chips += pick == 0 ? '0' : pick == 1 ? 'x' : pick == 2 ? 'v' : static_cast<char>('a' + pick % 3);
                    }
                    cell += ";stack:" + chips;
                    if (random() % 3 == 0) board.drops.push_back({x, y});
                } else if (kind < 15) {
                    cell += ";w:" + std::to_string(1 + random() % 3);
                } else if (kind == 15) {
                    cell += ";ch:True";
                } else if (kind == 16) {
                    cell += ";chb:True";
                } else if (kind == 17) {
                    cell += ";pb:" + std::to_string(1 + random() % 3);
                }
                board.cells.push_back(cell);
            }
        // The solver gets at least one changed cell, even if (0, 0) holds no stack.
        if (board.drops.empty()) board.drops.push_back({0, 0});
        return board;
    }
};

TEST_P(SeededRandomBoards, PlayBackToTheSolversBoard) {
    std::mt19937 random(36);
    // Slice 3, for example, starts at board 150 and ends before 200.
    const int first = GetParam() * (kBoards / kSlices);
    for (int n = 0; n < first + kBoards / kSlices; ++n) {
        Board board = Draw(random);
        // The board is drawn and thrown away, since drawing is what brings the stream to the
        // slice's first board.
        if (n < first) continue;
        SCOPED_TRACE(n);
        NewBoard();
        Check(board.cells, std::move(board.drops));
        // Ends the slice at its first bad board; the trace gives n, its number in the whole
        // stream.
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, SeededRandomBoards, ::testing::Range(0, SeededRandomBoards::kSlices));

} // namespace
} // namespace Client::Runtime::Testing

namespace Client::Runtime::Testing {
namespace {

// A launcher with rockets of 100 ms launch effects, the cell's bombs view's own.
struct LauncherTest : PlaybackTest {
    // Launch effects in the order the rockets were added, so with one launcher the index here is
    // the rocket's index.
    std::vector<Engine::Ref<Effects::WaitEffect>> launches;
    // Needs a board that is already built. The launcher shares the playback's targets state, so
    // targets added by the playback and removed by rockets meet in one list, and it is hooked into
    // the cell's bombs view, through which it is reached.
    Engine::Ref<PepperBombsLaunchCommand> AddLauncher(C at, int rockets) {
        Engine::Ref<CellView> cell = board.fieldView->GetCell(at);
        auto& launcher = cell->GetGameObject().AddComponent<PepperBombsLaunchCommand>();
        launcher.m_cellView = cell;
        launcher.m_pepperBombsTargetsState = States().PepperBombsTargets;
        for (int i = 0; i < rockets; ++i) {
            Engine::GameObject& object = Engine::GameObject::Create("Rocket", &cell->GetTransform());
            auto& rocket = object.AddComponent<PepperRocketView>();
            auto& wait = object.AddComponent<Effects::WaitEffect>();
            wait.m_milliseconds = 100;
            rocket.m_launching = wait;
            launcher.m_rockets.push_back(rocket);
            launches.push_back(wait);
        }
        cell->PepperBombsView()->m_pepperBombsLaunchCommand = launcher;
        return launcher;
    }
};

// More bombs than rockets is logged and clamped; a step asking more rockets than the cell
// has bombs launches what it has. Either way the playback ends, the cell opens and the
// booster buttons are given back.
TEST_F(LauncherTest, LaunchersShortOfRocketsOrBombsEndThePlayback) {
    struct Case {
        const char* name;
        int bombs, rockets, asked;
        const char* logged;
    };
    // First row: three bombs on two rockets, so the count is clamped. Second row: one bomb and two
    // requests, where the second request finds none. In both the bombs end at 0 and the cell
    // unlocked.
    const Case cases[] = {
        {"more bombs than rockets", 3, 2, 3, "critical data error! pepperBombsState 3 >= m_rockets.Length 2"},
        {"more rockets asked than bombs", 1, 2, 2, "no bomb left for the rocket"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        NewBoard();
        // The old entries belong to rockets of the board just dropped, and NewBoard doesn't reset
        // the run counter.
        launches.clear();
        moveChipsRuns = 0;
        Build(Level({"pos:0.0;stack:aaa", "pos:1.0;pb:" + std::to_string(k.bombs), "pos:2.0"}));
        configuration->DelayBeforeBlockRemove = 0;
        AddLauncher({1, 0}, k.rockets);
        FieldChanges step;
        step.BlockRemoves = {{{0, 0}, 3}};
        step.PepperBombLaunching.assign(static_cast<std::size_t>(k.asked), C{1, 0});
        Engine::Task<> task = playback->Execute(Result({step}), {});
        EXPECT_FALSE(boosters->Interactable()) << "no boosters while rockets fly";
        RunUntilDone(task, 10s);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_TRUE(log->Contains(k.logged));
        EXPECT_EQ(board.fieldView->GetCell({1, 0})->PepperBombsView()->Current()->Value(), 0);
        EXPECT_EQ(board.fieldView->GetCell({1, 0})->LockType(), CellLockType::None);
        EXPECT_EQ(moveChipsRuns, 1);
        EXPECT_TRUE(boosters->Interactable());
        EXPECT_FALSE(States().PepperBombsTargets->Value().Any());
        EXPECT_FALSE(States().InProgress->Value());
    }
}

// Rockets leave from the highest index, 350 ms apart; the cell stays locked while bombs are left.
TEST_F(LauncherTest, RocketsLeaveFromTheTopIndexApart) {
    Build(Level({"pos:0.0;pb:3", "pos:1.0"}));
    Engine::Ref<PepperBombsLaunchCommand> launcher = AddLauncher({0, 0}, 3);
    int completed = 0;
    // Two rockets for three bombs: indices 2 and 1 leave, 0 stays.
    std::vector<PepperBombsLaunchInput> inputs(2);
    for (auto& input : inputs) {
        input.TargetOutput = {{0, 0}, {1, 0}};
        input.OnComplete = [&completed] { ++completed; };
    }
    Engine::Task<> task = launcher->Execute(inputs, {});
    EXPECT_TRUE(launches[2]->IsPlaying());
    EXPECT_FALSE(launches[1]->IsPlaying());
    // 10 ms short of the gap; the next 30 ms take the time to 370 ms, past it.
    driver.StepFor(340ms, 10ms);
    EXPECT_FALSE(launches[1]->IsPlaying());
    driver.StepFor(30ms, 10ms);
    EXPECT_TRUE(launches[1]->IsPlaying());
    // The task covers the departures and not the flights: rocket 1 is still playing its launch
    // effect here, and the completions are checked 200 ms later.
    EXPECT_TRUE(task.IsCompleted());
    driver.StepFor(200ms, 10ms);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(board.fieldView->GetCell({0, 0})->PepperBombsView()->Current()->Value(), 1);
    EXPECT_EQ(board.fieldView->GetCell({0, 0})->LockType(), CellLockType::PepperBombs);
}

} // namespace
} // namespace Client::Runtime::Testing

namespace Client::Runtime::Testing {
namespace {

// A cell with 3 planks hit twice in one step, then once more: paths 0 and 1 fly on one side,
// "State" 2; then path 2, "State" 3, the cell opens; each plank counts when its add effect ends.
TEST_F(PlaybackTest, PlanksComeOffOneByOne) {
    Build(Level({"pos:0.0;w:3"}, {{"TargetWoodPlanks", 10}}));
    Engine::Ref<CellView> cell = board.fieldView->GetCell({0, 0});
    Engine::GameObject& object = cell->GetGameObject();
    auto& planks = object.AddComponent<RemoveCellWoodPlanksCommand>();
    planks.m_cellView = cell;
    Engine::GameObject& viewObject = Engine::GameObject::Create("Planks3", &cell->GetTransform());
    auto& view = viewObject.AddComponent<WoodPlanksView>();
    view.m_animator = viewObject.AddComponent<Engine::Animator>();
    std::vector<Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>> paths;
    for (int i = 0; i < 3; ++i) {
        auto& path = Engine::GameObject::Create("Path", &viewObject.GetTransform())
                         .AddComponent<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>();
        path.m_fromTarget = Engine::GameObject::Create("From", &viewObject.GetTransform()).GetTransform();
        path.m_toTarget = Engine::GameObject::Create("To", &viewObject.GetTransform()).GetTransform();
        // The counter waits for this effect, so its 100 ms separate the hit from the count.
        auto& add = path.GetGameObject().AddComponent<Effects::WaitEffect>();
        add.m_milliseconds = 100;
        view.m_scoreMoveEffects.push_back(path);
        view.m_addWoodenPlanksEffect.push_back(add);
        paths.push_back(path);
    }
    // Indexed by the planks the cell began with, minus one: three planks use slot 2, and the other
    // slots stay null.
    planks.m_initialWoodViews = {nullptr, nullptr, view};
    Engine::GameObject& hud = Engine::GameObject::Create("Wood", &board.root->GetTransform());
    Engine::GameObject& trigger = Engine::GameObject::Create("Trigger", &hud.GetTransform());
    auto& wood = BaseLevelTargetView::AddTo<WoodTargetView>(hud, trigger, nullptr, nullptr);
    wood.Max()->SetValue(10);
    auto current = hud.GetComponent<CurrentLevelTargetCounterState>();

    // Takes two planks at once. Three minus the one left gives "State" 2, and both paths get the
    // side of this hit.
    planks.Execute({2, {5, 5, 0}, nullptr, wood});
    EXPECT_EQ(cell->WoodPlanks(), 1);
    EXPECT_EQ(view.m_animator->GetInteger("State"), 2);
    EXPECT_EQ(paths[0]->m_xOffsetMultiplier, planks.LastSide());
    EXPECT_EQ(paths[1]->m_xOffsetMultiplier, planks.LastSide());
    EXPECT_EQ(paths[0]->m_toTarget->Position(), (Engine::Vector3{5, 5, 0}));
    EXPECT_EQ(current->Value(), 0) << "each plank counts when it arrives";
    driver.StepFor(200ms, 10ms);
    EXPECT_EQ(current->Value(), 2);
    EXPECT_EQ(cell->LockType(), CellLockType::WoodPlanks);
    planks.Execute({1, {5, 5, 0}, nullptr, wood});
    EXPECT_EQ(view.m_animator->GetInteger("State"), 3);
    EXPECT_EQ(cell->LockType(), CellLockType::None);
    driver.StepFor(200ms, 10ms);
    EXPECT_EQ(current->Value(), 3);
    planks.Execute({1, {5, 5, 0}, nullptr, wood});
    EXPECT_EQ(current->Value(), 3) << "a cell without planks is left alone";
}

// A nest hit three times lays three eggs, one increment each.
TEST_F(PlaybackTest, ANestLaysOneEggPerHit) {
    Build(Level({"pos:0.0;stack:aaa", "pos:1.0;ch:True"}, {{"TargetEggs", 10}}));
    configuration->DelayBeforeBlockRemove = 0;
    Engine::Ref<CellView> cell = board.fieldView->GetCell({1, 0});
    auto& nest = cell->GetGameObject().AddComponent<ChickenNestView>();
    // Just the flight is set below; intro, additional egg and outro stay unset, and the reward
    // still runs to its end.
    auto& reward = cell->GetGameObject().AddComponent<ChickenNestRewardEffect>();
    auto& fly = cell->GetGameObject().AddComponent<Effects::WaitEffect>();
    fly.m_milliseconds = 300;
    reward.m_flyEffect = fly;
    nest.m_createReward = reward;
    Engine::GameObject& hud = Engine::GameObject::Create("Eggs", &board.root->GetTransform());
    Engine::GameObject& trigger = Engine::GameObject::Create("Trigger", &hud.GetTransform());
    auto& eggs = BaseLevelTargetView::AddTo<EggsTargetView>(hud, trigger, nullptr, nullptr);
    eggs.Max()->SetValue(10);
    playback->m_eggsTargetView = eggs;
    auto current = hud.GetComponent<CurrentLevelTargetCounterState>();
    FieldChanges step;
    step.BlockRemoves = {{{0, 0}, 3}};
    // The cell is listed once per hit, so three entries mean three eggs from one nest.
    step.CollectEggs = {{1, 0}, {1, 0}, {1, 0}};
    States().EggsAddition->SetValue(3);
    Engine::Task<> task = playback->Execute(Result({step}), {});
    RunUntilDone(task);
    EXPECT_EQ(States().Eggs->Value(), 3);
    EXPECT_EQ(States().EggsAddition->Value(), 0);
    // Three flights of 300 ms one after another make 0.9 s, so a further second is enough for the
    // view's counter. The Eggs state had its 3 when the playback ended.
    driver.StepFor(1s, 10ms);
    EXPECT_EQ(current->Value(), 3);
    EXPECT_FALSE(reward.IsPlaying());
}

} // namespace
} // namespace Client::Runtime::Testing
