/*
 * Covers what a cell shows and does while something locks it: score, moves and rewarded-video
 * locks, planks and nests, along with the highlight and the break effects. Most tests build a row
 * of cells from level strings, with x as the index, and then inspect the scene objects under each
 * cell's content by name. Locks are applied while the level is built, or later by running the
 * cell's commands directly. Several parts come into being when their accessor is first called, so
 * the order in which a test asks for them matters.
 */
#include <gtest/gtest.h>

#include "engine/Math/Color.h"
#include "packages/effects/Wait/WaitEffect.h"
#include "game/Sources/Runtime/Activities/GameField/CellHighlightRunner.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/LockCellCommand.h"
#include "game/Sources/Runtime/Activities/GameField/PlayHammerEffectCommand.h"
#include "game/Sources/Runtime/Activities/GameField/PlayPepperBombEffectCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/BlockerCommands.h"
#include "game/Sources/Runtime/System/UI/AttachToTarget.h"
#include "game/Sources/Runtime/System/UI/FindExtensions.h"
#include "tests/game/Sources/Runtime/Activities/GameField/GameFieldBoardFixture.h"

namespace Client::Runtime {
namespace {

using Testing::GameFieldBoardTest;
using FindExtensions::FindSceneObjectInTransformByName;

struct CellLocksTest : GameFieldBoardTest {
    Engine::Ref<CellView> At(int x) { return board.fieldView->GetCell({x, 0}); }
    // An empty parent gives an empty reference, so lookups can be nested without a check at each
    // level.
    static Engine::Ref<Engine::GameObject> Under(const Engine::Ref<Engine::GameObject>& parent, const char* name) {
        return parent ? FindSceneObjectInTransformByName(parent->GetTransform(), name) : Engine::Ref<Engine::GameObject>{};
    }
    static Engine::Ref<Engine::GameObject> Content(const Engine::Ref<CellView>& cell, const char* name) {
        return Under(cell->CellContent(), name);
    }
    // The chips are listed from the top down, so the first one is the top chip; an empty stack
    // gives an empty reference.
    static Engine::Ref<ChipView> Top(const CellView& cell) {
        for (const auto& chip : cell.ChipsStackView()->Chips()) return chip;
        return {};
    }
};

// Where each lock object sits, which model it shows, what its label reads and whether it
// follows the top chip.
TEST_F(CellLocksTest, LockObjectsSitAboveTheChipsWithTheirModelAndLabel) {
    // The index of each string is also its x, which the cases below use to find the cell. Together
    // they pair each kind of lock with a bare cell or with a stack.
    Build(Level({"pos:0.0;stack:abc;s:30", "pos:1.0;s:40", "pos:2.0;m:7", "pos:3.0;stack:ab;rv:True", "pos:4.0;sp:5",
                 "pos:5.0;stack:aa;m:2"}));
    struct Case {
        int x;
        const char* lock;
        const char* label; // child of the lock holding the value, or null
        const char* text;
        int chips;
        bool attached;
    };
    const Case cases[] = {
        {0, "Score", "ScoreTarget", "30", 3, true},
        {1, "Score", "ScoreTarget", "40", 0, false},
        {2, "Moves", "MovesTarget", "7", 0, false},
        {3, "RV", nullptr, nullptr, 2, false},
        {4, "Score", "ScoreTarget", "10", 0, false}, // 5 % of 200 is under 15: 10
        {5, "Moves", "MovesTarget", "2", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const auto cell = At(c.x);
        const auto lock = Content(cell, (std::string(c.lock) + "Locked").c_str());
        ASSERT_TRUE(lock);
        EXPECT_TRUE(lock->ActiveSelf());
        const float d = cell->ChipsStackView()->ChipsOffset();
        // The lock sits half a chip below the stack's full height, towards negative z. With three
        // chips and an offset of 0.2 that is -(0.6 - 0.1) = -0.5; without chips it stays at 0.
        const float expectedZ = c.chips == 0 ? 0.0f : -(static_cast<float>(c.chips) * d - d / 2);
        EXPECT_NEAR(lock->GetTransform().LocalPosition().z, expectedZ, 1e-6f);
        // Exactly one of the two models is active: the plain one on a bare cell, the transparent
        // one over chips, where the stack must stay visible.
        EXPECT_EQ(Under(lock, (std::string(c.lock) + "LockedCellModel").c_str())->ActiveSelf(), c.chips == 0);
        EXPECT_EQ(Under(lock, (std::string(c.lock) + "LockedCellModelTransparent").c_str())->ActiveSelf(), c.chips > 0);
        if (c.label) {
            EXPECT_EQ(Under(lock, c.label)->GetComponent<Engine::TextLabel>()->GetText(), c.text);
        }
        // Score and moves locks follow the top chip if there is one. The rewarded-video lock has
        // no follower even over two chips.
        const auto follow = lock->GetComponent<AttachToTarget>();
        EXPECT_EQ(static_cast<bool>(follow), c.attached);
        if (follow) {
            EXPECT_EQ(follow->Target.Get(), &Top(*cell)->GetTransform());
        }
    }
    EXPECT_EQ(At(1)->LockType(), CellLockType::Score);
    EXPECT_TRUE(Under(Content(At(3), "RVLocked"), "RVLoopEffect")->GetComponent<Effects::WaitEffect>()->IsPlaying())
        << "the rewarded-video lock shakes in a loop";

    // The attached lock keeps its depth distance to the top chip when the chip moves.
    const auto lock = Content(At(0), "ScoreLocked");
    const auto top = Top(*At(0));
    // Taken before the chip moves, because the follower has to keep this distance and not a fixed
    // depth.
    const float gap = lock->GetTransform().Position().z - top->GetTransform().Position().z;
    top->GetTransform().SetPosition(top->GetTransform().Position() + Engine::Vector3{1.5f, -2, 0.25f});
    // The follower does its work during a frame, so the lock's position is read after one has run.
    runtime.RunFrame();
    const Engine::Vector3 chip = top->GetTransform().Position();
    const Engine::Vector3 now = lock->GetTransform().Position();
    EXPECT_NEAR(now.x, chip.x, 1e-5f);
    EXPECT_NEAR(now.y, chip.y, 1e-5f);
    EXPECT_NEAR(now.z - chip.z, gap, 1e-5f);
}

// Blocker locks: the planks view for the initial count, the nest views, and a lock type
// outside 1..9 that shows nothing.
TEST_F(CellLocksTest, BlockerLocksShowTheirViews) {
    Build(Level({"pos:0.0;w:2", "pos:1.0;ch:True", "pos:2.0;chb:True", "pos:3.0;s:50;w:2", "pos:4.0;m:0;rv:True;w:3",
                 "pos:5.0"}));
    // One view for each initial count, at index count - 1. Two planks therefore show the view at
    // index 1, and its animator starts in state 3 - 2 = 1.
    const auto planks = At(0)->LockCellCommand()->m_woodViews;
    ASSERT_EQ(planks.size(), 3u);
    EXPECT_TRUE(planks[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(planks[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(planks[2]->GetGameObject().ActiveSelf());
    EXPECT_EQ(planks[1]->m_animator->GetInteger("InitialState"), 1);
    // With a score lock and planks on the same cell the score lock wins: no planks view is shown
    // and the cell's plank count is 0.
    for (const auto& view : At(3)->LockCellCommand()->m_woodViews) EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(At(3)->WoodPlanks(), 0);
    // A moves value of 0 makes no lock, so the rewarded-video lock is next in line and wins over
    // the three planks.
    EXPECT_EQ(At(4)->LockType(), CellLockType::RV);

    for (int x : {1, 2}) {
        const auto cell = At(x);
        EXPECT_FALSE(Content(cell, "CellModel")->ActiveSelf()) << x;
        // Asking for the other nest's view also makes it, so the check below looks at a real view
        // whose animation has not been touched.
        const auto& nest = x == 1 ? cell->ChickenNestView() : cell->ChickenNestBrownView();
        const auto& other = x == 1 ? cell->ChickenNestBrownView() : cell->ChickenNestView();
        // The order counts: the slots go back to their setup pose first, and the pose is applied
        // after that.
        EXPECT_EQ(nest->Show()->m_animation->Skeleton().Calls(), (std::vector<std::string>{"SetSlotsToSetupPose", "Apply"}));
        EXPECT_TRUE(nest->Show()->m_showEffect->IsPlaying());
        EXPECT_TRUE(other->Show()->m_animation->Skeleton().Calls().empty());
    }

    const auto plain = At(5);
    // Neither an unknown type nor None may hide the cell model or leave a lock recorded as shown,
    // even with a value of 3 passed along.
    plain->LockCellCommand()->Execute(static_cast<CellLockType>(12), 3);
    plain->LockCellCommand()->Execute(CellLockType::None, 3);
    for (const char* name : {"ScoreLocked", "MovesLocked", "RVLocked"}) EXPECT_FALSE(Content(plain, name)->ActiveSelf());
    EXPECT_TRUE(Content(plain, "CellModel")->ActiveSelf());
    EXPECT_EQ(plain->LockCellCommand()->ShownLock(), CellLockType::None);
}

// Unlocking plays the content's unlock sequence, which hides the lock objects.
TEST_F(CellLocksTest, UnlockHidesTheLockAndShowsTheModel) {
    Build(Level({"pos:0.0;ch:True"}));
    const auto cell = At(0);
    // The cell is built as a nest, which hides the cell model. Putting a score lock on it by hand
    // lets one unlock show both effects: the lock object goes away and the model comes back.
    cell->SetLockType(CellLockType::Score);
    Content(cell, "ScoreLocked")->SetActive(true);
    cell->UnlockCellCommand()->Execute();
    EXPECT_EQ(cell->LockType(), CellLockType::None);
    EXPECT_FALSE(Content(cell, "ScoreLocked")->ActiveSelf());
    EXPECT_TRUE(Content(cell, "CellModel")->ActiveSelf());
    EXPECT_EQ(cell->UnlockEffect()->GetGameObject().Name(), "RemoveLockedSequence");
}

// Planks outside 1..3 index past the planks views: they are held to 1..3, the initial
// count to planks..3, logged with level and cell.
TEST_F(CellLocksTest, PlankCountsAreHeldToWhatTheViewsShow) {
    Build(Level({"pos:0.0;w:1", "pos:1.0;w:2"}));
    struct Case {
        int planks, initial;
        int expectedPlanks, expectedInitial;
        bool logged;
    };
    // An initial count of 0 is raised to the planks after they were limited: 5 of 0 becomes 3 of
    // 3. An initial count of 9 is cut to 3. The last two cases are in range and must log nothing.
    const Case cases[] = {
        {5, 0, 3, 3, true}, {2, 0, 2, 2, true}, {2, 9, 2, 3, true}, {1, 3, 1, 3, false}, {3, 3, 3, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.planks << " of " << c.initial);
        // Emptied for each case, otherwise the message of an earlier case would satisfy the check
        // of a later one.
        log->Clear();
        CellConfiguration config;
        config.Position = std::array<int, 2>{0, 0};
        config.WoodPlanks = c.planks;
        const auto cell = At(0);
        // The same cell is initialised again for each case, so the values must replace those of
        // the previous case.
        cell->Initialize(config, c.initial, 0);
        EXPECT_EQ(cell->WoodPlanks(), c.expectedPlanks);
        EXPECT_EQ(cell->InitWoodPlanks(), c.expectedInitial);
        EXPECT_EQ(log->Contains("Level fixture, cell 0, 0"), c.logged);
        const auto& views = cell->LockCellCommand()->m_woodViews;
        // The initial count picks the view and the remaining planks pick its state. For 1 of 3
        // that is the third view in state 3 - 1 = 2.
        EXPECT_EQ(views[static_cast<std::size_t>(c.expectedInitial - 1)]->m_animator->GetInteger("InitialState"),
                  3 - c.expectedPlanks);
    }
}

// The highlight tree swaps the cell model's material through the runner; a disabled runner
// changes nothing.
TEST_F(CellLocksTest, HighlightRunsTheTreeForEachValue) {
    Build(Level({"pos:0.0", "pos:1.0"}));
    // The highlight look starts in the first frame; before that, setting the highlight would not
    // swap the material.
    runtime.RunFrame();
    const auto cell = At(0);
    const auto own = cell->Renderer()->SharedMaterial();
    const auto highlight = Content(cell, "HighlightMaterial")->GetComponent<Engine::Renderer>()->SharedMaterial();
    // The two materials must differ, or the comparisons below would pass without any swap.
    ASSERT_TRUE(own && highlight && own != highlight);
    cell->SetHighlighted(true);
    EXPECT_EQ(cell->Renderer()->SharedMaterial(), highlight);
    cell->SetHighlighted(false);
    EXPECT_EQ(cell->Renderer()->SharedMaterial(), own);

    const auto other = At(1);
    const auto runner = other->GetGameObject().GetComponentInChildren<CellHighlightRunner>();
    ASSERT_TRUE(runner);
    runner->SetEnabled(false);
    other->SetHighlighted(true);
    EXPECT_EQ(other->Renderer()->SharedMaterial(), own) << "the disabled runner no longer listens";
    runner->SetEnabled(true);
    // The cell still counts as highlighted from the call made while the runner was disabled, and
    // it raises its signal on a change alone. It has to go to false first, or the next true would
    // not reach the runner.
    other->SetHighlighted(false);
    other->SetHighlighted(true);
    EXPECT_EQ(other->Renderer()->SharedMaterial(), highlight);
}

// The colour of the break pieces: the top chip's, else the blocker's; the hammer keeps the
// colour when nothing matches, the rocket turns white.
TEST_F(CellLocksTest, BreakPiecesTakeTheColourOfWhatWasHit) {
    Build(Level({"pos:0.0;w:1", "pos:1.0;stack:aaab", "pos:2.0;s:30", "pos:3.0;ch:True", "pos:4.0;chb:True"}));
    const Engine::Color sentinel{0.1f, 0.2f, 0.3f, 0.4f};
    const auto hammerColour = [&](int x) {
        auto& hammer = *At(x)->PlayHammerEffectCommand();
        // A colour that no setting uses is written first, so a hammer that leaves the colour alone
        // can be told from one that sets it.
        hammer.m_hummerBreaksParticleSystem->main.startColor = sentinel;
        hammer.Execute();
        return hammer.m_hummerBreaksParticleSystem->main.startColor;
    };
    // Returns the colour of the first entry with this id, or clear when there is none.
    const auto colourOf = [](const std::vector<HammerBreakColorData>& list, const std::string& id) {
        for (const auto& entry : list)
            if (entry.Id() == id) return Engine::Color(entry.Color());
        return Engine::Color::clear;
    };
    const auto& list = At(0)->PlayHammerEffectCommand()->m_chipColorSettings;
    EXPECT_EQ(hammerColour(0), colourOf(list, "w"));
    // Stacks are written bottom first, so the top chip of "aaab" is b, and its colour counts
    // although a is more frequent.
    EXPECT_EQ(hammerColour(1), colourOf(list, "b"));
    EXPECT_EQ(hammerColour(1), Engine::Color(colors->Find(u'b')->Color()));
    const auto container = At(1)->PlayHammerEffectCommand()->m_hammerAnimContainer->LocalPosition();
    // The animation is lifted by the height of the stack: four chips of 0.2 each give -0.8. On the
    // bare cell further down it stays at the origin.
    EXPECT_NEAR(container.z, -0.8f, 1e-6f);
    EXPECT_EQ(hammerColour(2), sentinel) << "a score lock has no key";
    EXPECT_EQ(At(2)->PlayHammerEffectCommand()->m_hammerAnimContainer->LocalPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(hammerColour(3), colourOf(list, "ch"));
    EXPECT_EQ(hammerColour(4), colourOf(list, "chb"));
    EXPECT_TRUE(At(4)->PlayHammerEffectCommand()->m_playHummerEffect->IsPlaying());

    auto& rocket = *At(3)->PlayPepperBombEffectCommand();
    Engine::Color nest = Engine::Color::clear;
    for (const auto& entry : rocket.m_cellColorSettings)
        if (entry.Type() == CellLockType::ChickenNest) nest = entry.Color();
    rocket.Execute();
    EXPECT_EQ(rocket.m_breaksParticleSystem->main.startColor, nest);
    // Without settings the rocket finds no match. It must overwrite the nest's colour from the run
    // before with white, where the hammer would have kept it.
    rocket.m_cellColorSettings.clear();
    rocket.Execute();
    EXPECT_EQ(rocket.m_breaksParticleSystem->main.startColor, Engine::Color::white);
    auto& onChips = *At(1)->PlayPepperBombEffectCommand();
    onChips.Execute();
    EXPECT_EQ(onChips.m_breaksParticleSystem->main.startColor, colourOf(list, "b"));
    onChips.m_chipColorSettings.clear();
    // The previous run left b's colour here; the sentinel makes sure that the white checked below
    // was written by this run.
    onChips.m_breaksParticleSystem->main.startColor = sentinel;
    onChips.Execute();
    EXPECT_EQ(onChips.m_breaksParticleSystem->main.startColor, Engine::Color::white);
}

// The parts few cells use are made for a cell when first asked for, each cell getting its
// own copy wired to it; the lock objects of the content get their models only with their lock.
TEST_F(CellLocksTest, RarelyUsedPartsAreMadeForTheirCellOnFirstUse) {
    // Counted before the level is built, so that parts added to the template by mistake would show
    // in the last check.
    const int templateChildren = board.cellTemplate->GetGameObject().ChildCount();
    Build(Level({"pos:0.0", "pos:1.0;s:30", "pos:2.0;w:2"}));
    // Looks at direct children alone, because the parts made on demand hang right under the cell
    // and not under its content.
    const auto child = [](const Engine::Ref<CellView>& cell, const char* name) {
        Engine::Transform& transform = cell->GetTransform();
        for (int i = 0; i < transform.ChildCount(); ++i)
            if (transform.GetChild(i).GetGameObject().Name() == name) return true;
        return false;
    };
    const auto open = At(0), score = At(1), planks = At(2);
    // This must come before the accessors below are called, as each of them would make the part
    // that is checked here to be absent.
    for (const char* part : {"WoodenPlanks", "ChickenNest", "ChickenNestBrown", "HammerBreak", "PepperBombBreak", "Indicator Coin"})
        EXPECT_FALSE(child(open, part)) << part;
    for (const char* lock : {"ScoreLocked", "MovesLocked", "RVLocked"}) {
        EXPECT_EQ(Content(open, lock)->GetTransform().ChildCount(), 0) << lock;
        // The score lock's two models, its value's badge and the value.
        EXPECT_EQ(Content(score, lock)->GetTransform().ChildCount(), std::string(lock) == "ScoreLocked" ? 4 : 0) << lock;
    }
    EXPECT_TRUE(child(planks, "WoodenPlanks"));
    EXPECT_FALSE(child(planks, "ChickenNest"));
    EXPECT_EQ(planks->LockCellCommand()->m_woodViews.size(), 3u);
    // The command that removes planks has to work on the same view objects as the one that shows
    // them, not on a second set.
    EXPECT_EQ(planks->RemoveWoodPlanksCommand()->m_initialWoodViews, planks->LockCellCommand()->m_woodViews);

    // The first request makes the part. Later requests return the same object, while another cell
    // gets its own, pointing back to that cell.
    const auto hammer = open->PlayHammerEffectCommand();
    ASSERT_TRUE(hammer);
    EXPECT_TRUE(child(open, "HammerBreak"));
    EXPECT_EQ(hammer->m_cellView.Get(), open.Get());
    EXPECT_EQ(open->PlayHammerEffectCommand(), hammer) << "made once";
    EXPECT_NE(score->PlayHammerEffectCommand(), hammer);
    EXPECT_EQ(score->PlayHammerEffectCommand()->m_cellView.Get(), score.Get());
    EXPECT_EQ(open->PlayPepperBombEffectCommand()->m_cellView.Get(), open.Get());
    EXPECT_EQ(open->UpdateCoinIndicatorCommand()->m_chipsStackView, open->ChipsStackView());
    const auto nest = open->ChickenNestView();
    ASSERT_TRUE(nest);
    // A nest made late must also be handed to the lock command, which was there before it and
    // shows the nest through this field.
    EXPECT_EQ(open->LockCellCommand()->m_chickenNestView, nest);
    EXPECT_FALSE(nest->m_brown);
    EXPECT_TRUE(open->ChickenNestBrownView()->m_brown);
    EXPECT_EQ(board.cellTemplate->GetGameObject().ChildCount(), templateChildren) << "the template itself never grows";
}

} // namespace
} // namespace Client::Runtime
