#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Client::Runtime {

// Named scores at which cells locked by a score table open ("ScoreTable": name -> score,
// in the order of the text).
struct CellUnlockScoreTableConfiguration {
    static constexpr std::string_view ConfigName = "cell_unlock_score_table_configuration";
    static constexpr std::string_view ResourceName = "CellUnlockScoreTableConfiguration";
    static constexpr std::string_view TypeName = "CellUnlockScoreTableConfiguration";

    std::vector<std::pair<std::string, int>> ScoreTable;

    std::optional<int> Find(std::string_view name) const {
        for (const auto& [key, score] : ScoreTable)
            if (key == name) return score;
        return std::nullopt;
    }

    static std::optional<CellUnlockScoreTableConfiguration> Parse(std::string_view text);
};

// A table entry whose score is no whole number is logged and skipped; a name given twice
// keeps its first place and the later score.
void from_json(const nlohmann::ordered_json& json, CellUnlockScoreTableConfiguration& configuration);

} // namespace Client::Runtime
