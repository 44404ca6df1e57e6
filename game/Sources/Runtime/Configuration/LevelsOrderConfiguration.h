#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/OrderedMap.h"
#include "game/Sources/Runtime/Configuration/OverrideLevelConfiguration.h"

namespace Client::Runtime {

// The journey order: (level id, override or null) pairs; a pair's position is the level
// index, the player's CurrentLevel for the level to play next. The override is carried and
// written back; the level choice reads the id alone. Levels is cleared and refilled in
// place by the chapter-set download.
class LevelsOrderConfiguration final {
public:
    using Entry = std::pair<std::optional<std::string>, std::shared_ptr<OverrideLevelConfiguration>>;

    static constexpr std::string_view ResourceName = "LevelsOrderConfiguration";
    static constexpr std::string_view FileName = "LevelsOrderConfiguration.json";

    std::vector<Entry> Levels;

    LevelsOrderConfiguration() = default;
    // New containers holding the same elements.
    LevelsOrderConfiguration(const LevelsOrderConfiguration&) = default;
    LevelsOrderConfiguration& operator=(const LevelsOrderConfiguration&) = default;
    LevelsOrderConfiguration(LevelsOrderConfiguration&&) noexcept = default;
    LevelsOrderConfiguration& operator=(LevelsOrderConfiguration&&) noexcept = default;

    // The "LevelsOrder" map: level id -> override, in the order of the text.
    const OrderedMap<std::string, std::shared_ptr<OverrideLevelConfiguration>>& LevelsOrder() const noexcept {
        return m_levelsOrder;
    }
    void SetLevelsOrder(OrderedMap<std::string, std::shared_ptr<OverrideLevelConfiguration>> levelsOrder) {
        m_levelsOrder = std::move(levelsOrder);
    }

    // Whether some pair has the id (ordinal comparison).
    bool Contains(const std::optional<std::string>& id) const;

    // The order of a JSON text; none, with an error logged, when the text is no JSON object.
    static std::optional<LevelsOrderConfiguration> Parse(std::string_view text);

private:
    OrderedMap<std::string, std::shared_ptr<OverrideLevelConfiguration>> m_levelsOrder;
};

// "Levels": [{"Item1": id, "Item2": override or null}, ...] and "LevelsOrder": {id: override}.
// When a text has "LevelsOrder" and no "Levels", Levels is built from LevelsOrder in the order
// of its keys. Both keys are written. An override has the keys of the level record's targets
// and settings (the settings only when present). Bad entries are logged and skipped.
void to_json(nlohmann::ordered_json& json, const LevelsOrderConfiguration& order);
void from_json(const nlohmann::ordered_json& json, LevelsOrderConfiguration& order);

void to_json(nlohmann::ordered_json& json, const OverrideLevelConfiguration& override);
void from_json(const nlohmann::ordered_json& json, OverrideLevelConfiguration& override);

} // namespace Client::Runtime
