/*
 * Keeps a level's targets and settings together in one Values struct. The getters give plain
 * numbers with a default for an absent setting, while Settings shows whether it was present. There
 * are no single setters: to change one value, copy Settings, edit the copy and pass it to
 * Initialize, as UpdateFrom does.
 */
#pragma once

#include <optional>
#include <string>

namespace Client::Runtime {

// A level's targets and its optional per-level settings. An absent setting reads
// as 0, 0.0 or false, except ScaleBRC, which reads 1.0. A target of 0 is no goal.
class OverrideLevelConfiguration {
public:
    // The nineteen values in declaration order; the eight settings keep their presence.
    struct Values {
        // Presence matters here, because UpdateFrom fills only what is absent: a CurrencyReward of
        // 0 set by the level stays 0, while a missing one takes the generic value.
        std::optional<float> GameBoardRotation;
        std::optional<int> CurrencyReward;
        std::optional<int> MaxBlockSize;
        std::optional<int> PlayOnCost;
        std::optional<int> CurrencyRewardMultiplier;
        std::optional<bool> IsHard;
        std::optional<int> TrophyCount;
        std::optional<float> ScaleBRC;
        int TargetScore = 0;
        int TargetWoodPlanks = 0;
        int TargetCoins = 0;
        int TargetGems = 0;
        int TargetHeartGems = 0;
        int TargetStarGems = 0;
        // These two texts are optional but not among the eight settings: UpdateFrom leaves them as
        // they are.
        std::optional<std::string> InvisibleHand;
        std::optional<std::string> BankStackInjection;
        int TargetEggs = 0;
        int TargetEggsBrown = 0;
        int TargetSleepingTile = 0;

        // Compares presence too: an absent TrophyCount differs from a stored 0, although the
        // getter returns 0 for both.
        friend bool operator==(const Values&, const Values&) = default;
    };

    OverrideLevelConfiguration() = default;
    explicit OverrideLevelConfiguration(Values values) : m_values(std::move(values)) {}
    // Virtual so that a derived object can be deleted through a pointer to this class. Declaring
    // it suppresses the implicit moves, which is why the copy and move operations are spelled out
    // below.
    virtual ~OverrideLevelConfiguration() = default;
    OverrideLevelConfiguration(const OverrideLevelConfiguration&) = default;
    OverrideLevelConfiguration& operator=(const OverrideLevelConfiguration&) = default;
    OverrideLevelConfiguration(OverrideLevelConfiguration&&) noexcept = default;
    OverrideLevelConfiguration& operator=(OverrideLevelConfiguration&&) noexcept = default;

    // Replaces the whole set, so a value left out of the argument goes back to its default or to
    // absent. References obtained earlier from Settings show the new values.
    void Initialize(Values values) { m_values = std::move(values); }
    // The stored values, with the presence of each optional setting.
    const Values& Settings() const noexcept { return m_values; }

    float GameBoardRotation() const noexcept { return m_values.GameBoardRotation.value_or(0.0f); }
    int CurrencyReward() const noexcept { return m_values.CurrencyReward.value_or(0); }
    int MaxBlockSize() const noexcept { return m_values.MaxBlockSize.value_or(0); }
    int PlayOnCost() const noexcept { return m_values.PlayOnCost.value_or(0); }
    int CurrencyRewardMultiplier() const noexcept { return m_values.CurrencyRewardMultiplier.value_or(0); }
    bool IsHard() const noexcept { return m_values.IsHard.value_or(false); }
    int TrophyCount() const noexcept { return m_values.TrophyCount.value_or(0); }
    // Only absence gives 1.0; a stored 0.0 is returned as it is.
    float ScaleBRC() const noexcept { return m_values.ScaleBRC.value_or(1.0f); }

    int TargetScore() const noexcept { return m_values.TargetScore; }
    int TargetWoodPlanks() const noexcept { return m_values.TargetWoodPlanks; }
    int TargetCoins() const noexcept { return m_values.TargetCoins; }
    int TargetGems() const noexcept { return m_values.TargetGems; }
    int TargetHeartGems() const noexcept { return m_values.TargetHeartGems; }
    int TargetStarGems() const noexcept { return m_values.TargetStarGems; }
    // Returned with its presence, unlike the settings above, so the caller must handle the absent
    // case.
    const std::optional<std::string>& InvisibleHand() const noexcept { return m_values.InvisibleHand; }
    const std::optional<std::string>& BankStackInjection() const noexcept { return m_values.BankStackInjection; }
    int TargetEggs() const noexcept { return m_values.TargetEggs; }
    int TargetEggsBrown() const noexcept { return m_values.TargetEggsBrown; }
    int TargetSleepingTile() const noexcept { return m_values.TargetSleepingTile; }

private:
    Values m_values;
};

} // namespace Client::Runtime
