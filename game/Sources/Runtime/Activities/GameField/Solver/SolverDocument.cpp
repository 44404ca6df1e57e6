/*
 * Runs the solver on a position described in JSON and writes the outcome back as JSON. SolveText
 * parses the text and hands it to Solve, which has Read build the level, counters, board and turn,
 * passes them to FieldChangesSolver and converts the chosen result. The board is made in two
 * layers: BoardFromLevel gives the level's start, and ApplyCells lays the differing cells over it.
 * Input without a usable level or board ends in Engine::FormatError, while several smaller
 * problems are logged and the value is replaced or left out. The search updates the turn in place,
 * so the output shows its state after the solve.
 */
#include "game/Sources/Runtime/Activities/GameField/Solver/SolverDocument.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolver.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/GenericLevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/OverrideLevelConfigurationExtension.h"

namespace Client::Runtime::SolverDocument {

namespace {

using Json = nlohmann::ordered_json;
using namespace ConfigurationJson;
constexpr std::string_view Record = "solver document";

// Writes the same [X, Y] form that ReadCoordinates accepts, so cells in the output can be used as
// input.
Json ToJson(const FieldCoordinates& c) { return Json::array({c.X, c.Y}); }

std::optional<FieldCoordinates> ReadCoordinates(const Json& value, std::string_view key) {
    // Exactly two elements are accepted, and both must convert to int. Anything else is reported
    // under the given key and gives no value, so the caller decides whether to skip the entry or
    // leave a field unset.
    if (value.is_array() && value.size() == 2) {
        const auto x = AsInt(value[0]);
        const auto y = AsInt(value[1]);
        if (x && y) return FieldCoordinates{*x, *y};
    }
    WarnType(Record, key, value, "a cell [X, Y]");
    return std::nullopt;
}

Json CellList(const std::vector<FieldCoordinates>& cells) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json list = Json::array();
    for (const auto& c : cells) list.push_back(ToJson(c));
    return list;
}

// The score a score lock still waits for; 0 for a cell without one (unlockScore 0),
// whatever the level score.
int ScoreStillNeeded(int unlockScore, int levelScore) {
    if (unlockScore <= 0) return 0;
    // The subtraction is done in 64 bits because a negative level score can push the difference
    // past the int range. An unlock score of 500 at level score 620 gives -120, which becomes 0;
    // at 200 it gives 300.
    const std::int64_t left = std::int64_t{unlockScore} - levelScore;
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

// A count the board takes off one by one: a negative one is logged and read as 0.
void ReadCount(const Json& item, std::string_view key, int& count) {
    // The sign is checked only when ReadInt reports success; otherwise the function returns before
    // the warning and the reset.
    if (!ReadInt(item, key, count, "Cells") || count >= 0) return;
    Engine::Log::Warning("{}: Cells.{} {} is negative; 0 is used", Record, key, count);
    count = 0;
}

} // namespace

// The board as the level starts it: presets and, per cell, the one lock the game shows:
// the first of score, score percent, score table, moves, rewarded video, planks, nest,
// brown nest and pepper bombs that the cell string sets. A score lock holds the score still
// needed, given the level score so far; a table name the score table lacks counts as not
// set, as on the board.
FieldModel BoardFromLevel(const LevelConfiguration& level, const nlohmann::ordered_json& scoreTable, int levelScore) {
    // The level must have a field, since it is dereferenced without a test; Read throws earlier if
    // it is missing.
    FieldModel board;
    for (const CellConfiguration& cell : level.Field()->Cells()) {
        if (!cell.Position) throw Engine::FormatError("A cell of the level has no position.");
        // Cells are keyed by their coordinates, so a second cell at the same place is refused
        // instead of being merged or replacing the first.
        if (board.FieldCells().Contains(cell.Coordinates()))
            throw Engine::FormatError("The level has two cells at " + cell.Coordinates().ToString() + ".");
        // The table is looked up before the lock is chosen, because whether the name resolves
        // decides if the cell has a table lock at all. A missing or non-integer entry leaves this
        // empty, and the warning is given only when neither a score nor a percent lock comes
        // first.
        std::optional<int> tableScore;
        if (cell.ScoreTableToUnlock && !cell.ScoreTableToUnlock->empty()) {
            const Json* entry = Find(scoreTable, *cell.ScoreTableToUnlock);
            tableScore = entry ? AsInt(*entry) : std::nullopt;
            if (!tableScore && cell.ScoreToUnlock < 1 && cell.ScorePercentToUnlock < 1) {
                Engine::Log::Warning("{}: the score table has no score \"{}\"; the cell's next lock decides", Record,
                                     *cell.ScoreTableToUnlock);
            }
        }
        CellModel model;
        model.Chips = cell.Preset.value_or(ChipArray{});
        // The order of these branches is the priority of the locks, and a branch is chosen by the
        // configured value, not by what is still needed. A cell with ScoreToUnlock 500 and 2
        // planks at level score 600 takes the first branch, gets 0, and its planks are not set.
        if (cell.ScoreToUnlock >= 1) {
            model.ScoreToUnlock = ScoreStillNeeded(cell.ScoreToUnlock, levelScore);
        } else if (cell.ScorePercentToUnlock >= 1) {
            model.ScoreToUnlock =
                ScoreStillNeeded(CellConfiguration::UnlockScorePercentToScore(cell, level.TargetScore()), levelScore);
        } else if (tableScore) {
            // Presence is what counts here, not the value: a table entry of 0 still selects this
            // branch, gives a needed score of 0 and keeps the later locks from being considered.
            model.ScoreToUnlock = ScoreStillNeeded(*tableScore, levelScore);
        } else if (cell.MovesToUnlock >= 1) {
            model.MovesToUnlock = cell.MovesToUnlock;
        } else if (cell.RVToUnlock) {
            model.CellLockedByRv = true;
        } else if (cell.WoodPlanks >= 1) {
            // Both counts start equal. An entry under "Cells" can later lower WoodPlanks and leave
            // InitWoodPlanks at the starting number.
            model.WoodPlanks = model.InitWoodPlanks = cell.WoodPlanks;
        } else if (cell.IsChickenOccupies) {
            model.CellLockedByChicken = true;
        } else if (cell.IsChickenBrownOccupies) {
            model.CellLockedByChickenBrown = true;
        } else if (cell.PepperBombs >= 1) {
            model.PepperBombs = cell.PepperBombs;
        }
        board.Add(cell.Coordinates(), std::move(model));
    }
    return board;
}

namespace {

// "Cells": the state of cells that differ from the level's start.
void ApplyCells(FieldModel& board, const Json& cells) {
    // A null value means no differences, so the board from the level stays as it is and nothing is
    // logged.
    if (cells.is_null()) return;
    if (!cells.is_array()) {
        WarnType(Record, "Cells", cells, "an array of cells");
        return;
    }
    // The edits go into a copy of the cell map, and the board is replaced by one built from that
    // copy after the last entry. Entries for the same cell are applied in document order, each on
    // top of the one before.
    FieldCellsMap updated;
    for (const auto& [c, cell] : board.FieldCells()) updated.Add(c, cell);
    for (const Json& item : cells) {
        const Json* position = Find(item, "Position");
        const auto at = position ? ReadCoordinates(*position, "Cells.Position") : std::nullopt;
        // An entry without a usable position can't be matched to a cell, so the whole entry is
        // skipped, not only its position.
        if (!at) continue;
        if (!updated.Contains(*at)) {
            Engine::Log::Warning("{}: the cell {} is not on the board and is ignored", Record, at->ToString());
            continue;
        }
        // Each key below writes only its own field, so the single-lock choice of BoardFromLevel is
        // not made again and a cell can hold several locks. ScoreToUnlock is stored as the score
        // still needed: 300 means 300 more, whatever LevelScore says.
        CellModel& cell = updated.At(*at);
        std::optional<std::string> chips;
        if (ReadString(item, "Chips", chips, "Cells")) cell.Chips = ChipText::FromUtf8(*chips);
        ReadInt(item, "MovesToUnlock", cell.MovesToUnlock, "Cells");
        ReadInt(item, "ScoreToUnlock", cell.ScoreToUnlock, "Cells");
        ReadBool(item, "CellHardLocked", cell.CellHardLocked, "Cells");
        ReadBool(item, "CellLockedByChicken", cell.CellLockedByChicken, "Cells");
        ReadBool(item, "CellLockedByChickenBrown", cell.CellLockedByChickenBrown, "Cells");
        ReadCount(item, "WoodPlanks", cell.WoodPlanks);
        ReadInt(item, "InitWoodPlanks", cell.InitWoodPlanks, "Cells");
        ReadCount(item, "PepperBombs", cell.PepperBombs);
        ReadBool(item, "CellLockedByRv", cell.CellLockedByRv, "Cells");
    }
    board = FieldModel(std::move(updated));
}

// The JSON type is ordered, so the keys appear in the output in the order in which they are
// assigned here. Lists without entries are written as empty arrays, which gives each step the same
// set of keys.
Json StepJson(const FieldChanges& step) {
    Json flips = Json::array();
    for (const auto& f : step.Flips)
        flips.push_back(Json{{"Source", ToJson(f.Source)}, {"Target", ToJson(f.Target)}, {"ChipCount", f.ChipCount}});
    Json removes = Json::array();
    for (const auto& r : step.BlockRemoves) removes.push_back(Json{{"Cell", ToJson(r.Cell)}, {"BlockSize", r.BlockSize}});
    Json json = Json::object();
    json["Flips"] = std::move(flips);
    json["BlockRemoves"] = std::move(removes);
    json["WoodRemoves"] = CellList(step.WoodRemoves);
    json["PepperBombLaunching"] = CellList(step.PepperBombLaunching);
    json["CollectCoins"] = CellList(step.CollectCoins);
    json["CollectGems"] = CellList(step.CollectGems);
    json["CollectHeartGems"] = CellList(step.CollectHeartGems);
    json["CollectStarGems"] = CellList(step.CollectStarGems);
    json["CollectEggs"] = CellList(step.CollectEggs);
    json["CollectEggsBrown"] = CellList(step.CollectEggsBrown);
    json["CollectSleepingTile"] = CellList(step.CollectSleepingTile);
    return json;
}

} // namespace

// The order of the parts matters. Generic settings and counters come before the board, because its
// score locks depend on the target score and the level score; "Cells" comes before the size check,
// because it can change the chips; and the drops come last, because they are checked against the
// finished board.
Document Read(const Json& input, const Limits& limits) {
    if (!input.is_object()) throw Engine::FormatError("The solver document must be a JSON object.");

    const Json* levelJson = Find(input, "Level");
    if (!levelJson || !levelJson->is_object()) throw Engine::FormatError("The solver document has no \"Level\" object.");
    Document document;
    LevelConfiguration& level = document.Level;
    level = levelJson->get<LevelConfiguration>();
    if (!level.Field()) throw Engine::FormatError("The level has no \"Field\".");
    // A missing or null "Generic" leaves the level as it was read.
    if (const Json* generic = Find(input, "Generic"); generic && !generic->is_null())
        OverrideLevelConfigurationExtension::UpdateFrom(level, generic->get<GenericLevelConfiguration>());

    // Without this part, the default-constructed configuration of the document is used.
    if (const Json* c = Find(input, "GameConfiguration"); c && !c->is_null())
        document.Configuration = c->get<GameConfiguration>();

    // Counters in the order of the target kinds.
    TargetArray& counters = document.Counters;
    // The position of a key is its PepperBombScoreElement value, so this list must be reordered
    // together with the enum. Index 0 is also the level score that BoardFromLevel subtracts from
    // score locks.
    static constexpr std::string_view counterKeys[TargetKindCount] = {
        "LevelScore",  "CollectCoins", "RemovedWoodenPlanks", "CollectGems",        "CollectHeartGems",
        "CollectStarGems", "CollectEggs", "CollectEggsBrown", "CollectSleepingTile"};
    if (const Json* c = Find(input, "Counters"); c && !c->is_null()) {
        if (!c->is_object()) WarnType(Record, "Counters", *c, "an object");
        for (int k = 0; k < TargetKindCount; ++k) ReadInt(*c, counterKeys[k], counters[k], "Counters");
    }

    const Json* table = Find(input, "ScoreTable");
    // A named object is needed here: with two const lvalues the conditional below yields a
    // reference, while a temporary in its place would make it copy the whole table.
    const Json noTable = Json::object();
    FieldModel& board = document.Board;
    board = BoardFromLevel(level, table ? *table : noTable, counters[0]); // no copy of outside input
    if (const Json* cells = Find(input, "Cells")) ApplyCells(board, *cells);

    // Counted on the final board, so chips set through "Cells" are included. A board exactly at a
    // limit is accepted; one cell or chip more is refused before any search starts.
    std::size_t chips = 0;
    for (const auto& [c, cell] : board.FieldCells()) chips += cell.Chips.size();
    if (board.FieldCells().size() > limits.MaxCells || chips > limits.MaxChips)
        throw Engine::FormatError(fmt::format("The board has {} cells and {} chips; at most {} and {} are solved.",
                                              board.FieldCells().size(), chips, limits.MaxCells, limits.MaxChips));

    FieldChangesTurn& turn = document.Turn;
    // Missing or null drops leave the changed cells empty. Valid drops keep their document order
    // and duplicates are not removed; a malformed or off-board entry is left out without stopping
    // the rest.
    if (const Json* drops = Find(input, "Drops"); drops && !drops->is_null()) {
        if (!drops->is_array()) WarnType(Record, "Drops", *drops, "an array of cells");
        else
            for (const Json& d : *drops)
                if (const auto c = ReadCoordinates(d, "Drops")) {
                    if (!board.FieldCells().Contains(*c)) {
                        Engine::Log::Warning("{}: the drop cell {} is not on the board and is left out", Record,
                                             c->ToString());
                        continue;
                    }
                    turn.ChangedCells.push_back(*c);
                }
    }
    // Both null and a malformed cell leave the turn without an awake sleeping tile.
    if (const Json* awake = Find(input, "AwakeSleepingTile"); awake && !awake->is_null())
        turn.AwakeSleepingTile = ReadCoordinates(*awake, "AwakeSleepingTile");
    ReadBool(input, "FirstMerge", turn.FirstMerge, Record);

    return document;
}

std::string ReadInputFile(const std::string& path) {
    // A single dash selects standard input, so a file of that name has to be given with a folder,
    // such as "./-".
    if (path == "-") {
        std::string text;
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        if (std::cin.bad()) throw Engine::FormatError("Standard input can't be read.");
        return text;
    }
    std::error_code error;
    // On some platforms a folder can be opened as a stream and fails only when it is read, so it
    // is ruled out first to give a clear message. The error_code overload reports a failed lookup
    // as false instead of throwing, and the open below then deals with the path.
    if (std::filesystem::is_directory(path, error))
        throw Engine::FormatError("'" + path + "' is a folder, not a solver document.");
    // Binary mode keeps the bytes as they are, without line-end translation on Windows.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Engine::FormatError("'" + path + "' can't be opened.");
    std::ostringstream text;
    try {
        // Inserting an empty file sets the fail bit of the string stream, because no character was
        // written. That state is not tested, so an empty file gives an empty string, and it is
        // left to the JSON parser to judge it.
        text << file.rdbuf();
    } catch (const std::exception&) {
        throw Engine::FormatError("'" + path + "' can't be read.");
    }
    if (file.bad()) throw Engine::FormatError("'" + path + "' can't be read.");
    return text.str();
}

Json Solve(const Json& input, const Limits& limits) {
    Document document = Read(input, limits);
    const LevelConfiguration& level = document.Level;
    const FieldModel& board = document.Board;
    // A reference and not a copy: the search writes the touched cells, the awake tile and the
    // first-merge flag into the document's turn, and the output below reads them from there.
    FieldChangesTurn& turn = document.Turn;
    const TargetArray& counters = document.Counters;
    const GameConfiguration& configuration = document.Configuration;

    FieldChangesSolver solver;
    const FieldChangesSolverSettings settings = FieldChangesSolverSettings::From(level, configuration);
    // The drop is copied before the search, because Solve adds touched cells to ChangedCells and
    // the budget warning has to name only the original cells.
    const std::vector<FieldCoordinates> drop(turn.ChangedCells);
    // No cancellation token is passed, so the call budget in the settings is what limits a long
    // search.
    const FieldChangesOutcome outcome = solver.Solve(board, settings, counters, turn);
    // A spent budget is not an error: the outcome is still written, and "BudgetReached" tells the
    // reader that branches were left out.
    if (outcome.Stats.BudgetReached) WarnCallBudgetReached(level.Id().value_or(""), drop, settings, outcome.Stats);

    Json output = Json::object();
    Json steps = Json::array();
    // Without a chosen result, "Steps" and "Board" are still written, as empty arrays.
    if (outcome.Result)
        for (const auto& step : outcome.Result->Changes) steps.push_back(StepJson(step));
    output["Steps"] = std::move(steps);
    const FieldChangesTotals& t = outcome.Totals;
    output["Totals"] = Json{{"Score", t.Score},         {"Wood", t.Wood},           {"GoldenCoins", t.GoldenCoins},
                            {"Gems", t.Gems},           {"HeartGems", t.HeartGems}, {"StarGems", t.StarGems},
                            {"Eggs", t.Eggs},           {"EggsBrown", t.EggsBrown}, {"SleepingTile", t.SleepingTile}};
    output["WasMerging"] = outcome.WasMerging;
    output["ResultScore"] = outcome.Score;
    // These three values describe the turn after the search, so they can differ from the "Drops",
    // "AwakeSleepingTile" and "FirstMerge" of the input.
    output["ChangedCells"] = CellList(turn.ChangedCells);
    output["AwakeSleepingTile"] = turn.AwakeSleepingTile ? ToJson(*turn.AwakeSleepingTile) : Json(nullptr);
    output["FirstMerge"] = turn.FirstMerge;
    Json cells = Json::array();
    if (outcome.Result)
        for (const auto& [c, cell] : outcome.Result->FinalFieldModel().FieldCells())
            cells.push_back(Json{{"Position", ToJson(c)},
                                 {"Chips", ChipText::ToUtf8(cell.Chips)},
                                 {"WoodPlanks", cell.WoodPlanks},
                                 {"PepperBombs", cell.PepperBombs}});
    output["Board"] = std::move(cells);
    output["Search"] = Json{{"Calls", outcome.Stats.Calls},
                            {"FinishedResults", outcome.Stats.FinishedResults},
                            {"AbandonedBranches", outcome.Stats.AbandonedBranches},
                            {"Transpositions", outcome.Stats.Transpositions},
                            {"BudgetReached", outcome.Stats.BudgetReached},
                            {"DroppedBranches", outcome.Stats.DroppedBranches}};
    return output;
}

// Only the syntax is judged here; valid JSON that is not an object, such as a bare number, is
// refused by Read. The parsed value stays owned by this function while Solve works on it by
// reference.
Json SolveText(std::string_view text, const Limits& limits) {
    Engine::JsonParseResult parsed = Engine::TryParseJson(text);
    if (!parsed.Value) throw Engine::FormatError("The input is not JSON: " + parsed.Error);
    return Solve(*parsed.Value, limits);
}

} // namespace Client::Runtime::SolverDocument
