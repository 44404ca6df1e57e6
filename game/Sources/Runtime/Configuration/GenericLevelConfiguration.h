#pragma once

#include <nlohmann/json.hpp>

namespace Client::Runtime {

// The defaults of the eight optional level settings, for every level. JSON keys are
// the constructor's parameter names ("playon_cost", "max_block_size", ...).
class GenericLevelConfiguration final {
public:
    GenericLevelConfiguration() = default;
    GenericLevelConfiguration(int playon_cost, int max_block_size, int currency_reward, float game_board_rotation,
                              int currency_reward_multiplier, float scale_brc, bool is_hard, int trophy_count)
        : m_playOnCost(playon_cost), m_maxBlockSize(max_block_size), m_currencyReward(currency_reward),
          m_gameBoardRotation(game_board_rotation), m_currencyRewardMultiplier(currency_reward_multiplier),
          m_scaleBRC(scale_brc), m_isHard(is_hard), m_trophyCount(trophy_count) {}

    int PlayOnCost() const noexcept { return m_playOnCost; }
    int MaxBlockSize() const noexcept { return m_maxBlockSize; }
    int CurrencyReward() const noexcept { return m_currencyReward; }
    float GameBoardRotation() const noexcept { return m_gameBoardRotation; }
    int CurrencyRewardMultiplier() const noexcept { return m_currencyRewardMultiplier; }
    float ScaleBRC() const noexcept { return m_scaleBRC; }
    bool IsHard() const noexcept { return m_isHard; }
    int TrophyCount() const noexcept { return m_trophyCount; }

private:
    int m_playOnCost = 0;
    int m_maxBlockSize = 0;
    int m_currencyReward = 0;
    float m_gameBoardRotation = 0.0f;
    int m_currencyRewardMultiplier = 0;
    float m_scaleBRC = 0.0f;
    bool m_isHard = false;
    int m_trophyCount = 0;
};

void to_json(nlohmann::ordered_json& json, const GenericLevelConfiguration& configuration);
// Missing keys read as 0 or false; a value of the wrong type is logged and read as 0.
void from_json(const nlohmann::ordered_json& json, GenericLevelConfiguration& configuration);

} // namespace Client::Runtime
