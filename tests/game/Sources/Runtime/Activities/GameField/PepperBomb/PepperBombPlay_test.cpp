#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/PepperBomb/DisplayPepperBombsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombsRemoveCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/PepperBombsLaunchCommand.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationProviders.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Turn/TurnFixture.h"

namespace Client::Runtime::Testing {
namespace {

using C = FieldCoordinates;

// The play's own selection (or a script: launcher, target, one per missile while any is
// left), recording what it chose.
struct RecordingSelection final : SelectPepperBombTargetCommand {
    std::shared_ptr<SelectPepperBombTargetCommand> inner;
    std::vector<std::pair<C, C>> script;
    bool scripted = false;
    std::vector<GetPepperBombTargetOutput> chosen;

    std::vector<GetPepperBombTargetOutput> Execute(const std::vector<GetPepperBombTargetInput>& inputs) override {
        std::vector<GetPepperBombTargetOutput> outputs;
        if (!scripted) {
            outputs = inner->Execute(inputs);
        } else {
            for (const GetPepperBombTargetInput& input : inputs)
                for (int k = 0; k < input.MissileCount; ++k)
                    for (auto it = script.begin(); it != script.end(); ++it)
                        if (it->first == input.LauncherCoordinate) {
                            outputs.push_back({it->first, it->second});
                            script.erase(it);
                            break;
                        }
        }
        chosen.insert(chosen.end(), outputs.begin(), outputs.end());
        return outputs;
    }
};

// A drop of "a" on (1,0) next to "aa" on (0,0) removes a block of three; (0,1) borders both
// cells, so a pepper-bomb cell there fires one rocket whichever cell the block leaves from.
struct PepperPlayTest : TurnTest {
    std::shared_ptr<RecordingSelection> selection = std::make_shared<RecordingSelection>();

    static std::vector<std::string> Board(const std::string& launcher, std::vector<std::string> more) {
        std::vector<std::string> cells = {"pos:0.0;stack:aa", "pos:1.0", "pos:0.1;" + launcher, "pos:4.4", "pos:5.4"};
        cells.insert(cells.end(), more.begin(), more.end());
        return cells;
    }

    // Starts the level with the built-in rocket targets and the recording selection on the
    // playback and the cell hit alike.
    void StartPepper(const std::vector<std::string>& cells) {
        Start(Level(cells, {{"TargetWoodPlanks", 9}, {"TargetEggs", 9}}), MakeHand({"a", "c", "c"}));
        const auto targets = std::make_shared<GameplayMechanicsConfiguration>(
            nlohmann::ordered_json::parse(R"({"PepperTargets": {
                "30": [{"Targets": ["TileSystem:WoodPlanks", "RangeMax:3"]}],
                "10": [{"Targets": ["TileSystem:WoodPlanks"]}, {"Targets": ["TileSystem:ChickenNest"]}],
                "0": [{"Targets": ["Stack", "StackChipsMax"]}]}})")
                .get<GameplayMechanicsConfiguration>());
        selection = std::make_shared<RecordingSelection>();
        selection->inner = play->Playback->m_selectPepperBombTargetCommand;
        selection->inner->m_getTargetCellsFactory = std::make_shared<GetTargetCellsFactory>();
        selection->inner->m_getTargetCellsFactory->m_gameplayMechanicsConfigurationProvider =
            std::make_shared<FixedConfigurationProvider<GameplayMechanicsConfiguration>>(targets);
        play->Playback->m_selectPepperBombTargetCommand = selection;
        play->PepperBombs.HitTree->m_selectPepperBombTargetCommand = selection;
    }
    void Script(std::vector<std::pair<C, C>> script) {
        selection->scripted = true;
        selection->script = std::move(script);
    }

    Engine::Ref<CellView> Cell(C at) const { return board.fieldView->GetCell(at); }
    int Bombs(C at) const { return Cell(at)->PepperBombsView()->Current()->Value(); }
    std::vector<Engine::Ref<PepperRocketView>> Rockets(C at) const {
        const auto& launcher = Cell(at)->PepperBombsView()->PepperBombsLaunchCommand();
        return launcher ? launcher->m_rockets : std::vector<Engine::Ref<PepperRocketView>>{};
    }
    std::string ChipsOf(C at) const {
        std::string text;
        for (const auto& chip : Cell(at)->ChipsStackView()->Chips()) text.insert(text.begin(), static_cast<char>(chip->ChipColor()));
        return text;
    }
    std::size_t Listed() const { return play->States.PepperBombsTargets->Value().Count(); }

