/*
 * Converts between the editable layout and the level record, and borrows that record's JSON code
 * so both keep the same keys. Writing goes from layout to level to JSON, and reading takes the way
 * back, with a correction for absent keys.
 */
#include "game/Sources/Runtime/Configuration/LevelLayoutConfig.h"

#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"

namespace Client::Runtime {

LevelLayoutConfig::LevelLayoutConfig(const LevelConfiguration& level)
    : OverrideLevelConfiguration::Values(level.Settings()), Id(level.Id()), ContentHash(level.ContentHash()),
      BankId(level.BankId()), Colors(level.Colors()), Field(level.Field()),
      PredefinedHandBRC(level.PredefinedHandBRC()) {}

// Takes the private members directly, as a friend of the level, because its public accessors
// return const references that could only be copied.
LevelLayoutConfig::LevelLayoutConfig(LevelConfiguration&& level)
    : OverrideLevelConfiguration::Values(level.Settings()), Id(std::move(level.m_id)),
      ContentHash(std::move(level.m_contentHash)), BankId(level.m_bankId), Colors(std::move(level.m_colors)),
      Field(std::move(level.m_field)), PredefinedHandBRC(std::move(level.m_predefinedHandBRC)) {}

LevelConfiguration LevelLayoutConfig::ToLevelConfiguration() const& {
    return LevelConfiguration(Id, BankId, ContentHash, Colors, Field, PredefinedHandBRC,
                              static_cast<const OverrideLevelConfiguration::Values&>(*this));
}

LevelConfiguration LevelLayoutConfig::ToLevelConfiguration() && {
    // The cast hands over just the inherited settings; the members moved beside it belong to the
    // derived part, so no member is moved twice.
    return LevelConfiguration(std::move(Id), BankId, std::move(ContentHash), std::move(Colors), std::move(Field),
                              std::move(PredefinedHandBRC),
                              std::move(static_cast<OverrideLevelConfiguration::Values&>(*this)));
}

void to_json(nlohmann::ordered_json& json, const LevelLayoutConfig& layout) {
    to_json(json, layout.ToLevelConfiguration());
}

void from_json(const nlohmann::ordered_json& json, LevelLayoutConfig& layout) {
    LevelConfiguration level;
    from_json(json, level);
    LevelLayoutConfig read(std::move(level));
    // The level's reader gives none for an absent key and for a null one, so the JSON is asked
    // again: without "Id" the id becomes empty text, with "Id": null it stays none.
    if (!ConfigurationJson::Find(json, "Id")) read.Id = std::string();
    if (!ConfigurationJson::Find(json, "ContentHash")) read.ContentHash = std::string();
    if (!ConfigurationJson::Find(json, "PredefinedHandBRC")) read.PredefinedHandBRC.emplace();
    layout = std::move(read);
}

} // namespace Client::Runtime
