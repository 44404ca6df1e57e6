#include "game/Sources/Runtime/Activities/GameField/Commands/CalculateFieldChangesCommand.h"

#include "engine/Core/Errors.h"

namespace Client::Runtime {

namespace {

template <typename P>
void Require(const P& pointer, const char* name) {
    if (!pointer) throw Engine::ArgumentNullError(std::string("CalculateFieldChangesCommand needs its ") + name + " (it is null).");
}

} // namespace

CalculateFieldChangesCommand::CalculateFieldChangesCommand(std::shared_ptr<const LevelConfiguration> level,
                                                           std::shared_ptr<const GameConfiguration> configuration,
                                                           States states, LevelCounters counters)
    : m_level(std::move(level)), m_configuration(std::move(configuration)), m_states(std::move(states)),
      m_counters(std::move(counters)) {
    Require(m_level, "level");
    Require(m_configuration, "configuration");
    Require(m_states.ChangedCells, "ChangedCells");
    Require(m_states.AwakeSleepingTile, "AwakeSleepingTile");
    Require(m_states.WasMerging, "WasMerging");
    Require(m_states.ScoreAddition, "ScoreAddition");
    Require(m_states.WoodAddition, "WoodAddition");
    Require(m_states.GoldenCoinsAddition, "GoldenCoinsAddition");
    Require(m_states.GemsAddition, "GemsAddition");
    Require(m_states.HeartGemsAddition, "HeartGemsAddition");
    Require(m_states.StarGemsAddition, "StarGemsAddition");
    Require(m_states.EggsAddition, "EggsAddition");
    Require(m_states.EggsBrownAddition, "EggsBrownAddition");
    Require(m_states.SleepingTileAddition, "SleepingTileAddition");
    Require(m_counters.LevelScore, "LevelScore");
    Require(m_counters.NumOfRemovedWoodenPlanks, "NumOfRemovedWoodenPlanks");
    Require(m_counters.CollectCoins, "CollectCoins");
    Require(m_counters.CollectGems, "CollectGems");
    Require(m_counters.CollectHeartGems, "CollectHeartGems");
    Require(m_counters.CollectStarGems, "CollectStarGems");
    Require(m_counters.CollectEggs, "CollectEggs");
    Require(m_counters.CollectEggsBrown, "CollectEggsBrown");
    Require(m_counters.CollectSleepingTile, "CollectSleepingTile");
}

std::shared_ptr<FieldChangesResult> CalculateFieldChangesCommand::Execute(FieldModel board) {
    const FieldChangesSolverSettings settings = FieldChangesSolverSettings::From(*m_level, *m_configuration);
    const TargetArray counters = {m_counters.LevelScore->Value(),         m_counters.CollectCoins->Value(),
                                  m_counters.NumOfRemovedWoodenPlanks->Value(), m_counters.CollectGems->Value(),
                                  m_counters.CollectHeartGems->Value(),   m_counters.CollectStarGems->Value(),
                                  m_counters.CollectEggs->Value(),        m_counters.CollectEggsBrown->Value(),
                                  m_counters.CollectSleepingTile->Value()};

    FieldChangesTurn turn;
    turn.ChangedCells = m_states.ChangedCells->Value().ToVector();
    turn.AwakeSleepingTile = m_states.AwakeSleepingTile->Value();
    turn.FirstMerge = m_firstMerge;
    const std::size_t before = turn.ChangedCells.size();

    const std::vector<FieldCoordinates> drop(turn.ChangedCells);
    FieldChangesOutcome outcome = m_solver.Solve(board, settings, counters, turn);
    m_firstMerge = turn.FirstMerge;
    m_lastStats = outcome.Stats;
    if (outcome.Stats.BudgetReached) WarnCallBudgetReached(m_level->Id().value_or(""), drop, settings, outcome.Stats);

    for (std::size_t i = before; i < outcome.ChangedCellsAtSearchStart; ++i) m_states.ChangedCells->Add(turn.ChangedCells[i]);
    if (!turn.AwakeSleepingTile && m_states.AwakeSleepingTile->Value()) m_states.AwakeSleepingTile->SetValue(std::nullopt);
    if (!outcome.Result) {
        m_states.WasMerging->SetValue(false);
        return nullptr;
    }
    m_states.WasMerging->SetValue(outcome.WasMerging);
    for (std::size_t i = outcome.ChangedCellsAtSearchStart; i < turn.ChangedCells.size(); ++i)
        m_states.ChangedCells->Add(turn.ChangedCells[i]);
    const FieldChangesTotals& t = outcome.Totals;
    m_states.ScoreAddition->SetValue(t.Score);
    m_states.WoodAddition->SetValue(t.Wood);
    m_states.GoldenCoinsAddition->SetValue(t.GoldenCoins);
    m_states.GemsAddition->SetValue(t.Gems);
    m_states.HeartGemsAddition->SetValue(t.HeartGems);
    m_states.StarGemsAddition->SetValue(t.StarGems);
    m_states.EggsAddition->SetValue(t.Eggs);
    m_states.EggsBrownAddition->SetValue(t.EggsBrown);
    m_states.SleepingTileAddition->SetValue(t.SleepingTile);
    return std::make_shared<FieldChangesResult>(std::move(*outcome.Result));
}

} // namespace Client::Runtime
