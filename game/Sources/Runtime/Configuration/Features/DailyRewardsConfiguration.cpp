/*
 * Resolves which reward ladder is in force and exposes it, with the player's ladder record, to
 * behaviour trees. The provider caches its answer in m_active; a first request fills it from the
 * download, the built-in resource or the snapshot on disk, depending on the player's progress.
 * Adopting a new ladder also rewrites the snapshot, so that a later run can restore the same one
 * while progress lasts. The functions at the end wrap the provider and the profile data as tree
 * properties and nodes.
 */
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"

#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime {

const std::shared_ptr<const DailyRewardsConfiguration>& DailyRewardsConfiguration::Empty() {
    // One instance for the whole run, so comparing pointers is enough to recognise it.
    static const std::shared_ptr<const DailyRewardsConfiguration> empty = std::make_shared<const DailyRewardsConfiguration>();
    return empty;
}

DailyRewardsConfigurationProvider::DailyRewardsConfigurationProvider(std::shared_ptr<PlayerProfile> profile,
                                                                     std::filesystem::path folder, Downloaded downloaded)
    : m_profile(std::move(profile)), m_snapshot(std::move(folder), FileName), m_downloaded(std::move(downloaded)) {}

// Leaves m_downloaded empty, which makes GetRemoteDailyRewardsConfiguration ask the base class
// instead.
DailyRewardsConfigurationProvider::DailyRewardsConfigurationProvider(std::shared_ptr<PlayerProfile> profile,
                                                                     std::filesystem::path folder,
                                                                     std::shared_ptr<DownloadedConfigurations> registry)
    : BaseGameServerConfigurationProvider(std::move(registry)), m_profile(std::move(profile)),
      m_snapshot(std::move(folder), FileName) {}

std::shared_ptr<const DailyRewardsConfiguration> DailyRewardsConfigurationProvider::GetConfiguration() {
    // Once set, the ladder is not looked up again here; only AssignNewActiveConfiguration replaces
    // it.
    if (m_active) return m_active;
    const DailyRewardsData& data = *m_profile->DailyRewards();
    // Both marks must be untouched: a completed rewarded-video item or a started free cooldown
    // alone is enough to count as progress and keep the pinned ladder.
    const bool noProgress = data.CompletedRvRewardId() == DailyRewardsData::Default().CompletedRvRewardId() &&
                            data.FreeRewardResetAt() == Engine::DateTime::MinValue();
    if (noProgress) {
        AssignNewActiveConfiguration();
        // Still null when neither the download nor the resource gave a ladder; the snapshot is
        // then tried even without progress.
        if (m_active) return m_active;
    }
    // With progress the snapshot comes first, because the saved reward id refers to the ladder it
    // was earned on. A newer download is used only when no snapshot reads.
    if (auto snapshot = GetCachedDailyRewardsConfiguration()) m_active = std::move(snapshot);
    else AssignNewActiveConfiguration();
    return m_active;
}

void DailyRewardsConfigurationProvider::AssignNewActiveConfiguration() {
    // A null answer leaves m_remote alone, so a ladder downloaded earlier in the run still wins
    // over the built-in one.
    if (auto downloaded = GetRemoteDailyRewardsConfiguration()) m_remote = std::move(downloaded);
    std::shared_ptr<const DailyRewardsConfiguration> adopted = m_remote;
    if (!adopted) {
        m_local = FeatureRecord::LoadResource<DailyRewardsConfiguration>(DailyRewardsConfiguration::ResourceName);
        adopted = m_local;
    }
    // Returning here keeps both the previous active ladder and its snapshot.
    if (!adopted) return;
    m_active = adopted;
    // A failed write is logged by SnapshotFile and not reported here; the ladder stays active in
    // memory for this run.
    m_snapshot.Write(*adopted);
}

