/*
 * Solves a drop in two phases: Prepare copies the inputs of the search into a Request, and Apply
 * writes the outcome to the turn states. Execute does both around a search on the calling thread,
 * while ExecuteAsync gives the search to a worker and posts Apply to the main thread. The search
 * changes only its own copy of the turn, so the states hold their old values until Apply.
 * m_firstMerge carries over from one solve to the next.
 */
#include "game/Sources/Runtime/Activities/GameField/Commands/CalculateFieldChangesCommand.h"

#include <exception>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Tasks/TaskCompletionSource.h"

namespace Client::Runtime {

namespace {

template <typename P>
void Require(const P& pointer, const char* name) {
    if (!pointer) throw Engine::ArgumentNullError(std::string("CalculateFieldChangesCommand needs its ") + name + " (it is null).");
}

} // namespace

// A null pool leaves m_worker null, and that pointer later decides which solver runs. The checks
// below test the members because the parameters have been moved from by then.
CalculateFieldChangesCommand::CalculateFieldChangesCommand(std::shared_ptr<const LevelConfiguration> level,
                                                           std::shared_ptr<const GameConfiguration> configuration,
                                                           States states, LevelCounters counters,
                                                           std::shared_ptr<Engine::WorkerPool> workers)
    : m_level(std::move(level)), m_configuration(std::move(configuration)), m_states(std::move(states)),
      m_counters(std::move(counters)),
      m_worker(workers ? std::make_shared<FieldChangesSolveWorker>(std::move(workers)) : nullptr) {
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

// Reads the live states and counters without changing them, so it has to run on the thread that
// owns them, before the search is handed to a worker.
CalculateFieldChangesCommand::Request CalculateFieldChangesCommand::Prepare(FieldModel board) const {
    Request request;
    FieldChangesSolveWorker::Request& search = request.Search;
    search.Board = std::move(board);
    search.Settings = FieldChangesSolverSettings::From(*m_level, *m_configuration);
    // Filled by position: coins come before planks here, while LevelCounters declares planks
    // first. All the values are ints, so a swapped pair could go unnoticed.
    search.Counters = {m_counters.LevelScore->Value(),         m_counters.CollectCoins->Value(),
                       m_counters.NumOfRemovedWoodenPlanks->Value(), m_counters.CollectGems->Value(),
                       m_counters.CollectHeartGems->Value(),   m_counters.CollectStarGems->Value(),
                       m_counters.CollectEggs->Value(),        m_counters.CollectEggsBrown->Value(),
                       m_counters.CollectSleepingTile->Value()};
    search.Turn.ChangedCells = m_states.ChangedCells->Value().ToVector();
    search.Turn.AwakeSleepingTile = m_states.AwakeSleepingTile->Value();
    search.Turn.FirstMerge = m_firstMerge;
    // Lets Apply tell the cells that were already in the state from those the solve appended.
    request.ChangedBefore = search.Turn.ChangedCells.size();
    return request;
}

std::shared_ptr<FieldChangesResult> CalculateFieldChangesCommand::Apply(const Request& request,
                                                                        FieldChangesSolveWorker::Solved solved) {
    const FieldChangesTurn& turn = solved.Turn;
    FieldChangesOutcome& outcome = solved.Outcome;
    // Stored before the result is checked, so the one-time first merge counts as used even when
    // the search finishes nothing.
    m_firstMerge = turn.FirstMerge;
    m_lastStats = outcome.Stats;
    if (outcome.Stats.BudgetReached)
        WarnCallBudgetReached(m_level->Id().value_or(""), request.Search.Turn.ChangedCells, request.Search.Settings, outcome.Stats);

    // Adds the cells appended before the search began, even without a result. With 2 cells at the
    // request, 38 at the search start and 45 at the end, this loop adds indexes 2 to 37 and the
    // later one 38 to 44.
    for (std::size_t i = request.ChangedBefore; i < outcome.ChangedCellsAtSearchStart; ++i) m_states.ChangedCells->Add(turn.ChangedCells[i]);
    // An empty tile in the solved turn means it was collected; the state is written only if it
    // still holds a value.
    if (!turn.AwakeSleepingTile && m_states.AwakeSleepingTile->Value()) m_states.AwakeSleepingTile->SetValue(std::nullopt);
    // The addition states keep the values of an earlier solve here, so a caller has to test for
    // null before reading them.
    if (!outcome.Result) {
        m_states.WasMerging->SetValue(false);
        return nullptr;
    }
    m_states.WasMerging->SetValue(outcome.WasMerging);
    for (std::size_t i = outcome.ChangedCellsAtSearchStart; i < turn.ChangedCells.size(); ++i)
        m_states.ChangedCells->Add(turn.ChangedCells[i]);
    const FieldChangesTotals& t = outcome.Totals;
    // Totals replace the previous values and are not added to them, so a kind with nothing
    // collected goes back to its zero total.
    m_states.ScoreAddition->SetValue(t.Score);
    m_states.WoodAddition->SetValue(t.Wood);
    m_states.GoldenCoinsAddition->SetValue(t.GoldenCoins);
    m_states.GemsAddition->SetValue(t.Gems);
    m_states.HeartGemsAddition->SetValue(t.HeartGems);
    m_states.StarGemsAddition->SetValue(t.StarGems);
    m_states.EggsAddition->SetValue(t.Eggs);
    m_states.EggsBrownAddition->SetValue(t.EggsBrown);
    m_states.SleepingTileAddition->SetValue(t.SleepingTile);
    // Moves the result out of solved, so nothing may read outcome.Result after this.
    return std::make_shared<FieldChangesResult>(std::move(*outcome.Result));
}

std::shared_ptr<FieldChangesResult> CalculateFieldChangesCommand::Execute(FieldModel board) {
    const Request request = Prepare(std::move(board));
    if (m_worker) return Apply(request, m_worker->SolveNow(request.Search));
    FieldChangesSolveWorker::Solved solved;
    // Solve updates the turn it is given. Working on a copy keeps the request's turn as it was at
    // the start, which is what the budget warning in Apply reports.
    solved.Turn = request.Search.Turn;
    const FieldChangesSolveWorker::Request& search = request.Search;
    solved.Outcome = m_solver.Solve(search.Board, search.Settings, search.Counters, solved.Turn);
    return Apply(request, std::move(solved));
}

Engine::Task<std::shared_ptr<FieldChangesResult>> CalculateFieldChangesCommand::ExecuteAsync(FieldModel board,
                                                                                             Engine::CancellationToken token) {
    using ResultTask = Engine::Task<std::shared_ptr<Result>>;
    // The search runs inside this call and the task returned is already finished. Exceptions
    // become a faulted task, so callers handle errors the same way on both paths; the token is not
    // consulted here.
    if (!m_worker) {
        try {
            return ResultTask::FromResult(Execute(std::move(board)));
        } catch (...) {
            return ResultTask::FromException(std::current_exception());
        }
    }
    // A weak reference, so a pending search does not keep the command alive. It is already expired
    // here when no shared_ptr owns the command.
    std::weak_ptr<CalculateFieldChangesCommand> self = weak_from_this();
    if (self.expired())
        return ResultTask::FromException(std::make_exception_ptr(Engine::InvalidOperationError(
            "CalculateFieldChangesCommand solves on workers only while a shared_ptr holds it.")));
    // Shared with the callbacks, because Apply needs the same request that started the search
    // after this function has returned.
    auto request = std::make_shared<const Request>(Prepare(std::move(board)));
    Engine::TaskCompletionSource<std::shared_ptr<Result>> source;
    Engine::Task<FieldChangesSolveWorker::Solved> work = m_worker->Solve(request->Search, token);
    // On the thread that completes the search: hand the outcome to the main thread, which
    // applies it unless the token or the command went in the meantime.
    work.OnCompleted([self, request, source, token, work]() mutable {
        Engine::MainThreadDispatcher::Current().Post([self = std::move(self), request = std::move(request), source, token,
                                                      work = std::move(work)]() mutable {
            // The lock keeps the command alive until this callback ends, so it cannot be destroyed
            // halfway through Apply.
            const std::shared_ptr<CalculateFieldChangesCommand> command = self.lock();
            // Tested before the error, so a search that failed after the token was cancelled ends
            // as cancelled, not faulted.
            if (!command || token.IsCancellationRequested() || work.IsCanceled()) {
                if (work.IsFaulted()) (void)work.Exception(); // dropped with the result
                source.TrySetCanceled();
                return;
            }
            // A failed search is passed on before Apply is reached, so the states and m_firstMerge
            // stay unchanged.
            if (std::exception_ptr error = work.Exception()) {
                source.TrySetException(error);
                return;
            }
            // Apply may throw as well, for example while building the result. Without the catch
            // the source would never complete and a caller awaiting the task would wait forever.
            // State writes made before the throw remain.
            try {
                source.TrySetResult(command->Apply(*request, work.Result()));
            } catch (...) {
                source.TrySetException(std::current_exception());
            }
        });
    });
    return source.Task();
}

} // namespace Client::Runtime
