#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/OrderedMap.h"

namespace Client::Runtime {

// Scores at which cells locked with a score table open, by table name, in text order.
struct CellUnlockScoreTableConfiguration {
    static constexpr std::string_view ConfigName = "cell_unlock_score_table_configuration";
    static constexpr std::string_view ResourceName = "CellUnlockScoreTableConfiguration";
    static constexpr std::string_view TypeName = "CellUnlockScoreTableConfiguration";

    OrderedMap<std::string, int> ScoreTable;

    static std::optional<CellUnlockScoreTableConfiguration> Parse(std::string_view text);
};

// A table entry whose score is no whole number is logged and skipped.
void from_json(const nlohmann::ordered_json& json, CellUnlockScoreTableConfiguration& configuration);

} // namespace Client::Runtime
