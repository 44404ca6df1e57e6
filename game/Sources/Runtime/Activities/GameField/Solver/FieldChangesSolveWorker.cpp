/*
 * Pool tasks and direct calls both go through Run, which holds the searcher's mutex for a whole
 * search, so they take turns on one set of solver buffers.
 */
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolveWorker.h"

#include <utility>

#include "engine/Core/Errors.h"

namespace Client::Runtime {

FieldChangesSolveWorker::FieldChangesSolveWorker(std::shared_ptr<Engine::WorkerPool> workers) : m_workers(std::move(workers)) {
    if (!m_workers) throw Engine::ArgumentNullError("FieldChangesSolveWorker needs a worker pool (it is null).");
}

FieldChangesSolveWorker::Solved FieldChangesSolveWorker::Run(Searcher& searcher, const Request& request,
                                                             const Engine::CancellationToken& token) {
    // Checked before the lock, so a request already cancelled doesn't wait behind a running
    // search; the solver checks again once the lock is held.
    token.ThrowIfCancellationRequested();
    std::lock_guard lock(searcher.mutex);
    Solved solved;
    // The solver edits the turn in place, for example appending touched cells, so it gets a copy.
    solved.Turn = request.Turn;
    solved.Outcome = searcher.solver.Solve(request.Board, request.Settings, request.Counters, solved.Turn, token);
    return solved;
}

Engine::Task<FieldChangesSolveWorker::Solved> FieldChangesSolveWorker::Solve(Request request, Engine::CancellationToken token) {
    // Captures the searcher, not this, so a queued search can outlive this object.
    return m_workers->Run([searcher = m_searcher, request = std::move(request), token = std::move(token)] {
        return Run(*searcher, request, token);
    });
}

FieldChangesSolveWorker::Solved FieldChangesSolveWorker::SolveNow(const Request& request, const Engine::CancellationToken& token) {
    return Run(*m_searcher, request, token);
}

} // namespace Client::Runtime
