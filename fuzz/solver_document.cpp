#include "engine/Core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/SolverDocument.h"

// The document solve_cli reads: solving fails only with the base library's errors
// (FormatError for a document that describes no board). The board limits are smaller
// than solve_cli's so that one input stays well inside the run's time-out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = Fuzz::ParseJson(Fuzz::Text(data, size));
    if (!json) return 0;
    Client::Runtime::SolverDocument::Limits limits;
    limits.MaxCells = 64;
    limits.MaxChips = 256;
    try {
        const auto output = Client::Runtime::SolverDocument::Solve(*json, limits);
        (void)output.dump();
    } catch (const Engine::Error&) {
    }
    return 0;
}
