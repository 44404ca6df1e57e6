/*
 * Decides which streak configuration the client sees, drawing on the received list, a built-in
 * resource, a snapshot file and an in-memory copy. The list getter is gated on readiness and
 * throws, while the getter for the player's own event logs and returns null. Writing or deleting
 * the snapshot leaves the in-memory copy alone, so ResetCachedStreak or a changed streak id is
 * what forces a fresh read. The functions at the end wrap this in behaviour-tree properties that
 * turn a missing configuration into zero or an empty collection.
 */
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/State/Collection/FuncStateCollection.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime {

StreaksConfigurationProvider::StreaksConfigurationProvider(std::shared_ptr<PlayerProfile> profile,
                                                           std::shared_ptr<LiveOpsReadyState> liveOpsReady,
                                                           std::filesystem::path folder)
    : m_profile(std::move(profile)), m_liveOpsReady(std::move(liveOpsReady)), m_snapshot(std::move(folder), FileName) {}

std::shared_ptr<const StreaksConfiguration> StreaksConfigurationProvider::GetStreaksConfiguration() const {
    // A null ready state counts as not ready. The check precedes m_received, so a configuration
    // already stored is withheld until readiness.
    if (!m_liveOpsReady || !m_liveOpsReady->Value()) throw Engine::InvalidOperationError(LiveOpsNotReadyMessage);
    if (m_received) return m_received;
    return FeatureRecord::LoadResource<StreaksConfiguration>(StreaksConfiguration::ResourceName);
}

void StreaksConfigurationProvider::SetStreaksConfiguration(std::shared_ptr<const StreaksConfiguration> configuration) {
    m_received = std::move(configuration);
    // A failed read leaves m_cached as it was. m_cachedId is not updated here, so
    // ActiveConfiguration keeps this copy only if that id still equals the profile's.
    if (auto snapshot = m_snapshot.Read<StreakConfiguration>()) m_cached = std::move(snapshot);
}

std::shared_ptr<const StreakConfiguration> StreaksConfigurationProvider::ActiveConfiguration() {
    const std::optional<std::string>& id = m_profile->Streak()->Id();
    if (!id) {
        Engine::Log::Error("PlayerProfile.Streak is null!");
        return nullptr;
    }
    // An empty m_cachedId differs from any real id, so the first call after construction or a
    // reset also lands here. With "a" cached and "b" in the profile, the copy for "a" is dropped
    // before it can be returned.
    if (m_cachedId != id) {
        m_cached.reset();
        m_cachedId = id;
    }
    if (m_cached) return m_cached;
    if (auto snapshot = m_snapshot.Read<StreakConfiguration>()) return m_cached = std::move(snapshot);
    Engine::Log::Error("No saved configuration for Streak {}", *id);
    // The match is copied into its own shared_ptr, so it stays valid after m_received is replaced;
    // with duplicate ids the first wins. As nothing is cached, the next call tries the snapshot
    // again.
    if (m_received)
        for (const StreakConfiguration& streak : m_received->Streaks)
            if (streak.Id == *id) return std::make_shared<const StreakConfiguration>(streak);
    return nullptr;
}

// Only the file changes: a copy already in m_cached is still served until it is reset or replaced.
bool StreaksConfigurationProvider::SaveStreakConfiguration(const StreakConfiguration& configuration) const {
    return m_snapshot.Write(configuration);
}

void StreaksConfigurationProvider::DeleteStreakConfiguration() const {
    m_snapshot.Delete();
}

// Clearing the id as well makes the next ActiveConfiguration start from the snapshot.
void StreaksConfigurationProvider::ResetCachedStreak() {
    m_cached.reset();
    m_cachedId.reset();
}

namespace StreakConfigurationProviderExtensions {

Property ActiveConfigurationAsNode(std::shared_ptr<StreaksConfigurationProvider> provider) {
    // The lambda shares ownership, so the provider lives at least as long as the property.
    return std::make_shared<BehaviorTree::FuncStateProperty<std::shared_ptr<const StreakConfiguration>>>(
        [provider = std::move(provider)] { return provider->ActiveConfiguration(); });
}

namespace {
// T is whatever `read` returns, so a missing configuration yields 0 for the int properties below.
template <typename F>
auto Over(Property configuration, F read) {
    using T = decltype(read(std::declval<const StreakConfiguration&>()));
    return std::make_shared<BehaviorTree::FuncStateProperty<T>>([configuration = std::move(configuration), read]() -> T {
        const auto value = configuration->Value();
        return value ? read(*value) : T{};
    });
}
} // namespace

BehaviorTree::ReadOnlyPropertyPtr<int> StreakAutoShowNumberOnGameStart(Property configuration) {
    return Over(std::move(configuration), [](const StreakConfiguration& c) { return c.StreakAutoShowNumberOnGameStart; });
}

BehaviorTree::ReadOnlyPropertyPtr<int> StreakAutoShowNumberOnExitToLobby(Property configuration) {
    return Over(std::move(configuration), [](const StreakConfiguration& c) { return c.StreakAutoShowNumberOnExitToLobby; });
}

BehaviorTree::ReadOnlyStateCollectionPtr<std::pair<int, RewardsMap>> WinStreak(Property configuration) {
    using Pair = std::pair<int, RewardsMap>;
    return std::make_shared<BehaviorTree::FuncStateCollection<Pair>>([configuration = std::move(configuration)]() -> BehaviorTree::Seq<Pair> {
        // The local shared_ptr keeps the configuration alive while its pairs are copied out.
        const auto value = configuration->Value();
        if (!value) return std::vector<Pair>{};
        return std::vector<Pair>(value->WinStreak.begin(), value->WinStreak.end());
    });
}

} // namespace StreakConfigurationProviderExtensions

} // namespace Client::Runtime
