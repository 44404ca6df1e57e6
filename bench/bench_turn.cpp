// One move on a 61-cell board: the synchronous part of a turn apart from the solve (the
// snapshot, the stored result and board, the hand generation of a refill; target p99 1.5 ms,
// the solve's own time reported beside it), a drag frame's ray cast and highlight (target
// 20 us, no allocation), the win and loss checks that end a turn with every target open and
// one free cell (target 10 us together, no allocation), the autoplay tool on a 37-cell
// level: the random player (target 100 moves a second) and the greedy player's time per move
// outside its candidate solves and the turns' solves (target 12 ms). Also the second-chance
// pickers on a 100-cell board: the revive's with three hand slots (target 200 us) and the
// play-on's (target 20 us). The boosters: a frame of the armed hammer's input without a release
// (target 2 us, no allocation) and the hint's choice over the three boosters (target 5 us).
// And a frame of the armed hand booster's drag on a 100-cell board:
// the held step's ray cast with its drag-over event and the swap-preview tree reused for the
// unchanged argument, and the end-of-frame follow (target 0.1 ms, no allocation).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support/BenchRuntime.h"
#include "bench/support/BoardLevels.h"
#include "engine/App/FrameDriver.h"
#include "bench/support/CountingAllocator.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/HammerPowerupInputHandler.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/PowerupHintsBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/DangerEffectBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/SecondChance/GetPlayOnCellCoordinatesCommand.h"
#include "game/Sources/Runtime/Activities/GameField/SecondChance/GetReviveCellCoordinatesCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/GameFieldPlay.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/LevelPlaySetup.h"
#include "tools/autoplay/lib/Autoplay.h"

using namespace Client::Runtime;

namespace {

struct Turn {
    BenchSupport::BenchRuntime bench;
    std::shared_ptr<LevelConfiguration> level = std::make_shared<LevelConfiguration>(BenchSupport::SparseHexLevelJson(4).get<LevelConfiguration>());
    GameFieldBoard board = GameFieldBoard::Build(std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn()));
    std::unique_ptr<GameFieldPlay> play;

    Turn() {
        const auto records = LevelPlaySetup::HandRecords::Load();
        play = GameFieldPlay::Build(board, {level, std::make_shared<GameConfiguration>(), LevelPlaySetup::HandContext(level, records)});
        board.pool->Prefill();
        board.initializeGameField->Execute(board.fieldView, *level);
    }
};

void BM_TurnSynchronousPart(benchmark::State& state) {
    Turn t;
    FieldModel snapshot;
    double solveSeconds = 0;
    for (auto _ : state) {
        snapshot.FillFromFieldView(*t.board.fieldView); // node 5
        state.PauseTiming();
        const auto started = std::chrono::steady_clock::now();
        auto result = t.play->Solver->Execute(snapshot); // node 6, timed apart
        solveSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        t.play->ChangedCells->Clear();
        state.ResumeTiming();
        t.play->Result->SetValue(result); // node 7
        auto board = std::make_shared<FieldModel>();
        if (result && !result->Changes.empty()) board->CopyFromAnotherFieldModel(result->FinalFieldModel());
        else board->CopyFromAnotherFieldModel(snapshot);
        t.play->FieldModel->SetValue(board);               // node 8
        benchmark::DoNotOptimize(t.play->Hand.Generator->Execute()); // node 9's hand
        t.play->FieldModel->SetValue(nullptr);
        t.play->Result->SetValue(nullptr);
    }
    state.counters["solve_us"] = benchmark::Counter(solveSeconds * 1e6 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TurnSynchronousPart)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("p99", [](const std::vector<double>& v) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s[static_cast<std::size_t>(0.99 * static_cast<double>(s.size() - 1))];
});

