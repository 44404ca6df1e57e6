#include "game/Sources/Runtime/Configuration/GameConfiguration.h"

#include <string>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationJson.h"

namespace Client::Runtime {

using Json = nlohmann::ordered_json;

void to_json(Json& json, const MultipliersConfiguration& c) {
    json = Json{{"DelayBeforeBlockRemove", c.DelayBeforeBlockRemove},
                {"DelayBetweenFlipAnimation", c.DelayBetweenFlipAnimation},
                {"FlipAnimationDuration", c.FlipAnimationDuration}};
}

void from_json(const Json& json, MultipliersConfiguration& c) {
    using namespace ConfigurationJson;
    constexpr std::string_view record = "MultipliersConfiguration";
    c = MultipliersConfiguration{};
    ReadFloat(json, "DelayBeforeBlockRemove", c.DelayBeforeBlockRemove, record);
    ReadFloat(json, "DelayBetweenFlipAnimation", c.DelayBetweenFlipAnimation, record);
    ReadFloat(json, "FlipAnimationDuration", c.FlipAnimationDuration, record);
}

void to_json(Json& json, const GameConfiguration& c) {
    json = Json::object();
    json["ScorePerChip"] = c.ScorePerChip;
    json["TargetProgressionWeight"] = c.TargetProgressionWeight;
    json["MovementSolverMergeWeight"] = c.MovementSolverMergeWeight;
    json["MovementSolverTilesWeight"] = c.MovementSolverTilesWeight;
    json["RevealedBlockWeight"] = c.RevealedBlockWeight;
    json["MergeDepthThresholdStep"] = c.MergeDepthThresholdStep;
    json["MergeSearchCallBudget"] = c.MergeSearchCallBudget;
    json["DelayBeforeBlockRemove"] = c.DelayBeforeBlockRemove;
    json["DelayBetweenFlipAnimation"] = c.DelayBetweenFlipAnimation;
    json["FlipAnimationDuration"] = c.FlipAnimationDuration;
    json["MaxMergeTime"] = c.MaxMergeTime;
    if (c.TimingsMultipliers) {
        Json map = Json::object();
        for (const auto& [count, multipliers] : *c.TimingsMultipliers) map[std::to_string(count)] = multipliers;
        json["TimingsMultipliers"] = std::move(map);
    } else {
        json["TimingsMultipliers"] = nullptr;
    }
}

void from_json(const Json& json, GameConfiguration& c) {
    using namespace ConfigurationJson;
    constexpr std::string_view record = "GameConfiguration";
    c = GameConfiguration{};
    if (!json.is_object()) {
        WarnType(record, "<record>", json, "an object");
        return;
    }
    ReadInt(json, "ScorePerChip", c.ScorePerChip, record);
    ReadFloat(json, "TargetProgressionWeight", c.TargetProgressionWeight, record);
    ReadFloat(json, "MovementSolverMergeWeight", c.MovementSolverMergeWeight, record);
    ReadFloat(json, "MovementSolverTilesWeight", c.MovementSolverTilesWeight, record);
    ReadFloat(json, "RevealedBlockWeight", c.RevealedBlockWeight, record);
    ReadInt(json, "MergeDepthThresholdStep", c.MergeDepthThresholdStep, record);
    ReadInt(json, "MergeSearchCallBudget", c.MergeSearchCallBudget, record);
    ReadInt(json, "DelayBeforeBlockRemove", c.DelayBeforeBlockRemove, record);
    ReadInt(json, "DelayBetweenFlipAnimation", c.DelayBetweenFlipAnimation, record);
    ReadInt(json, "FlipAnimationDuration", c.FlipAnimationDuration, record);
    ReadFloat(json, "MaxMergeTime", c.MaxMergeTime, record);
    if (const Json* map = Find(json, "TimingsMultipliers"); map && !map->is_null()) {
        if (!map->is_object()) {
            WarnType(record, "TimingsMultipliers", *map, "an object of combo counts");
        } else {
            c.TimingsMultipliers.emplace();
            NumberKeyedEntries read(*c.TimingsMultipliers, record);
            for (auto it = map->begin(); it != map->end(); ++it) {
                const std::string& key = it.key();
                const std::optional<int> count = NumberKey(key);
                if (!count || !it->is_object()) {
                    Engine::Log::Warning("{}: the timing multipliers entry \"{}\" is skipped", record, key);
                    continue;
                }
                read.Put(*count, it->get<MultipliersConfiguration>(), key);
            }
        }
    }
    if (c.MergeDepthThresholdStep < 1) {
        Engine::Log::Warning("{}: MergeDepthThresholdStep {} is below 1; 3 is used", record, c.MergeDepthThresholdStep);
        c.MergeDepthThresholdStep = 3;
    }
    if (c.MergeSearchCallBudget < 1) {
        const int budget = GameConfiguration{}.MergeSearchCallBudget;
        Engine::Log::Warning("{}: MergeSearchCallBudget {} is below 1; {} is used", record, c.MergeSearchCallBudget, budget);
        c.MergeSearchCallBudget = budget;
    }
}

std::optional<GameConfiguration> GameConfiguration::Parse(std::string_view text) {
    return HandConfigurationJson::ParseRecord<GameConfiguration>(text, TypeName);
}

} // namespace Client::Runtime
