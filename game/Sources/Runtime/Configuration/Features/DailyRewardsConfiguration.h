#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/BaseGameServerConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/BoosterType.h"
#include "game/Sources/Runtime/Configuration/Features/FeatureRecord.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace Client::Runtime {

enum class DailyRewardType { Coins = 0, InfinityLife = 1, Booster = 2 };

// One item of the ladder.
struct DailyRewardItemConfiguration {
    static constexpr std::string_view JsonName = "DailyRewardItemConfiguration";

    int RewardId = 0; // rewarded-video items are taken in id order
    bool IsFree = false;
    DailyRewardType RewardType = DailyRewardType::Coins;
    std::optional<BoosterType> Booster; // for RewardType Booster
    int RewardValue = 0; // coins, seconds of infinite lives or a booster count

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("RewardId", s.RewardId);
        v.Field("IsFree", s.IsFree);
        v.Field("RewardType", s.RewardType);
        v.Field("Booster", s.Booster);
        v.Field("RewardValue", s.RewardValue);
    }
};

struct DailyRewardsConfiguration {
    static constexpr std::string_view JsonName = "DailyRewardsConfiguration";
    static constexpr std::string_view TypeName = "DailyRewardsConfiguration";
    static constexpr std::string_view ConfigName = "daily_rewards_config";
    static constexpr std::string_view ResourceName = "DailyRewardsConfiguration";

    int FreeTimeoutSeconds = 0; // cooldown of the free item
    int RvTimeoutSeconds = 0;   // after which the rewarded-video row resets
    std::vector<DailyRewardItemConfiguration> Items;
    int Version = 0;

    // The shared empty configuration the feature compares with.
    static const std::shared_ptr<const DailyRewardsConfiguration>& Empty();

    static std::optional<DailyRewardsConfiguration> Parse(std::string_view text) {
        return FeatureRecord::Parse<DailyRewardsConfiguration>(text);
    }

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("FreeTimeoutSeconds", s.FreeTimeoutSeconds);
        v.Field("RvTimeoutSeconds", s.RvTimeoutSeconds);
        v.Field("Items", s.Items);
        v.Field("Version", s.Version);
    }
};

// Pins one ladder configuration while the player has progress on it (snapshot
// "DailyRewardsConfiguration.json"; a damaged one is logged and served as none).
// Over the run's registry, Configuration raises the not-downloaded-yet error until the
// start-up download has registered the record (also while one is active); made with a
// function (or nothing) in its place, it stands alone and never raises.
class DailyRewardsConfigurationProvider : public BaseGameServerConfigurationProvider<DailyRewardsConfiguration> {
public:
    static constexpr const char* FileName = "DailyRewardsConfiguration.json";
    // The record the start-up download registered; null when absent.
    using Downloaded = std::function<std::shared_ptr<const DailyRewardsConfiguration>()>;

    DailyRewardsConfigurationProvider(std::shared_ptr<PlayerProfile> profile, std::filesystem::path folder, Downloaded downloaded = {});
    // The downloaded record is the registry's (null registry: standing alone).
    DailyRewardsConfigurationProvider(std::shared_ptr<PlayerProfile> profile, std::filesystem::path folder,
                                      std::shared_ptr<DownloadedConfigurations> registry);

    // The active configuration: held; else, at no progress, the newest one adopted; else
    // the snapshot (not rewritten), or the newest one adopted when there is none. Null when
    // nothing can be found. Not gated itself.
    std::shared_ptr<const DailyRewardsConfiguration> GetConfiguration() override;
    // The download, else the built-in resource, becomes active and is written to the
    // snapshot; without either nothing changes.
    void AssignNewActiveConfiguration();
    std::shared_ptr<const DailyRewardsConfiguration> GetRemoteDailyRewardsConfiguration();
    std::shared_ptr<const DailyRewardsConfiguration> GetCachedDailyRewardsConfiguration() const;

private:
    std::shared_ptr<PlayerProfile> m_profile;
    FeatureRecord::SnapshotFile m_snapshot;
    Downloaded m_downloaded;
    std::shared_ptr<const DailyRewardsConfiguration> m_remote;
    std::shared_ptr<const DailyRewardsConfiguration> m_local;
    std::shared_ptr<const DailyRewardsConfiguration> m_active;
};

namespace DailyRewardsConfigurationExtensions {
BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<const DailyRewardsConfiguration>> ActiveConfiguration(
    std::shared_ptr<DailyRewardsConfigurationProvider> provider);
// An action that calls AssignNewActiveConfiguration and succeeds.
BehaviorTree::NodePtr AssignNewActiveConfigurationAsNode(std::shared_ptr<DailyRewardsConfigurationProvider> provider);
} // namespace DailyRewardsConfigurationExtensions

// Read-write properties forwarding to the profile's ladder record.
namespace DailyRewardsExtensions {
using Data = std::shared_ptr<DailyRewardsData>;
BehaviorTree::StatePropertyPtr<Engine::DateTime> FreeRewardResetAt(Data data); // raises DailyRewardsDataChanged
BehaviorTree::StatePropertyPtr<Engine::DateTime> AllRewardsResetAt(Data data);
BehaviorTree::StatePropertyPtr<int> CompletedRvRewardId(Data data); // raises DailyRewardsDataChanged
BehaviorTree::StatePropertyPtr<bool> IsNotificationsEnabled(Data data);
BehaviorTree::StatePropertyPtr<int> LteAutoShowNumber(Data data);
} // namespace DailyRewardsExtensions

} // namespace Client::Runtime
