#include "tools/autoplay/lib/Autoplay.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <unordered_map>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Math/Random.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Ui/EventData.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolver.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/GameFieldPlay.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/ScriptedStackDrag.h"
#include "tests/support/SettledFrame.h"

namespace Autoplay {
namespace {

using namespace Client::Runtime;

struct Candidate {
    int Slot = 0;
    FieldCoordinates Cell;
};

// The level's counters in the solver's order.
TargetArray Counters(const FieldChangesPlaybackStates& s) {
    return {s.Score->Value(), s.Coins->Value(), s.Wood->Value(), s.Gems->Value(), s.HeartGems->Value(),
            s.StarGems->Value(), s.Eggs->Value(), s.EggsBrown->Value(), s.SleepingTiles->Value()};
}

std::string Describe(const FieldCoordinates& cell, const CellModel& view, const CellModel& solved) {
    std::string text = cell.ToString();
    text.append(": the view shows ").append(view.ToString()).append(", the solver's board ").append(solved.ToString());
    return text;
}

// The playback's target selection, counting per launcher the rockets it found no target for:
// their bombs stay on the cell, while the solver's board has taken them off.
// Counted per turn result: the playback plays the result its turn has stored.
class CountingSelection final : public SelectPepperBombTargetCommand {
public:
    CountingSelection(std::shared_ptr<SelectPepperBombTargetCommand> inner, std::shared_ptr<FieldChangesResultState> result)
        : m_inner(std::move(inner)), m_result(std::move(result)) {}

    std::vector<GetPepperBombTargetOutput> Execute(const std::vector<GetPepperBombTargetInput>& inputs) override {
        if (m_result->Value() != m_counted) {
            m_counted = m_result->Value();
            m_kept.clear();
        }
        std::vector<GetPepperBombTargetOutput> outputs = m_inner->Execute(inputs);
        for (const GetPepperBombTargetInput& input : inputs) {
            int kept = std::max(0, input.MissileCount);
            for (const GetPepperBombTargetOutput& output : outputs) kept -= output.From == input.LauncherCoordinate ? 1 : 0;
            if (kept > 0) m_kept[input.LauncherCoordinate] += kept;
        }
        return outputs;
    }