void BM_DragFrame(benchmark::State& state) {
    Turn t;
    t.play->Appeared->SetValue(true);
    const Engine::Ref<ChipsBankView>& slot = t.play->Slots[0];
    Engine::Ref<StackDragHandler> drag = slot->GetComponent<StackDragHandler>();
    // Over a free cell: the cell (1, 0) holds no stack in this board.
    for (const auto& [cell, view] : t.board.fieldView->FieldCells())
        if (view->ChipsStackView()->ChipsCount() == 0) {
            const Engine::Vector3 p = view->GetTransform().Position();
            slot->GetTransform().SetPosition({p.x, p.y, p.z - 2.0f});
            break;
        }
    BenchSupport::MeasureAllocations(state, "allocs_per_frame", [&] { drag->UpdateHighlight(); });
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

// A 10 x 10 board; every third cell holds a stack.
nlohmann::ordered_json SquareLevelJson() {
    std::vector<std::string> cells;
    const char* stacks[] = {"aab", "bcc", "ca"};
    for (int n = 0; n < 100; ++n) {
        std::string cell = "pos:" + std::to_string(n % 10) + "." + std::to_string(n / 10);
        if (n % 3 == 0) cell.append(";stack:").append(stacks[(n / 3) % 3]);
        cells.push_back(cell);
    }
    return {{"Id", "bench"}, {"Field", {{"CellsString", cells}}}, {"TargetScore", 100000}, {"MaxBlockSize", 5},
            {"Colors", {"a", "b", "c"}}};
}

void BM_HandPowerupDragFrame(benchmark::State& state) {
    BenchSupport::BenchRuntime bench;
    const auto level = std::make_shared<LevelConfiguration>(SquareLevelJson().get<LevelConfiguration>());
    GameFieldBoard board = GameFieldBoard::Build(std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn()));
    const auto records = LevelPlaySetup::HandRecords::Load();
    auto play = GameFieldPlay::Build(board, {level, std::make_shared<GameConfiguration>(), LevelPlaySetup::HandContext(level, records)});
    board.pool->Prefill();
    board.initializeGameField->Execute(board.fieldView, *level);
    Engine::FrameDriver(bench.runtime, *bench.clock).Step(1); // starts the components
    play->InputModeState->SetValue(InputMode::HandPowerup);
    HandPowerupInputHandler& hand = *play->HandPowerup.Input;
    const Engine::Ref<CellView> start = board.fieldView->GetCell({0, 0});
    const Engine::Ref<CellView> hovered = board.fieldView->GetCell({3, 0});
    const Engine::Vector3 at = board.boardCamera->WorldToScreenPoint(start->GetTransform().Position());
    hand.OnPointerDown(at);
    if (!hand.IsDragging()) return state.SkipWithError("nothing lifted");
    const Engine::Vector3 over = hovered->GetTransform().Position();
    hand.DraggedStack()->GetTransform().SetPosition({over.x, over.y, over.z - 5.0f});
    BenchSupport::MeasureAllocations(state, "allocs_per_frame", [&] {
        hand.OnPointerHeld();
        hand.FollowPointer();
        hand.DraggedStack()->GetTransform().SetPosition({over.x, over.y, over.z - 5.0f});
    });
    if (play->HandPowerup.ShowSwapTree->Builds() != 1) state.SkipWithError("the preview tree was built again");
}
BENCHMARK(BM_HandPowerupDragFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelChecksAfterATurn(benchmark::State& state) {
    Turn t;
    bool left = false; // one free cell; every other empty cell locked
    for (const auto& [cell, view] : t.board.fieldView->FieldCells()) {
        if (view->ChipsStackView()->ChipsCount() > 0) continue;
        if (left) view->SetLockType(CellLockType::Moves);
        left = true;
    }
    auto configuration = std::make_shared<GameConfiguration>();
    auto& danger = t.play->LossCheck->GetGameObject().AddComponent<DangerEffectBehaviorTree>();
    danger.m_gameFieldView = t.board.fieldView;
    danger.m_alarmCountState = std::make_shared<Analytics::AlarmCountState>();
    danger.m_playerProfile = std::make_shared<PlayerProfile>("bench");
    danger.m_gameConfiguration = configuration;
    t.play->LossCheck->m_dangerEffectTree = danger;
    const BehaviorTree::NodePtr win = t.play->WinCheck->Execute();
    const BehaviorTree::NodePtr loss = t.play->LossCheck->Execute();
    BenchSupport::MeasureAllocations(state, "allocs_per_turn", [&] {
        win->Execute();
        loss->Execute();
    });
    if (t.play->Lost->Value() || t.play->Won->Value()) state.SkipWithError("the level ended");
}
BENCHMARK(BM_LevelChecksAfterATurn)->Unit(benchmark::kMicrosecond);

void BM_AutoplayRandomMoves(benchmark::State& state) {
    const auto document = SolverDocument::Read(nlohmann::ordered_json{{"Level", BenchSupport::SparseHexLevelJson(3)}});
    const auto records = Autoplay::HandRecords::Load();
    int moves = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        Autoplay::RunOptions options;
        options.Seed = seed++;
        options.MaxMoves = 60;
        moves += Autoplay::PlayOnce(document, records, options).Moves;
    }
    state.counters["moves_per_s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayRandomMoves)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AutoplayGreedyMoves(benchmark::State& state) {
    const auto document = SolverDocument::Read(nlohmann::ordered_json{{"Level", BenchSupport::SparseHexLevelJson(3)}});
    const auto records = Autoplay::HandRecords::Load();
    int moves = 0;
    double seconds = 0.0;
    double solverSeconds = 0.0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        Autoplay::RunOptions options;
        options.Player = Autoplay::PlayerKind::Greedy;
        options.Seed = seed++;
        options.MaxMoves = 60;
        const auto started = std::chrono::steady_clock::now();
        const Autoplay::RunReport report = Autoplay::PlayOnce(document, records, options);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        solverSeconds += report.SolverSeconds;
        moves += report.Moves;
    }
    const double perMove = moves > 0 ? 1e3 / static_cast<double>(moves) : 0.0;
    state.counters["ms_per_move_outside_solves"] = benchmark::Counter((seconds - solverSeconds) * perMove);
    state.counters["solve_ms_per_move"] = benchmark::Counter(solverSeconds * perMove);
}
BENCHMARK(BM_AutoplayGreedyMoves)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// A 10 x 10 board: every tenth cell a gem stack, every seventh empty, the rest plain stacks.
struct SecondChanceBoard {
    std::shared_ptr<LevelConfiguration> level = std::make_shared<LevelConfiguration>(BenchSupport::SparseHexLevelJson(4).get<LevelConfiguration>());
    std::shared_ptr<InvisibleHandContext> context =
        LevelPlaySetup::HandContext(level, LevelPlaySetup::HandRecords::Load());
    std::shared_ptr<CurrentFieldModeState> field = std::make_shared<CurrentFieldModeState>();

