/*
 * Describes the prize wheel as nested JSON records: a configuration holds wheels, and a wheel
 * holds weighted sections. A 32-bit unsigned reader and writer is defined first because a
 * section's fallback field relies on it. The remaining declarations are property adapters, which
 * let behaviour trees observe the selected wheel, a section or a view, and change the player's
 * wheel record.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Sources/Runtime/Configuration/Features/FeatureRecord.h"
#include "game/Sources/Runtime/Configuration/Features/WinnersWheelRewardView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/WinnersWheelData.h"
#include "packages/behaviortree/Core/State/Collection/IReadOnlyStateCollection.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace Client::Runtime::RecordJson {
// The section's "fallback": a whole number from 0 to 4294967295.
template <>
struct Value<std::uint32_t> {
    static Json Write(std::uint32_t value) { return value; }
    static void WriteText(TextWriter& w, std::uint32_t value) { w.Int(value); }
    // The return value tells whether the input was acceptable, not whether `target` changed.
    // `target` is assigned only after a range check, so a rejected value leaves it as it was.
    static bool Read(const Json& json, std::uint32_t& target, std::string_view record, std::string_view key) {
        // Null is accepted and keeps the value already in `target`, which is 0 for a freshly built
        // section.
        if (json.is_null()) return true;
        // The comparison is made in 64 bits before narrowing; casting first would turn 4294967296
        // into 0 and accept it.
        if (json.is_number_unsigned() && json.get<std::uint64_t>() <= 0xFFFFFFFFu) {
            target = static_cast<std::uint32_t>(json.get<std::uint64_t>());
            return true;
        }
        // Covers non-negative numbers held as signed, such as those built in code from an int. An
        // unsigned value too large for the first test gets here too and fails again: 4294967296
        // exceeds the limit, and -1 fails the lower bound.
        if (json.is_number_integer() && json.get<std::int64_t>() >= 0 && json.get<std::int64_t>() <= 0xFFFFFFFF) {
            target = static_cast<std::uint32_t>(json.get<std::int64_t>());
            return true;
        }
        // Reached by strings, booleans, negative or oversized integers and also by fractions; 5.0
        // is refused because it is stored as floating point.
        ConfigurationJson::WarnType(record, key, json, "a 32-bit unsigned integer");
        return false;
    }
};
} // namespace Client::Runtime::RecordJson

namespace Client::Runtime {

// One section of a wheel.
class WinnersWheelRewardConfig {
public:
    static constexpr std::string_view JsonName = "WinnersWheelRewardConfig";

    WinnersWheelRewardConfig() = default;
    WinnersWheelRewardConfig(std::string name, int amount, float weight, std::uint32_t fallback, bool special)
        : m_name(std::move(name)), m_amount(amount), m_weight(weight), m_fallback(fallback), m_special(special) {}
    // Leaves weight at 0, fallback at 0 and the marker off, which suits a section that only has to
    // name a reward and an amount.
    WinnersWheelRewardConfig(std::string name, int amount) : WinnersWheelRewardConfig(std::move(name), amount, 0.0f, 0, false) {}

    const std::string& Name() const noexcept { return m_name; } // reward id
    int Amount() const noexcept { return m_amount; }
    // Nothing here requires the weights of a wheel to add up to 1 or to be positive.
    float Weight() const noexcept { return m_weight; } // weight in the draw
    std::uint32_t Fallback() const noexcept { return m_fallback; } // not read by the game
    bool Special() const noexcept { return m_special; }            // the section shows its marker

    // Being a member, this can reach the private fields, so JSON can fill a section although the
    // class offers no setters. The keys are lower case here, unlike those of the wheel that
    // contains the section.
    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("name", s.m_name);
        v.Field("amount", s.m_amount);
        v.Field("weight", s.m_weight);
        v.Field("fallback", s.m_fallback);
        v.Field("special", s.m_special);
    }

private:
    // Declared in the order of the constructor's initialiser list; keep the two aligned, since
    // members are initialised in declaration order.
    std::string m_name;
    int m_amount = 0;
    float m_weight = 0.0f;
    std::uint32_t m_fallback = 0;
    bool m_special = false;
};

// One wheel.
struct WinnersWheelLevelConfig {
    static constexpr std::string_view JsonName = "WinnersWheelLevelConfig";

    std::string Id;
    // With 50 here, a player whose LevelStartedAt is 50 meets the bound and one at 49 does not.
    int StartLevelMin = 0; // lowest LevelStartedAt this wheel applies to
    int StartLevelMax = 0; // not read by the game
    int ProgressAmount = 0; // wins to fill the wheel
    int EventMinRuns = 0;   // spins it lasts when EventMaxRuns < 2
    int EventMaxRuns = 0;   // spins it lasts when >= 2; -1: not chosen by spin count
    // The order is kept when WinnersWheelRewards publishes the sections, so an index into this
    // vector also fits that collection.
    std::vector<WinnersWheelRewardConfig> Rewards;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        // These keys match the member names exactly, capitals included, while the enclosing
        // configuration uses lower case with underscores. Renaming a member is harmless to stored
        // data as long as its string stays.
        v.Field("Id", s.Id);
        v.Field("StartLevelMin", s.StartLevelMin);
        v.Field("StartLevelMax", s.StartLevelMax);
        v.Field("ProgressAmount", s.ProgressAmount);
        v.Field("EventMinRuns", s.EventMinRuns);
        v.Field("EventMaxRuns", s.EventMaxRuns);
        v.Field("Rewards", s.Rewards);
    }
};

// The top-level record. A default one has a level count of 1 but no wheels, so code looking for a
// wheel has to cope with an empty list.
struct WinnersWheelConfiguration {
    static constexpr std::string_view JsonName = "WinnersWheelConfiguration";
    static constexpr std::string_view TypeName = "WinnersWheelConfiguration";
    static constexpr std::string_view ConfigName = "winners_wheel";
    static constexpr std::string_view ResourceName = "WinnersWheelConfiguration";

    int WinnerWheelLevelCount = 1; // not otherwise read by the game
    // The vector's size is not tied to WinnerWheelLevelCount, so loops should run over the vector
    // itself.
    std::vector<WinnersWheelLevelConfig> WinnerWheelRewards;

    // The result may be empty and must be tested before it is dereferenced.
    static std::optional<WinnersWheelConfiguration> Parse(std::string_view text) {
        return FeatureRecord::Parse<WinnersWheelConfiguration>(text);
    }

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("winner_wheel_level_count", s.WinnerWheelLevelCount);
        v.Field("winner_wheel_rewards", s.WinnerWheelRewards);
    }
};

namespace WinnersWheelConfigurationExtensions {
using Level = BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<const WinnersWheelLevelConfig>>;
using Reward = BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<const WinnersWheelRewardConfig>>;
// Gives an empty collection while the level property holds null.
BehaviorTree::ReadOnlyStateCollectionPtr<WinnersWheelRewardConfig> WinnersWheelRewards(Level rewardDayData);
BehaviorTree::ReadOnlyPropertyPtr<int> Amount(Reward rewardConfigData);
BehaviorTree::ReadOnlyPropertyPtr<int> ProgressAmount(Level rewardDayData);
} // namespace WinnersWheelConfigurationExtensions

namespace WinnerWheelRewardViewExtensions {
// Over the view held by the property, read at every access (an empty reference without one).
using View = BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<WinnersWheelRewardView>>;
BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<Engine::Image>> Icon(View view);
BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<Engine::TextLabel>> Count(View view);
BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<Engine::GameObject>> Special(View view);
} // namespace WinnerWheelRewardViewExtensions

// Read-write properties over the profile's wheel record, each forwarding to its member.
namespace WinnersWheelExtensions {
using Data = std::shared_ptr<WinnersWheelData>;
// Each of these needs a non-null record and shares its ownership, so a property may outlive the
// code that made it.
BehaviorTree::StatePropertyPtr<bool> Unlocked(Data data);
BehaviorTree::StatePropertyPtr<bool> FreeSpinUsed(Data data);
BehaviorTree::StatePropertyPtr<int> WinnersWheelProgress(Data data); // the setter's rule and event
BehaviorTree::StatePropertyPtr<int> LevelStartedAt(Data data);
// Reads and writes the stored number alone; it does not check that the number matches a section of
// the current wheel.
BehaviorTree::StatePropertyPtr<int> RewardId(Data data);
BehaviorTree::StatePropertyPtr<bool> ProgressUpdated(Data data);
BehaviorTree::StatePropertyPtr<int> TotalSpinsCount(Data data);
} // namespace WinnersWheelExtensions

} // namespace Client::Runtime
