#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/FieldConfiguration.h"
#include "game/Sources/Runtime/Configuration/OverrideLevelConfiguration.h"

namespace Client::Runtime {

struct LevelLayoutConfig;

// One level: identity, colour letters, board, targets, settings and fixed hands.
// Built once; UpdateFrom is the one change applied afterwards.
class LevelConfiguration final : public OverrideLevelConfiguration {
public:
    // Bank refresh count -> the stacks of the hand dealt then, one string per slot,
    // chips bottom first; keeps the order of the level's text.
    using PredefinedHands = std::vector<std::pair<int, std::vector<std::string>>>;

    LevelConfiguration() = default;
    LevelConfiguration(std::optional<std::string> id, int bankId, std::optional<std::string> contentHash,
                       std::vector<Chip> colors, std::optional<FieldConfiguration> field,
                       std::optional<PredefinedHands> predefinedHandBRC, Values values);
    // A copy with another colour list; everything else, presence of settings included, is kept.
    LevelConfiguration(const LevelConfiguration& other, std::vector<Chip> colors);
    LevelConfiguration(const LevelConfiguration&) = default;
    LevelConfiguration& operator=(const LevelConfiguration&) = default;
    LevelConfiguration(LevelConfiguration&&) noexcept = default;
    LevelConfiguration& operator=(LevelConfiguration&&) noexcept = default;

    const std::optional<std::string>& Id() const noexcept { return m_id; }
    int BankId() const noexcept { return m_bankId; }
    const std::optional<std::string>& ContentHash() const noexcept { return m_contentHash; }
    const std::vector<Chip>& Colors() const noexcept { return m_colors; }
    const std::optional<FieldConfiguration>& Field() const noexcept { return m_field; }
    const std::optional<PredefinedHands>& PredefinedHandBRC() const noexcept { return m_predefinedHandBRC; }

private:
    friend struct LevelLayoutConfig; // moves the members out and in without copies

    std::optional<std::string> m_id;
    int m_bankId = 0;
    std::optional<std::string> m_contentHash;
    std::vector<Chip> m_colors;
    std::optional<FieldConfiguration> m_field;
    std::optional<PredefinedHands> m_predefinedHandBRC;
};

// The level JSON: PascalCase keys ("Id", "Colors", "Field": {"CellsString": [...]},
// the targets, the optional settings only when present). Reading matches keys without
// regard to case; missing keys give null, 0, false or an absent setting; values of
// the wrong type are logged and defaulted. A "MaxBlockSize" below 1 is logged and
// read as absent, so the generic value fills it. A cell string that can't be read
// raises FormatError: such a level can't be built.
void to_json(nlohmann::ordered_json& json, const LevelConfiguration& level);
// Appends an override's targets and the settings it holds (the level and the order files share it).
void WriteOverrideSettings(nlohmann::ordered_json& json, const OverrideLevelConfiguration& override);
void from_json(const nlohmann::ordered_json& json, LevelConfiguration& level);

// from_json that logs every failure (a bad cell string, a non-object) and gives none.
std::optional<LevelConfiguration> TryReadLevelConfiguration(const nlohmann::ordered_json& json);

} // namespace Client::Runtime
