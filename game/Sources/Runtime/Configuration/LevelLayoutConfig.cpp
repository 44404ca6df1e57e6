#include "game/Sources/Runtime/Configuration/LevelLayoutConfig.h"

#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"

namespace Client::Runtime {

LevelLayoutConfig::LevelLayoutConfig(const LevelConfiguration& level)
    : OverrideLevelConfiguration::Values(level.Settings()), Id(level.Id()), ContentHash(level.ContentHash()),
      BankId(level.BankId()), Colors(level.Colors()), Field(level.Field()),
      PredefinedHandBRC(level.PredefinedHandBRC()) {}

LevelConfiguration LevelLayoutConfig::ToLevelConfiguration() const {
    return LevelConfiguration(Id, BankId, ContentHash, Colors, Field, PredefinedHandBRC,
                              static_cast<const OverrideLevelConfiguration::Values&>(*this));
}

void to_json(nlohmann::ordered_json& json, const LevelLayoutConfig& layout) {
    to_json(json, layout.ToLevelConfiguration());
}

void from_json(const nlohmann::ordered_json& json, LevelLayoutConfig& layout) {
    LevelConfiguration level;
    from_json(json, level);
    LevelLayoutConfig read(level);
    if (!ConfigurationJson::Find(json, "Id")) read.Id = std::string();
    if (!ConfigurationJson::Find(json, "ContentHash")) read.ContentHash = std::string();
    if (!ConfigurationJson::Find(json, "PredefinedHandBRC")) read.PredefinedHandBRC.emplace();
    layout = std::move(read);
}

} // namespace Client::Runtime
