#pragma once

#include <memory>
#include <mutex>

#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/WorkerPool.h"
#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolver.h"

namespace Client::Runtime {

// Runs merge searches on a worker pool over inputs it owns (the board and turn are copies
// taken on the caller's thread), one search at a time: the solver's buffers are reused from
// search to search as by a solver on the main thread, so a search here gives exactly what
// FieldChangesSolver::Solve gives on the same inputs.
// - Solve returns at once; the task completes on a worker (code awaiting it resumes on the
//   main thread) with the outcome and the turn states after the search; cancelled when the
//   token is cancelled before or during the search (a running search stops within about a
//   thousand calls); faulted when the search throws.
// - Nothing here touches game state: applying the outcome is the caller's, on its thread.
// - The pool is shared; a worker holds the searcher, never the pool, so dropping the last
//   handle to this object from a completion callback never joins a worker from itself.
class FieldChangesSolveWorker final {
public:
    struct Request {
        FieldModel Board;
        FieldChangesSolverSettings Settings;
        TargetArray Counters{};
        FieldChangesTurn Turn;
    };
    struct Solved {
        FieldChangesOutcome Outcome;
        FieldChangesTurn Turn; // the request's turn as the search left it
    };

    // ArgumentNullError without a pool.
    explicit FieldChangesSolveWorker(std::shared_ptr<Engine::WorkerPool> workers);

    Engine::Task<Solved> Solve(Request request, Engine::CancellationToken token);

    // Solves on the calling thread with the same searcher (waits for a search running on a
    // worker): the synchronous path, for tools and the comparison tests.
    Solved SolveNow(const Request& request, const Engine::CancellationToken& token = Engine::CancellationToken::None());

private:
    struct Searcher {
        std::mutex mutex;
        FieldChangesSolver solver;
    };
    static Solved Run(Searcher& searcher, const Request& request, const Engine::CancellationToken& token);

    std::shared_ptr<Engine::WorkerPool> m_workers;
    std::shared_ptr<Searcher> m_searcher = std::make_shared<Searcher>();
};

} // namespace Client::Runtime
