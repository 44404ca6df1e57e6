/*
 * Converts the level defaults to and from JSON, using the same eight snake_case keys in both
 * directions, so a key must be renamed in both functions at once.
 */
#include "game/Sources/Runtime/Configuration/GenericLevelConfiguration.h"

#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"

namespace Client::Runtime {

void to_json(nlohmann::ordered_json& json, const GenericLevelConfiguration& c) {
    json = nlohmann::ordered_json::object();
    json["playon_cost"] = c.PlayOnCost();
    json["max_block_size"] = c.MaxBlockSize();
    json["currency_reward"] = c.CurrencyReward();
    json["game_board_rotation"] = c.GameBoardRotation();
    json["currency_reward_multiplier"] = c.CurrencyRewardMultiplier();
    json["scale_brc"] = c.ScaleBRC();
    json["is_hard"] = c.IsHard();
    json["trophy_count"] = c.TrophyCount();
}

void from_json(const nlohmann::ordered_json& json, GenericLevelConfiguration& c) {
    using namespace ConfigurationJson;
    constexpr std::string_view record = "GenericLevelConfiguration";
    // The class has no setters, so values are gathered in locals and passed to the constructor
    // together. Their initial 0 or false is what a missing key gives.
    int playOnCost = 0, maxBlockSize = 0, currencyReward = 0, multiplier = 0, trophies = 0;
    float rotation = 0.0f, scaleBrc = 0.0f;
    bool isHard = false;
    ReadInt(json, "playon_cost", playOnCost, record);
    ReadInt(json, "max_block_size", maxBlockSize, record);
    ReadInt(json, "currency_reward", currencyReward, record);
    ReadFloat(json, "game_board_rotation", rotation, record);
    ReadInt(json, "currency_reward_multiplier", multiplier, record);
    ReadFloat(json, "scale_brc", scaleBrc, record);
    ReadBool(json, "is_hard", isHard, record);
    ReadInt(json, "trophy_count", trophies, record);
    // Replaces the whole object, so no earlier value survives. Arguments go by position, and
    // several share a type: a swapped pair would compile unnoticed.
    c = GenericLevelConfiguration(playOnCost, maxBlockSize, currencyReward, rotation, multiplier, scaleBrc, isHard, trophies);
}

} // namespace Client::Runtime