    SecondChanceBoard() {
        auto board = std::make_shared<FieldModel>();
        const char* stacks[] = {"aab", "bcc", "ca"};
        for (int n = 0; n < 100; ++n) {
            CellModel cell;
            const std::string chips = n % 10 == 0 ? "ax" : n % 7 == 0 ? "" : stacks[n % 3];
            cell.Chips.assign(chips.begin(), chips.end());
            board->Add({n % 10, n / 10}, cell);
        }
        field->SetValue(board);
    }
};

void BM_RevivePicker(benchmark::State& state) {
    SecondChanceBoard b;
    GetReviveCellCoordinatesCommand picker(b.field, std::make_shared<CalculateBankFitnessCommand>(b.context),
                                           std::make_shared<CalculateFieldFitnessCommand>(b.context));
    GetReviveCellCoordinatesCommand::Input input;
    for (const char* slot : {"aab", "cc", "bca"}) input.BankColors.emplace_back(slot, slot + std::char_traits<char>::length(slot));
    for (auto _ : state) benchmark::DoNotOptimize(picker.Execute(input));
}
BENCHMARK(BM_RevivePicker)->Unit(benchmark::kMicrosecond);

void BM_PlayOnPicker(benchmark::State& state) {
    SecondChanceBoard b;
    GetPlayOnCellCoordinatesCommand picker(b.field);
    for (auto _ : state) benchmark::DoNotOptimize(picker.Execute({4}));
}
BENCHMARK(BM_PlayOnPicker)->Unit(benchmark::kMicrosecond);

void BM_HammerInputFrame(benchmark::State& state) {
    Turn t;
    auto& input = Engine::GameObject::Create("Hammer", &t.board.root->GetTransform()).AddComponent<HammerPowerupInputHandler>();
    input.m_camera = t.board.boardCamera;
    input.m_pepperBombsTargetsState = t.play->States.PepperBombsTargets;
    BenchSupport::MeasureAllocations(state, "allocs_per_frame", [&] { input.Poll(); });
}
BENCHMARK(BM_HammerInputFrame)->Unit(benchmark::kMicrosecond);

void BM_HintChoice(benchmark::State& state) {
    BenchSupport::BenchRuntime bench;
    GameConfiguration configuration;
    configuration.BoostersConfiguration.emplace();
    configuration.BoostersConfiguration->Set("Hammer", {1, 150, 1});
    configuration.BoostersConfiguration->Set("Shuffle", {1, 100, 1});
    configuration.BoostersConfiguration->Set("Hand", {1, 200, 1});
    PlayerProfile profile("bench");
    profile.SetCurrentLevel(20);
    profile.SetHammerPowerupsNumber(2);
    profile.SetShufflePowerupsNumber(2);
    profile.SetHandPowerupsNumber(1);
    for (auto _ : state) benchmark::DoNotOptimize(PowerupHintsBehaviorTree::ChooseBooster(configuration, profile));
}
BENCHMARK(BM_HintChoice)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
