/*
 * Fills the score table from a JSON record, starting from an empty table, so a value that is no
 * such record leaves no entries behind.
 */
#include "game/Sources/Runtime/Configuration/CellUnlockScoreTableConfiguration.h"

#include "game/Sources/Runtime/Configuration/FeatureConfigurationJson.h"

namespace Client::Runtime {

void from_json(const nlohmann::ordered_json& json, CellUnlockScoreTableConfiguration& c) {
    using namespace FeatureConfigurationJson;
    constexpr std::string_view record = CellUnlockScoreTableConfiguration::TypeName;
    c = CellUnlockScoreTableConfiguration{};
    if (!IsRecord(json, record)) return;
    HandConfigurationJson::ForEachMember(json, "ScoreTable", record, [&](const std::string& name, const Json& value) {
        const std::optional<int> score = ConfigurationJson::AsInt(value);
        if (!score) {
            ConfigurationJson::WarnType(record, name, value, "a whole number");
            return;
        }
        // The scan keeps first places: with a=1, b=2 held, a later a=5 gives a=5, b=2. Inside the
        // loop, value is the table's int and hides the JSON parameter, which has already been read
        // into score.
        for (auto& [key, value] : c.ScoreTable)
            if (key == name) {
                value = *score;
                return;
            }
        c.ScoreTable.emplace_back(name, *score);
    });
}

std::optional<CellUnlockScoreTableConfiguration> CellUnlockScoreTableConfiguration::Parse(std::string_view text) {
    return HandConfigurationJson::ParseRecord<CellUnlockScoreTableConfiguration>(text, TypeName);
}

} // namespace Client::Runtime