    // The bombs left on their launchers by the playback of `result`.
    std::unordered_map<FieldCoordinates, int> Kept(const std::shared_ptr<FieldChangesResult>& result) const {
        return result == m_counted ? m_kept : std::unordered_map<FieldCoordinates, int>{};
    }

private:
    std::shared_ptr<SelectPepperBombTargetCommand> m_inner;
    std::shared_ptr<FieldChangesResultState> m_result;
    std::shared_ptr<FieldChangesResult> m_counted;
    std::unordered_map<FieldCoordinates, int> m_kept;
};

// The views against the solver's board: chips, planks and bombs of every cell; a launcher's
// bombs left without a target are on the views and not on the board.
void CompareTurn(const GameFieldView& field, const FieldModel& solved, const std::unordered_map<FieldCoordinates, int>& kept,
                 RunReport& report) {
    FieldModel views;
    views.FillFromFieldView(field);
    ++report.CheckedTurns;
    for (const auto& [cell, model] : solved.FieldCells()) {
        const CellModel* shown = views.FieldCells().Find(cell);
        if (!shown) continue;
        const auto left = kept.find(cell);
        const int bombs = model.PepperBombs + (left == kept.end() ? 0 : left->second);
        if (shown->Chips != model.Chips || shown->WoodPlanks != model.WoodPlanks || shown->PepperBombs != bombs)
            report.Mismatches.push_back("move " + std::to_string(report.Moves) + " " + Describe(cell, *shown, model));
    }
}

// The level-won popup once the win sequence shows it: its continue button pressed. True when
// the popup came up within the bound.
template <typename Frame>
bool ContinueOnLevelWonPopup(const GameFieldSceneRoot& root, const Frame& frame, int bound) {
    // Outside a player's game the win sequence and the way on find no ads, no level order, no
    // profile to save and no next activity: what they log is kept out of the tool's output.
    Engine::ScopedLogCapture quiet;
    const LevelWonPopup& popup = root.Parts.WonPopup;
    if (!popup.View || !popup.ContinueButton) return false;
    for (int i = 0; i < bound && !popup.View->GetGameObject().ActiveInHierarchy(); ++i) frame();
    if (!popup.View->GetGameObject().ActiveInHierarchy()) return false;
    for (int i = 0; i < bound && !popup.ContinueButton->IsInteractable(); ++i) frame();
    Engine::BaseEventData submit;
    popup.ContinueButton->OnSubmit(submit); // as a submit, so only an active, interactable button answers
    for (int i = 0; i < 120; ++i) frame();
    return true;
}

} // namespace

nlohmann::ordered_json RunReport::ToJson() const {
    nlohmann::ordered_json j;
    j["seed"] = Seed;
    j["outcome"] = Outcome;
    j["moves"] = Moves;
    j["hands_generated"] = HandsGenerated;
    j["hand_algorithms"] = nlohmann::ordered_json::object();
    for (const auto& [name, count] : HandAlgorithms) j["hand_algorithms"][name] = count;
    j["solver_seconds"] = SolverSeconds;
    if (PlayOns > 0) j["play_ons"] = PlayOns;
    if (Outcome == "win") j["level_won_popup"] = LevelWonPopup;
    if (CheckedTurns > 0) {
        j["checked_turns"] = CheckedTurns;
        j["rocket_turns"] = RocketTurns;
        j["mismatches"] = Mismatches;
    }
    if (CheckedFrames > 0) {
        j["checked_frames"] = CheckedFrames;
        j["frame_mismatches"] = FrameMismatches;
    }
    return j;
}

RunReport PlayOnce(const SolverDocument::Document& document, const HandRecords& records, const RunOptions& options) {
    RunReport report;
    report.Seed = options.Seed;
    auto clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock(clock);
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::ScopedRandomSource random(std::make_shared<Engine::MersenneRandomSource>(options.Seed));
    std::mt19937 player(options.Seed);
    Engine::Runtime runtime;
    Engine::FrameDriver driver(runtime, *clock);
    auto input = std::make_shared<Engine::ScriptedInputSource>();
    runtime.SetInputSource(input);
    std::shared_ptr<Engine::HeadlessRenderer> renderer;
    if (options.CheckFrames) {
        renderer = std::make_shared<Engine::HeadlessRenderer>();
        runtime.SetRenderer(renderer);
    }
    Engine::Screen::SetSize(720, 1280);

    auto level = std::make_shared<const LevelConfiguration>(document.Level);
    auto configuration = std::make_shared<const GameConfiguration>(document.Configuration);
    // The level through the whole game-field scene, outside a player's game.
    GameFieldScene::Options scene = GameFieldScene::Options::ForTool(level, configuration, LevelPlaySetup::HandContext(level, records));
    scene.PepperTargets = options.PepperTargets;
    scene.Dress = [table = options.ScoreTable](GameFieldSceneRoot& root) {
        root.Board.cellTemplate->m_cellUnlockScoreTable = table; // the cells are made from the template at the start
    };
    runtime.Scenes().Registry().Register(GameFieldScene::Name, GameFieldScene::Builder(std::move(scene)));
    runtime.Scenes().LoadSceneAsync(GameFieldScene::Name);
    Engine::Ref<GameFieldSceneRoot> root;
    for (int i = 0; i < 10 && !root; ++i) {
        driver.Step(1, std::chrono::milliseconds(16));
        root = runtime.Scenes().FindObjectOfType<GameFieldSceneRoot>();
    }
    if (!root || !root->Play) throw Engine::InvalidOperationError("The game-field scene did not load");
    GameFieldBoard& board = root->Board;
    const std::shared_ptr<GameFieldPlay> play = root->Play;
    // The cell hits keep the selection; the playback's counts what it leaves on the cells.
    const std::shared_ptr<SelectPepperBombTargetCommand> selection = play->Playback->m_selectPepperBombTargetCommand;
    std::shared_ptr<CountingSelection> counting;
    if (selection && options.CheckTurns) {
        counting = std::make_shared<CountingSelection>(selection, play->Result);
        play->Playback->m_selectPepperBombTargetCommand = counting;
    }
    const auto algorithms = [&play, &report](int before) {
        if (play->Brc->Value() > before) ++report.HandAlgorithms[play->Hand.Generator->LastReport().Algorithm];
    };

    // The last turn's solved board: a turn restarted by a cell unlock during its playback
    // (one more turn of the move-chips runner) replaces the one it stopped.
    std::shared_ptr<FieldModel> solvedBoard;
    std::shared_ptr<FieldChangesResult> watched;
    int watchedSolves = 0; // the solves counted when `watched` was stored
    const auto frame = [&] {
        driver.Step(1, std::chrono::milliseconds(16));
        if (!options.CheckTurns) return;
        if (const auto result = play->Result->Value(); result && result != watched) {
            watched = result;
            watchedSolves = play->TurnTree->Stats().Solves;
            solvedBoard.reset();
            // The rockets of a turn solve the board again once they have hit, so only the
            // bombs left without a target differ from the last board.
            for (const FieldChanges& step : result->Changes)
                if (!step.PepperBombLaunching.empty()) {
                    ++report.RocketTurns;
                    break;
                }
            if (!result->Changes.empty()) {
                solvedBoard = std::make_shared<FieldModel>();
                solvedBoard->CopyFromAnotherFieldModel(result->FinalFieldModel());
            }
        }
    };
    // Frames until the turn is idle and no slot slides; false when the bound ran out.
    const auto settle = [&] {
        for (int i = 0; i < options.FrameBound; ++i) {
            frame();
            if (!play->Idle()) continue;
            bool sliding = false;
            for (const auto& slot : play->Slots) sliding = sliding || (slot->MoveEffect() && slot->MoveEffect()->IsPlaying());
            if (!sliding) return true;
        }
        return false;
    };

    int brc = play->Brc->Value();
    // The level's start-up (run by the scene): the board, the appearance and its waits, the hand.
    for (int i = 0; i < options.FrameBound && !play->Appeared->Value(); ++i) frame();
    bool settled = play->Appeared->Value() && settle();
    algorithms(brc);
    ScriptedStackDrag drag(*play, *input, frame);
    FieldChangesSolver greedySolver;
    const FieldChangesSolverSettings greedySettings = FieldChangesSolverSettings::From(*level, *configuration);
    int playOnsLeft = options.PlayOns;
    while (settled) {
        if (play->Won->Value()) {
            report.Outcome = "win";
            report.LevelWonPopup = ContinueOnLevelWonPopup(*root, frame, options.FrameBound);
            break;
        }
        if (play->Lost->Value()) {
            // The game-over popup's stand-in: a play-on while the run may take one, else the loss.
            if (playOnsLeft > 0) {
                --playOnsLeft;
                ++report.PlayOns;
                play->PlayOnUsed->SetValue(true);
                settled = settle() && !play->Lost->Value();
                continue;
            }
            report.Outcome = "loss";
            break;
        }
        if (report.Moves >= options.MaxMoves) {
            report.Outcome = "cap";
            break;
        }
        std::vector<Candidate> candidates;
        for (int s = 0; s < static_cast<int>(play->Slots.size()); ++s) {
            if (play->Slots[static_cast<std::size_t>(s)]->ChipsStackView()->ChipsCount() == 0) continue;
            for (const auto& [cell, view] : board.fieldView->FieldCells())
                if (view->LockType() == CellLockType::None && view->ChipsStackView()->ChipsCount() == 0)
                    candidates.push_back({s, cell});
        }
        if (candidates.empty()) {
            report.Outcome = "stuck";
            break;
        }
        Candidate chosen;
        if (options.Player == PlayerKind::Random) {
            chosen = candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(player)];
        } else {
            FieldModel now;
            now.FillFromFieldView(*board.fieldView);
            const TargetArray counters = Counters(play->States);
            float best = 0.0f;
            std::vector<std::size_t> bestOnes;
            const auto started = std::chrono::steady_clock::now();
            for (std::size_t i = 0; i < candidates.size(); ++i) {
                FieldModel trial;
                trial.CopyFromAnotherFieldModel(now);
                ChipArray chips;
                for (const auto& chip : play->Slots[static_cast<std::size_t>(candidates[i].Slot)]->ChipsStackView()->Chips())
                    chips.insert(chips.begin(), chip->ChipColor());
                trial.AddChipsOnTop(candidates[i].Cell, chips);
                FieldChangesTurn turn;
                turn.ChangedCells = {candidates[i].Cell};
                turn.FirstMerge = play->TurnTree->Stats().Solves == 0;
                const FieldChangesOutcome outcome = greedySolver.Solve(trial, greedySettings, counters, turn);
                if (bestOnes.empty() || outcome.Score > best) {
                    best = outcome.Score;
                    bestOnes = {i};
                } else if (outcome.Score == best) {
                    bestOnes.push_back(i);
                }
            }
            report.SolverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            chosen = candidates[bestOnes[std::uniform_int_distribution<std::size_t>(0, bestOnes.size() - 1)(player)]];
        }
        const int movesBefore = play->Moves->Value();
        brc = play->Brc->Value();
        solvedBoard.reset();
        watched.reset();
        drag.Drop(chosen.Slot, chosen.Cell);
        settled = settle();
        algorithms(brc);
        if (play->Moves->Value() == movesBefore) {
            report.Outcome = "stuck"; // the drop was refused
            break;
        }
        report.Moves = play->Moves->Value();
        if (renderer && settled && !play->Won->Value() && !play->Lost->Value()) {
            // What stays on the screen: the frame a second and a half after the turn.
            for (int i = 0; i < 94; ++i) frame();
            ++report.CheckedFrames;
            const std::string differences = Client::Runtime::Testing::SettledFrame(renderer->LastFrame(), *root).Report();
            if (!differences.empty()) report.FrameMismatches.push_back("move " + std::to_string(report.Moves) + ": " + differences);
        }
        // The playback stops at the step that meets the last target, so a winning turn is
        // not played to its end.
        // A later turn that stored no result (nothing left to solve) leaves the views as the
        // stopped playback left them: not compared.
        if (options.CheckTurns && settled && solvedBoard && !play->Won->Value() &&
            play->TurnTree->Stats().Solves == watchedSolves)
            CompareTurn(*board.fieldView, *solvedBoard, counting ? counting->Kept(watched) : std::unordered_map<FieldCoordinates, int>{},
                        report);
    }
    if (!settled) report.Outcome = "stuck";
    report.HandsGenerated = play->Brc->Value();
    report.SolverSeconds += play->TurnTree->Stats().Seconds;
    runtime.Shutdown();
    return report;
}

nlohmann::ordered_json Summary(const std::vector<RunReport>& runs) {
    nlohmann::ordered_json j;
    int wins = 0;
    std::vector<int> moves;
    for (const RunReport& r : runs) {
        wins += r.Outcome == "win" ? 1 : 0;
        moves.push_back(r.Moves);
    }
    std::sort(moves.begin(), moves.end());
    j["runs"] = runs.size();
    j["win_share"] = runs.empty() ? 0.0 : static_cast<double>(wins) / static_cast<double>(runs.size());
    double median = 0.0;
    if (!moves.empty()) {
        const std::size_t n = moves.size();
        median = n % 2 ? moves[n / 2] : (moves[n / 2 - 1] + moves[n / 2]) / 2.0;
    }
    j["median_moves"] = median;
    return j;
}

} // namespace Autoplay
