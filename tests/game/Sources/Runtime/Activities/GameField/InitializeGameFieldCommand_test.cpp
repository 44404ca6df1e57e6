#include "game/Sources/Runtime/Activities/GameField/InitializeGameFieldCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Activities/GameField/CellsFactory.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/CollectibleChipView.h"
#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/LockCellCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/SolverDocument.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "game/Sources/Runtime/System/UI/FindExtensions.h"
#include "tests/game/Sources/Runtime/Activities/GameField/GameFieldBoardFixture.h"

namespace Client::Runtime {
namespace {

using Testing::GameFieldBoardTest;
using Json = nlohmann::ordered_json;

FieldModel Snapshot(const GameFieldView& view) {
    FieldModel model;
    model.FillFromFieldView(view);
    return model;
}

// Notes each of its lifecycle calls with what its cell shows at that moment: the cell (by
// order of first note), its lock type, whether its content is set, and the scene it is in.
class LifecycleProbe final : public Engine::Behaviour {
public:
    struct Trace {
        std::vector<const CellView*> cells;
        std::vector<std::string> lines;
    };
    std::string m_tag;
    std::shared_ptr<Trace> m_trace;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LifecycleProbe>(*this); }

protected:
    void Inject(Engine::DiContainer&) override { Note("Inject"); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }

private:
    void Note(const char* call) {
        const auto cell = GetComponentInParent<CellView>(true);
        std::string line;
        if (cell) {
            auto& cells = m_trace->cells;
            auto it = std::find(cells.begin(), cells.end(), cell.Get());
            if (it == cells.end()) it = cells.insert(cells.end(), cell.Get());
            line.append("cell ").append(std::to_string(it - cells.begin())).append(" ");
        }
        line.append(m_tag).append(" ").append(call);
        if (cell) {
            line.append(" lock ").append(std::to_string(static_cast<int>(cell->LockType())));
            if (cell->CellContent()) line.append(" content");
        }
        line.append(" in ").append(GetScene().Name());
        m_trace->lines.push_back(std::move(line));
    }
};

std::string Describe(const ReadonlyFieldModel& model) {
    std::string text;
    for (const auto& [c, cell] : model.FieldCells()) text.append(c.ToString()).append(": ").append(cell.ToString()).append("\n");
    return text;
}

struct SnapshotCase {
    const char* name;
    std::vector<std::string> cells;
    Json extra = Json::object();
};

// The board built from a level record snapshots to the board that the solver's document
// reader (solve_cli) builds from the same record: presets bottom first and one lock per cell.
TEST_F(GameFieldBoardTest, BuiltBoardSnapshotsToTheLevelsModel) {
    const SnapshotCase cases[] = {
        {"collectible presets", {"pos:0.0;stack:ab0", "pos:1.0;stack:xvws", "pos:0.1;stack:s", "pos:1.-1"}},
        {"every lock",
         {"pos:0.0;s:50", "pos:1.0;sp:30", "pos:2.0;st:gate", "pos:0.1;m:5", "pos:1.1;rv:True", "pos:2.1;w:2",
          "pos:0.-1;ch:True", "pos:1.-1;chb:True", "pos:2.-1;pb:3", "pos:3.0;s:40;pb:2"}},
        {"several locks in one cell",
         {"pos:0.0;w:1;ch:True", "pos:1.0;m:0;rv:True;w:3", "pos:0.1;s:50;w:2", "pos:1.1;stack:ab;m:3;pb:2"}},
        {"negative odd columns", {"pos:-1.0;stack:a", "pos:-3.-2;stack:bb", "pos:-2.1", "pos:0.0", "pos:1.2;stack:c"}},
        {"rotated board", {"pos:0.0;stack:a", "pos:1.0;stack:b", "pos:-1.1;w:1"}, Json{{"GameBoardRotation", 30.0}}},
    };
    auto table = std::make_shared<CellUnlockScoreTableConfiguration>();
    table->ScoreTable = {{"gate", 120}};
    for (const SnapshotCase& c : cases) {
        GameFieldBoard fresh = NewBoard();
        const auto level = Level(c.cells, c.extra);
        Build(fresh, level, table);
        const FieldModel built = Snapshot(*fresh.fieldView);
        Json levelJson;
        to_json(levelJson, *level);
        const FieldModel read = SolverDocument::Read(Json{{"Level", levelJson}, {"ScoreTable", {{"gate", 120}}}}).Board;
        EXPECT_EQ(built, read) << c.name << "\nbuilt:\n" << Describe(built) << "read:\n" << Describe(read);
    }
}

TEST_F(GameFieldBoardTest, LocksTakeTheFirstRuleWithItsValue) {
    auto table = std::make_shared<CellUnlockScoreTableConfiguration>();
    table->ScoreTable = {{"gate", 120}};
    Build(Level({"pos:0.0;sp:30", "pos:1.0;st:gate", "pos:2.0;s:50;w:2", "pos:3.0;s:40;pb:2", "pos:4.0;pb:3",
                 "pos:5.0;m:0;rv:True;w:1"}),
          table);
    struct Expected {
        FieldCoordinates cell;
        CellLockType lock;
        int score, planks, bombs, total;
    };
    const Expected expected[] = {
        {{0, 0}, CellLockType::ScorePercent, 60, 0, 0, 0}, // 30 % of 200
        {{1, 0}, CellLockType::ScoreTable, 120, 0, 0, 0},
        {{2, 0}, CellLockType::Score, 50, 0, 0, 0},        // the planks are not shown
        {{3, 0}, CellLockType::Score, 40, 0, 0, 2},        // the bombs' total, none on the cell
        {{4, 0}, CellLockType::PepperBombs, 0, 0, 3, 3},
        {{5, 0}, CellLockType::RV, 0, 0, 0, 0},
    };
    for (const Expected& e : expected) {
        const auto cell = board.fieldView->GetCell(e.cell);
        ASSERT_TRUE(cell) << e.cell.ToString();
        EXPECT_EQ(cell->LockType(), e.lock) << e.cell.ToString();
        EXPECT_EQ(cell->ScoreToUnlockCell(), e.score) << e.cell.ToString();
        EXPECT_EQ(cell->WoodPlanks(), e.planks) << e.cell.ToString();
        EXPECT_EQ(cell->PepperBombsView()->Current()->Value(), e.bombs) << e.cell.ToString();
        EXPECT_EQ(cell->PepperBombsView()->Total(), e.total) << e.cell.ToString();
        EXPECT_EQ(cell->LockCellCommand()->ShownLock(), e.lock) << e.cell.ToString();
    }
    EXPECT_EQ(board.fieldView->GetCell({0, 0})->LockCellCommand()->ShownValue(), 60);
    EXPECT_EQ(board.fieldView->GetCell({0, 0})->GetGameObject().Name(), "Cell:(0, 0)");
}

// What the cells' behaviours see of the build, with and without an injecting container, on
// a board whose scene is not the active one: per cell, the cell object's behaviours (its own,
// then its children's) awake and enable before its content exists and while it has no lock;
// then the content's; then the parts its lock shows; Start follows in the next frame in the
// same order. Every call happens in the board's scene.
TEST_F(GameFieldBoardTest, CellsAwakeEnableAndStartInBuildOrderInTheBoardsScene) {
    for (const bool injected : {false, true}) {
        SCOPED_TRACE(injected ? "injected" : "wired");
        Engine::Scene boardScene = runtime.Scenes().CreateScene("Board");
        ASSERT_NE(runtime.Scenes().GetActiveScene(), boardScene);
        GameFieldBoard fresh = [&] {
            runtime.Scenes().SetActiveScene(boardScene);
            GameFieldBoard built = NewBoard();
            runtime.Scenes().SetActiveScene(scene);
            return built;
        }();
        const auto trace = std::make_shared<LifecycleProbe::Trace>();
        const auto probe = [&](Engine::GameObject& object, const char* tag) {
            auto& added = object.AddComponent<LifecycleProbe>();
            added.m_tag = tag;
            added.m_trace = trace;
        };
        Engine::GameObject& cellObject = fresh.cellTemplate->GetGameObject();
        probe(cellObject, "cell");
        probe(*FindExtensions::FindSceneObjectInTransformByName(cellObject.GetTransform(), "Collider"), "collider");
        probe(*fresh.cellContentTemplate, "content");
        probe(*FindExtensions::FindSceneObjectInTransformByName(fresh.cellContentTemplate->GetTransform(), "ScoreLocked"),
              "score lock");
        probe(*fresh.cellTemplate->m_partTemplates->woodenPlanks, "planks");
        const auto level = Level({"pos:0.0;s:50", "pos:1.0;stack:ab;s:40", "pos:2.0;w:2"});
        fresh.Wire(level);
        Engine::DiContainer container;
        if (injected)
            fresh.initializeGameField->m_cellsFactory =
                std::make_shared<CellsFactory>(fresh.cellTemplate, fresh.cellContentTemplate, &container);
        fresh.initializeGameField->Execute(fresh.fieldView, *level);
        driver.Step();

        // Per cell: its lock and the probed part that shows it.
        const struct {
            int lock;
            const char* part;
        } cells[] = {{1, "score lock"}, {1, "score lock"}, {6, "planks"}};
        std::vector<std::string> expected, starts;
        for (int i = 0; i < 3; ++i) {
            const std::string cell = "cell " + std::to_string(i) + " ";
            const std::string shown = " lock " + std::to_string(cells[i].lock) + " content in Board";
            const auto note = [&](const std::string& tag, const char* call, const std::string& seen) {
                expected.push_back(cell + tag + " " + call + seen);
            };
            const std::string bare = " lock 0 in Board";
            if (injected) {
                note("cell", "Inject", bare);
                note("collider", "Inject", bare);
            }
            for (const char* tag : {"cell", "collider"}) {
                note(tag, "Awake", bare);
                note(tag, "OnEnable", bare);
            }
            if (injected) {
                note("content", "Inject", bare);
                note("score lock", "Inject", bare); // inside the content, still hidden
            }
            note("content", "Awake", bare);
            note("content", "OnEnable", bare);
            note(cells[i].part, "Awake", shown);
            note(cells[i].part, "OnEnable", shown);
            for (const char* tag : {"cell", "collider", "content", cells[i].part}) starts.push_back(cell + tag + " Start" + shown);
        }
        expected.insert(expected.end(), starts.begin(), starts.end());
        EXPECT_EQ(trace->lines, expected);
        for (const auto& [coordinates, cell] : fresh.fieldView->FieldCells())
            EXPECT_EQ(cell->GetScene(), boardScene) << coordinates.ToString();
        Engine::DestroyImmediate(fresh.root);
    }
}

// A score-table name the table lacks is logged and the cell's next rule decides.
TEST_F(GameFieldBoardTest, UnknownScoreTableNameLetsTheNextRuleDecide) {
    Build(Level({"pos:0.0;st:nope;m:4", "pos:1.0;st:nope"}), std::make_shared<CellUnlockScoreTableConfiguration>());
    EXPECT_EQ(board.fieldView->GetCell({0, 0})->LockType(), CellLockType::Moves);
    EXPECT_EQ(board.fieldView->GetCell({0, 0})->MovesToUnlockCell(), 4);
    EXPECT_EQ(board.fieldView->GetCell({1, 0})->LockType(), CellLockType::None);
    EXPECT_TRUE(log->Contains("\"nope\""));
}

// A restored level takes the saved initial planks under "X.Y" keys; a cell missing from them
// takes the level's planks.
TEST_F(GameFieldBoardTest, RestoredLevelUsesTheSavedInitialPlanks) {
    struct SavedLevel final : ILoadGameSaveCommand {
        std::shared_ptr<const SavedLevelConfiguration> saved;
        std::shared_ptr<const SavedLevelConfiguration> Execute(LevelConfiguration) override { return saved; }
    };
    auto load = std::make_shared<SavedLevel>();
    auto saved = std::make_shared<SavedLevelConfiguration>();
    saved->InitWoodenPlanks = {{"2.-1", 3}, {"0.0", 2}};
    load->saved = saved;
    const auto level = Level({"pos:0.0;w:1", "pos:2.-1;w:1", "pos:1.0;w:2"});
    board.Wire(level);
    board.initializeGameField->m_loadGameSaveCommand = load;
    board.initializeGameField->Execute(board.fieldView, *level);
    EXPECT_EQ(board.fieldView->GetCell({0, 0})->InitWoodPlanks(), 2);
    EXPECT_EQ(board.fieldView->GetCell({2, -1})->InitWoodPlanks(), 3);
    EXPECT_EQ(board.fieldView->GetCell({1, 0})->InitWoodPlanks(), 2); // not saved: the level's
    EXPECT_EQ(board.fieldView->GetCell({2, -1})->WoodPlanks(), 1);
}

// Presets stack bottom first along -z; a buried coin or gem wears the material of the chip
// directly above it, and one on top keeps its own.
TEST_F(GameFieldBoardTest, PresetsStackAndCollectiblesCopyTheChipAbove) {
    Build(Level({"pos:0.0;stack:a0bx"}));
    const auto& stack = *board.fieldView->GetCell({0, 0})->ChipsStackView();
    std::vector<Engine::Ref<ChipView>> chips;
    for (const auto& chip : stack.Chips()) chips.push_back(chip); // top first: x b 0 a
    ASSERT_EQ(chips.size(), 4u);
    EXPECT_EQ(ChipText::ToUtf8(chips[0]->ChipColor()), "x");
    for (std::size_t i = 1; i < chips.size(); ++i)
        EXPECT_NEAR(chips[i - 1]->GetTransform().Position().z, chips[i]->GetTransform().Position().z - 0.2f, 1e-5f);
    const auto coin = chips[2]->GetComponent<CollectibleChipView>();
    EXPECT_EQ(coin->FakeModelRenderer()->SharedMaterial(), chips[1]->ChipMaterial()) << "the coin wears the b above it";
    const auto gem = chips[0]->GetComponent<CollectibleChipView>();
    EXPECT_EQ(gem->FakeModelRenderer()->SharedMaterial()->GetColor(), gem->ChipRenderer()->SharedMaterial()->GetColor())
        << "the gem on top keeps its own look";
}

// A preset symbol without a chip colour is logged once with level, cell and symbol; the
// board is built without that chip.
TEST_F(GameFieldBoardTest, UnknownPresetSymbolIsLeftOut) {
    Build(Level({"pos:0.0;stack:aqb", "pos:1.0;stack:c"}));
    const FieldModel built = Snapshot(*board.fieldView);
    EXPECT_EQ(ChipText::ToUtf8(built.FieldCells().At({0, 0}).Chips), "ab");
    EXPECT_EQ(ChipText::ToUtf8(built.FieldCells().At({1, 0}).Chips), "c");
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log->Contains("Level fixture: the chip 'q' of the cell 0, 0"));
}

