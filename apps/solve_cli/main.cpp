#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/SolverDocument.h"

// solve_cli [--compact] [FILE]: reads a solver document (docs/solver.md) from FILE, or
// from standard input when FILE is absent or "-", and prints the chosen result as
// JSON. Warnings about the input go to standard error. Exit status: 0 solved,
// 2 unreadable input or bad arguments.
int main(int argc, char** argv) {
    bool compact = false;
    std::string path = "-";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--compact") {
            compact = true;
        } else if (arg == "--help" || arg == "-h") {
            std::printf("usage: solve_cli [--compact] [FILE]\n");
            return 0;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            std::fprintf(stderr, "solve_cli: unknown option '%s'\n", argv[i]);
            return 2;
        } else {
            path = arg;
        }
    }

    try {
        const std::string text = Client::Runtime::SolverDocument::ReadInputFile(path);
        const auto output = Client::Runtime::SolverDocument::SolveText(text);
        std::cout << output.dump(compact ? -1 : 2) << '\n';
    } catch (const std::exception& error) {
        std::fprintf(stderr, "solve_cli: %s\n", error.what());
        return 2;
    }
    return 0;
}
