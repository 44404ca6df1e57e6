/*
 * Builds fixed hex-shaped boards as cell strings, column by column and without randomness, so
 * repeated runs get the same layout. One builder fills every cell and returns a parsed
 * configuration. The other leaves about two cells in three empty and returns JSON, which a caller
 * can parse or nest in a larger document.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"

namespace BenchSupport {

// 61 cells (columns of 5 to 9 cells), each with six chips of four colours.
inline std::shared_ptr<Client::Runtime::LevelConfiguration> Level61(int targetScore) {
    std::vector<std::string> cells;
    const char* stacks[] = {"aabbcc", "abcdab", "ddccba", "abab0a", "ccccdd", "dabxcd"};
    int n = 0;
    for (int x = -4; x <= 4; ++x) {
        const int count = 9 - (x < 0 ? -x : x);
        for (int i = 0; i < count; ++i) {
            // Integer division centres the column: 5 cells give y from -2 to 2, 8 cells give -4 to
            // 3.
            const int y = i - count / 2;
            cells.push_back("pos:" + std::to_string(x) + "." + std::to_string(y) + ";stack:" + stacks[n++ % 6]);
        }
    }
    nlohmann::ordered_json json = {{"Id", "bench"}, {"Field", {{"CellsString", cells}}}, {"TargetScore", targetScore}};
    return std::make_shared<Client::Runtime::LevelConfiguration>(json.get<Client::Runtime::LevelConfiguration>());
}

// The level JSON of a hex board of the given radius; every third cell holds a stack.
inline nlohmann::ordered_json SparseHexLevelJson(int radius) {
    std::vector<std::string> cells;
    const char* stacks[] = {"aab", "bcc", "ca"};
    int n = 0;
    for (int x = -radius; x <= radius; ++x) {
        // Radius 4 gives 61 cells in all, radius 3 gives 37.
        const int count = 2 * radius + 1 - (x < 0 ? -x : x);
        for (int i = 0; i < count; ++i) {
            std::string cell = "pos:" + std::to_string(x) + "." + std::to_string(i - count / 2);
            // n runs on across columns: 0, 3 and 6 take aab, bcc and ca, then 9 starts again at
            // aab.
            if (n % 3 == 0) cell.append(";stack:").append(stacks[(n / 3) % 3]);
            cells.push_back(cell);
            ++n;
        }
    }
    return {{"Id", "bench"}, {"Field", {{"CellsString", cells}}}, {"TargetScore", 100000}, {"MaxBlockSize", 5},
            {"Colors", {"a", "b", "c"}}};
}

} // namespace BenchSupport