// Remembers a successful download in m_remote but returns only the current answer, so null here
// does not mean that m_remote is empty.
std::shared_ptr<const DailyRewardsConfiguration> DailyRewardsConfigurationProvider::GetRemoteDailyRewardsConfiguration() {
    std::shared_ptr<const DailyRewardsConfiguration> downloaded =
        m_downloaded ? m_downloaded() : BaseGameServerConfigurationProvider::Downloaded();
    if (downloaded) m_remote = downloaded;
    return downloaded;
}

std::shared_ptr<const DailyRewardsConfiguration> DailyRewardsConfigurationProvider::GetCachedDailyRewardsConfiguration() const {
    return m_snapshot.Read<DailyRewardsConfiguration>();
}

namespace DailyRewardsConfigurationExtensions {
BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<const DailyRewardsConfiguration>> ActiveConfiguration(
    std::shared_ptr<DailyRewardsConfigurationProvider> provider) {
    // The lambda shares ownership of the provider and asks it on each call, so a ladder adopted
    // later is seen without rebuilding the property. It goes through Configuration, not
    // GetConfiguration, and so keeps the download gate.
    return std::make_shared<BehaviorTree::FuncStateProperty<std::shared_ptr<const DailyRewardsConfiguration>>>(
        [provider = std::move(provider)] { return provider->Configuration(); });
}
BehaviorTree::NodePtr AssignNewActiveConfigurationAsNode(std::shared_ptr<DailyRewardsConfigurationProvider> provider) {
    // The call returns nothing, so the tree cannot tell from this node whether a ladder was found.
    return std::make_shared<BehaviorTree::ActionNode>([provider = std::move(provider)] { provider->AssignNewActiveConfiguration(); });
}
} // namespace DailyRewardsConfigurationExtensions

namespace DailyRewardsExtensions {
namespace {
// Builds a property from a getter and a setter. Both lambdas hold the shared record, which
// therefore lives as long as the property. T appears only in the result type and cannot be
// deduced, so callers name it.
template <typename T, typename Get, typename Set>
BehaviorTree::StatePropertyPtr<T> Forward(Data data, Get get, Set set) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<T>>([data, get] { return get(*data); },
                                                                     [data, set](T value) { set(*data, value); });
}
} // namespace
BehaviorTree::StatePropertyPtr<Engine::DateTime> FreeRewardResetAt(Data data) {
    // Written through the setter, not a field, because the setter is what raises the change event.
    return Forward<Engine::DateTime>(std::move(data), [](DailyRewardsData& d) { return d.FreeRewardResetAt(); },
                                     [](DailyRewardsData& d, Engine::DateTime v) { d.SetFreeRewardResetAt(v); });
}
BehaviorTree::StatePropertyPtr<Engine::DateTime> AllRewardsResetAt(Data data) {
    // A plain field: writing it through this property raises no event.
    return Forward<Engine::DateTime>(std::move(data), [](DailyRewardsData& d) { return d.AllRewardsResetAt; },
                                     [](DailyRewardsData& d, Engine::DateTime v) { d.AllRewardsResetAt = v; });
}
BehaviorTree::StatePropertyPtr<int> CompletedRvRewardId(Data data) {
    return Forward<int>(std::move(data), [](DailyRewardsData& d) { return d.CompletedRvRewardId(); },
                        [](DailyRewardsData& d, int v) { d.SetCompletedRvRewardId(v); });
}
BehaviorTree::StatePropertyPtr<bool> IsNotificationsEnabled(Data data) {
    return Forward<bool>(std::move(data), [](DailyRewardsData& d) { return d.IsNotificationsEnabled; },
                         [](DailyRewardsData& d, bool v) { d.IsNotificationsEnabled = v; });
}
BehaviorTree::StatePropertyPtr<int> LteAutoShowNumber(Data data) {
    return Forward<int>(std::move(data), [](DailyRewardsData& d) { return d.LteAutoShowNumber; },
                        [](DailyRewardsData& d, int v) { d.LteAutoShowNumber = v; });
}
} // namespace DailyRewardsExtensions

} // namespace Client::Runtime