    // Drops the "a" and frames until the first rocket is in flight (false when none flew).
    bool DropUntilARocketFlies() {
        if (!drag->Drop(0, {1, 0})) return false;
        for (int i = 0; i < 600; ++i) {
            Frame();
            if (Listed() > 0) return true;
        }
        return false;
    }
};

// With the built-in kind of targets a rocket goes to the planks in range: it flies from the
// cell to the chosen cell, the turn waits for it, its hit takes one plank off and counts it,
// the cell keeps its other bomb, and once it has hit, the board is solved again and the turn ends.
TEST_F(PepperPlayTest, ARocketOfATurnHitsTheCellTheSelectionChoseAndTheTurnEnds) {
    StartPepper(Board("pb:2", {"pos:3.1;w:2", "pos:-3.4;ch:True", "pos:2.3;stack:bbcc"}));
    ASSERT_EQ(Rockets({0, 1}).size(), 2u);
    ASSERT_TRUE(DropUntilARocketFlies());

    ASSERT_EQ(selection->chosen.size(), 1u);
    EXPECT_EQ(selection->chosen[0].From, (C{0, 1}));
    EXPECT_EQ(selection->chosen[0].To, (C{3, 1})) << "the planks in range come first; the stack is never a target";
    const Engine::Ref<PepperRocketView> rocket = Rockets({0, 1})[1];
    EXPECT_TRUE(rocket->m_launching->IsPlaying());
    EXPECT_EQ(Bombs({0, 1}), 1);
    EXPECT_EQ(Cell({3, 1})->WoodPlanks(), 2) << "not hit before it lands";
    EXPECT_FALSE(play->Idle());
    const int solves = play->TurnTree->Stats().Solves;

    Settle();
    EXPECT_EQ(rocket->m_moveEffect->m_toTarget, Engine::Ref<Engine::Transform>(Cell({3, 1})->GetTransform()));
    EXPECT_EQ(rocket->GetTransform().Position(), Cell({3, 1})->GetTransform().Position()) << "it flew there";
    EXPECT_EQ(Listed(), 0u);
    EXPECT_EQ(Cell({3, 1})->WoodPlanks(), 1);
    EXPECT_EQ(Cell({3, 1})->LockType(), CellLockType::WoodPlanks);
    EXPECT_EQ(play->States.Wood->Value(), 1);
    EXPECT_EQ(play->States.Eggs->Value(), 0);
    EXPECT_EQ(ChipsOf({2, 3}), "bbcc");
    EXPECT_EQ(Bombs({0, 1}), 1);
    EXPECT_EQ(Cell({0, 1})->LockType(), CellLockType::PepperBombs);
    EXPECT_FALSE(rocket->GetGameObject().ActiveSelf()) << "the rocket hides once it has landed";
    EXPECT_TRUE(Rockets({0, 1})[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(play->TurnTree->Stats().Solves, solves + 1) << "the landing solves the board again";
    EXPECT_EQ(play->Moves->Value(), 1);
    EXPECT_EQ(play->Drops->Value().Count(), 0);
    EXPECT_FALSE(play->Lost->Value());
    FieldModel views;
    views.FillFromFieldView(*board.fieldView);
    EXPECT_EQ(views.FieldCells().Find({3, 1})->WoodPlanks, 1) << "the snapshot the next turn solves sees the hit";
    EXPECT_EQ(views.FieldCells().Find({0, 1})->PepperBombs, 1);
}

// What the hit does to the chosen cell, by its kind; the launcher's last bomb opens it.
TEST_F(PepperPlayTest, ARocketHitsTheChosenCellByItsKind) {
    struct Case {
        const char* name;
        const char* target; // the cell at (3,1)
        std::vector<std::pair<C, C>> script;
        std::function<void(PepperPlayTest&)> check;
    };
    const Case cases[] = {
        {"ordinary chips down to a coin", "stack:0bcc", {{{0, 1}, {3, 1}}},
         [](PepperPlayTest& t) { EXPECT_EQ(t.ChipsOf({3, 1}), "0"); }},
        {"a score lock", "s:5000", {{{0, 1}, {3, 1}}},
         [](PepperPlayTest& t) {
             EXPECT_EQ(t.Cell({3, 1})->LockType(), CellLockType::None);
             EXPECT_EQ(t.sounds->Count(PlayOneShotEffectIds::SoundEffect::LockedTilesActivation), 1);
         }},
        {"a nest", "ch:True", {{{0, 1}, {3, 1}}},
         [](PepperPlayTest& t) {
             EXPECT_EQ(t.play->States.Eggs->Value(), 1);
             EXPECT_EQ(t.Cell({3, 1})->LockType(), CellLockType::ChickenNest);
         }},
        {"another pepper cell, whose rocket flies on", "pb:1", {{{0, 1}, {3, 1}}, {{3, 1}, {2, 3}}},
         [](PepperPlayTest& t) {
             EXPECT_EQ(t.Bombs({3, 1}), 0);
             EXPECT_EQ(t.Cell({3, 1})->LockType(), CellLockType::None);
             EXPECT_EQ(t.ChipsOf({2, 3}), "") << "the second rocket's hit";
             EXPECT_EQ(t.selection->chosen.size(), 2u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (play) NewBoard();
        StartPepper(Board("pb:1", {std::string("pos:3.1;") + c.target, "pos:2.3;stack:bb"}));
        Script(c.script);
        ASSERT_TRUE(DropUntilARocketFlies());
        Settle();
        EXPECT_EQ(Listed(), 0u);
        EXPECT_EQ(Bombs({0, 1}), 0);
        EXPECT_EQ(Cell({0, 1})->LockType(), CellLockType::None) << "the last bomb has left";
        const auto& display = Cell({0, 1})->PepperBombsView()->DisplayPepperBombsCommand();
        ASSERT_TRUE(display);
        EXPECT_FALSE(display->m_pepperBombsBase->ActiveSelf()) << "the empty effect";
        EXPECT_EQ(play->Moves->Value(), 1);
        c.check(*this);
    }
}

// A rocket without a target is not launched: the bomb and its rocket stay on the cell, nothing
// is listed and the turn ends without solving again.
TEST_F(PepperPlayTest, ARocketWithoutATargetStaysOnTheCell) {
    StartPepper(Board("pb:1", {"pos:2.3;stack:bb"}));
    const int solves = play->TurnTree->Stats().Solves;
    ASSERT_TRUE(drag->Drop(0, {1, 0}));
    Settle();
    EXPECT_TRUE(selection->chosen.empty()) << "no planks or nests: every cell is out";
    EXPECT_EQ(ChipsOf({0, 0}) + ChipsOf({1, 0}), "") << "the block was removed";
    EXPECT_EQ(Bombs({0, 1}), 1);
    EXPECT_EQ(Cell({0, 1})->LockType(), CellLockType::PepperBombs);
    EXPECT_TRUE(Rockets({0, 1})[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(Listed(), 0u);
    EXPECT_EQ(play->TurnTree->Stats().Solves, solves + 1);
}

// Every pepper-bomb cell of the board gets a rocket per bomb, shown on its slots with the base.
TEST_F(PepperPlayTest, ACellShowsARocketPerBomb) {
    StartPepper(Board("pb:3", {"pos:3.1;pb:1", "pos:2.3"}));
    for (const auto& [at, bombs] : std::vector<std::pair<C, int>>{{{0, 1}, 3}, {{3, 1}, 1}}) {
        SCOPED_TRACE(at.ToString());
        const auto rockets = Rockets(at);
        ASSERT_EQ(static_cast<int>(rockets.size()), bombs);
        const auto& display = Cell(at)->PepperBombsView()->DisplayPepperBombsCommand();
        ASSERT_TRUE(display);
        EXPECT_TRUE(display->m_pepperBombsBase->ActiveSelf());
        for (const auto& rocket : rockets) EXPECT_TRUE(rocket->GetGameObject().ActiveSelf());
        EXPECT_EQ(Cell(at)->PepperBombsView()->PepperBombsRemoveCommand()->m_rockets, rockets);
    }
    EXPECT_FALSE(Cell({2, 3})->PepperBombsView()->PepperBombsLaunchCommand()) << "a cell without bombs has no rockets";
}

} // namespace
} // namespace Client::Runtime::Testing
