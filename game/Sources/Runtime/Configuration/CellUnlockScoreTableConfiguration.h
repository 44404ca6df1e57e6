#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Client::Runtime {

// Named scores at which cells locked by a score table open ("ScoreTable": name -> score,
// in the order of the text).
struct CellUnlockScoreTableConfiguration {
    std::vector<std::pair<std::string, int>> ScoreTable;

    std::optional<int> Find(std::string_view name) const {
        for (const auto& [key, score] : ScoreTable)
            if (key == name) return score;
        return std::nullopt;
    }
};

} // namespace Client::Runtime