TEST_F(GameFieldBoardTest, GetCellOfAnUnknownCellLogsAndGivesNone) {
    Build(Level({"pos:0.0"}));
    EXPECT_TRUE(board.fieldView->HasCell({0, 0}));
    EXPECT_FALSE(board.fieldView->HasCell({4, 4}));
    EXPECT_FALSE(board.fieldView->GetCell({4, 4}));
    EXPECT_TRUE(log->Contains("field doesn't contain cell view coordinates 4, 4"));
}

TEST(InitializeGameFieldCommandGeometry, HexagonPositions) {
    const float h = 2.0f * 0.86602545f;
    struct Case {
        std::array<int, 2> position;
        float offset;
        Engine::Vector3 expected;
    };
    const Case cases[] = {
        {{0, 0}, 0, {0, 0, 0}},
        {{1, 0}, 0, {1.5f, 0.5f * h, 0}},
        {{-1, 0}, 0, {-1.5f, 0.5f * h, 0}}, // -1 is odd too: half a cell higher, like 1
        {{-1, -2}, 0, {-1.5f, -1.5f * h, 0}},
        {{2, 3}, 0, {3, 3 * h, 0}},
        {{-3, 1}, -0.5f, {-4.5f, -0.5f + 1.5f * h, 0}},
    };
    for (const Case& c : cases) {
        const Engine::Vector3 p = InitializeGameFieldCommand::CalculateHexagonPosition(c.position, c.offset);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.position[0] << "," << c.position[1];
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.position[0] << "," << c.position[1];
        EXPECT_EQ(p.z, 0.0f);
    }
}

TEST(InitializeGameFieldCommandGeometry, Extents) {
    const auto cell = [](int x, int y) {
        CellConfiguration c;
        c.Position = std::array<int, 2>{x, y};
        return c;
    };
    const std::vector<CellConfiguration> cells = {cell(0, 0), cell(-3, 1), cell(1, 2), cell(2, -4), cell(-1, 1)};
    std::vector<const CellConfiguration*> all;
    for (const auto& c : cells) all.push_back(&c);
    EXPECT_EQ(InitializeGameFieldCommand::GetCellsCountInWidth(all), 3);
    EXPECT_EQ(InitializeGameFieldCommand::GetCellsCountInHeight(all), 4); // |-4|; (1, 2) gives 3
    const std::vector<const CellConfiguration*> odd = {&cells[2], &cells[4]};
    EXPECT_EQ(InitializeGameFieldCommand::GetCellsCountInHeight(odd), 3); // odd column, Y >= 1: |Y| + 1
    EXPECT_EQ(InitializeGameFieldCommand::GetCellsCountInWidth({}), 0);   // no cells on that side
    EXPECT_EQ(InitializeGameFieldCommand::GetCellsCountInHeight({}), 0);
}

// Where the panel ends: the y offset of the size class, the half-cell shifts of the vertical
// centring and the horizontal centring on the cells' world x.
TEST_F(GameFieldBoardTest, Centring) {
    struct Case {
        const char* name;
        std::vector<std::string> cells;
        float panelX, panelY;
        bool straddles; // ends with |min x| = |max x|
    };
    const Case cases[] = {
        // One cell: nothing to shift; the cell ends at the panel's origin.
        {"one cell", {"pos:0.0"}, 0, 0, true},
        // Symmetric column: top and bottom equally far from the centre.
        {"symmetric column", {"pos:0.-1", "pos:0.0", "pos:0.1"}, 0, 0, true},
        // Top one row further than the bottom: the cells sit half a side lower, and the top
        // reaching further than the bottom moves the panel down by another half.
        {"taller top", {"pos:0.0", "pos:0.1"}, 0, -0.5f, true},
        // The bottom reaching further: up by half a side.
        {"longer bottom", {"pos:0.0", "pos:0.-1"}, 0, 0.5f, true},
        // Odd columns stand half a cell higher, so the top reaches further; the left side is
        // wider (b = +0.5) and the horizontal centring evens |min x| and |max x|.
        {"left heavy", {"pos:-2.0", "pos:-1.0", "pos:0.0", "pos:1.0"}, 0.75f, -0.5f, true},
        // Wholly right of X = 0: the left extent covers no cell and counts 0 (b = -0.5); the
        // centring moves by half the difference of |min x| and |max x| once.
        {"right of zero", {"pos:1.0", "pos:2.0", "pos:3.0"}, -2.0f, -0.5f, false},
    };
    for (const Case& c : cases) {
        GameFieldBoard fresh = NewBoard();
        Build(fresh, Level(c.cells));
        const Engine::Vector3 panel = fresh.cellsPanel->Position();
        EXPECT_NEAR(panel.x, c.panelX, 1e-4f) << c.name;
        EXPECT_NEAR(panel.y, c.panelY, 1e-4f) << c.name;
        float minX = 1e9f, maxX = -1e9f;
        for (const auto& [coordinates, view] : fresh.fieldView->FieldCells()) {
            minX = std::min(minX, view->GetTransform().Position().x);
            maxX = std::max(maxX, view->GetTransform().Position().x);
        }
        if (c.straddles) {
            EXPECT_NEAR(std::fabs(minX), std::fabs(maxX), 1e-4f) << c.name << ": centred on x = 0";
        }
    }
}

TEST_F(GameFieldBoardTest, YOffsetOfTheSizeClassAndTheHandHeight) {
    board.initializeGameField->m_yOffsetParameters = {{4, 9.0f}, {5, 0.25f}, {5, 7.0f}};
    board.setBanksPosition->m_yPositionParameters = {{5, -6.5f}};
    Build(Level({"pos:-2.0", "pos:0.-1", "pos:0.0", "pos:0.1", "pos:2.0"})); // width 5
    EXPECT_NEAR(board.cellsPanel->Position().y, 0.25f, 1e-5f) << "the first entry of size 5";
    board.banks->SetLocalPosition({0.5f, 0, 3});
    board.setBanksPosition->Execute();
    EXPECT_NEAR(board.banks->Position().y, -6.5f, 1e-6f);
    EXPECT_NEAR(board.banks->Position().x, 0.5f, 1e-6f);
    EXPECT_NEAR(board.banks->Position().z, 3.0f, 1e-6f);
    board.setBanksPosition->m_yPositionParameters = {{7, -6.5f}};
    board.setBanksPosition->Execute();
    EXPECT_NEAR(board.banks->Position().y, 1.6f, 1e-6f) << "no entry for the size";
}

} // namespace
} // namespace Client::Runtime
