/*
 * Decides which race configuration applies now and exposes the race records as properties.
 * m_current is the candidate for the next race, set from live operations or from the built-in
 * default; m_saved is the one pinned for the running race and mirrored in the snapshot file.
 * SaveActiveConfiguration moves the candidate into the pinned place and ClearSavedConfiguration
 * empties it, leaving the candidate as it is. The properties at the end keep no values of their
 * own and go to the shared record each time.
 */
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Collection/FuncStateCollection.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime {

RaceConfigurationProvider::RaceConfigurationProvider(std::shared_ptr<PlayerProfile> profile,
                                                     std::shared_ptr<LiveOpsReadyState> liveOpsReady, UnlockLevel unlockLevel,
                                                     std::filesystem::path folder)
    : m_profile(std::move(profile)), m_liveOpsReady(std::move(liveOpsReady)), m_unlockLevel(std::move(unlockLevel)),
      m_snapshot(std::move(folder), FileName) {}

std::shared_ptr<const RaceConfiguration> RaceConfigurationProvider::ActiveConfiguration() {
    // Checked before the pinned configuration, so even a race already saved can't be read until
    // live operations are ready. A missing state object counts as not ready.
    if (!m_liveOpsReady || !m_liveOpsReady->Value()) throw Engine::InvalidOperationError(LiveOpsNotReadyMessage);
    if (m_saved) return m_saved;
    if (auto snapshot = m_snapshot.Read<RaceConfiguration>()) return m_saved = std::move(snapshot);
    return GetAvailableConfiguration();
}

std::shared_ptr<const RaceConfiguration> RaceConfigurationProvider::GetAvailableConfiguration() {
    // The limit is inclusive: with unlock level 10, level 9 gets nothing and level 10 passes.
    // Without a function there is no level check.
    if (m_unlockLevel && m_profile->CurrentLevel() < m_unlockLevel()) return nullptr;
    const RaceData& race = *m_profile->RaceData;
    // With the next race due at 12:00, a call at 11:50 gives null while StageFinished is false and
    // goes on when it is true. From 12:00 on the flag no longer matters. The profile must hold
    // RaceData by now.
    if (Engine::DateTime::UtcNow() < race.NextRaceAvailableTime && !race.StageFinished) return nullptr;
    if (m_current) return m_current;
    if (!m_localRead) {
        // Set before loading, so a default that fails to load isn't looked for again.
        m_localRead = true;
        m_local = FeatureRecord::LoadResource<RaceConfiguration>(LocalConfigurationName);
    }
    // Adopting the default also makes Configuration() return it, until a remote one replaces it.
    return m_current = m_local;
}

void RaceConfigurationProvider::SetRemoteConfiguration(std::shared_ptr<const RaceConfiguration> configuration) {
    if (!configuration) return;
    m_current = std::move(configuration);
    // The running race keeps its pinned configuration although the candidate has just changed.
    if (auto snapshot = m_snapshot.Read<RaceConfiguration>()) m_saved = std::move(snapshot);
}

void RaceConfigurationProvider::SaveActiveConfiguration() {
    // Goes through the level and cooldown checks, so when they refuse, both the earlier pinned
    // configuration and its file stay untouched.
    std::shared_ptr<const RaceConfiguration> available = GetAvailableConfiguration();
    if (!available) return;
    m_saved = available;
    m_snapshot.Write(*available);
}

void RaceConfigurationProvider::ClearSavedConfiguration() {
    m_saved.reset();
    m_snapshot.Delete();
}

namespace RaceExtensions {
namespace {
// The value type follows from the lambda's return type. The property shares ownership of the
// record, which must not be null since it is dereferenced unchecked.
template <typename Source, typename F>
auto Read(std::shared_ptr<Source> source, F read) {
    using T = decltype(read(*source));
    return std::make_shared<BehaviorTree::FuncStateProperty<T>>([source = std::move(source), read] { return read(*source); });
}
// Two-way counterpart of Read: a set writes straight into the shared record, so other holders of
// that record see it at once. Nothing here saves the profile.
template <typename T, typename Source, typename Get, typename Set>
BehaviorTree::StatePropertyPtr<T> Forward(std::shared_ptr<Source> source, Get get, Set set) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<T>>([source, get] { return get(*source); },
                                                                     [source, set](T value) { set(*source, value); });
}
} // namespace

BehaviorTree::StatePropertyPtr<int> CurrentRacePosition(Racer racerData) {
    return Forward<int>(std::move(racerData), [](RacerData& r) { return r.CurrentRacePosition; },
                        [](RacerData& r, int v) { r.CurrentRacePosition = v; });
}
BehaviorTree::StatePropertyPtr<int> PreviousRacePosition(Racer racerData) {
    return Forward<int>(std::move(racerData), [](RacerData& r) { return r.PreviousRacePosition; },
                        [](RacerData& r, int v) { r.PreviousRacePosition = v; });
}
BehaviorTree::ReadOnlyPropertyPtr<bool> StageFinished(Race raceData) {
    return Read(std::move(raceData), [](const RaceData& r) { return r.StageFinished; });
}
BehaviorTree::StatePropertyPtr<bool> StageStarted(Race raceData) {
    return Forward<bool>(std::move(raceData), [](RaceData& r) { return r.StageStarted; }, [](RaceData& r, bool v) { r.StageStarted = v; });
}
BehaviorTree::StatePropertyPtr<bool> Unlocked(Race raceData) {
    return Forward<bool>(std::move(raceData), [](RaceData& r) { return r.Unlocked; }, [](RaceData& r, bool v) { r.Unlocked = v; });
}
BehaviorTree::ReadOnlyPropertyPtr<bool> EventStarted(Race raceData) {
    return Read(std::move(raceData), [](const RaceData& r) { return r.EventStarted; });
}
// The stage is looked up inside the read, so the property follows when CurrentRaceStage is
// replaced or cleared.
BehaviorTree::ReadOnlyPropertyPtr<int> PlayerLevelInRace(Race raceData) {
    return Read(std::move(raceData), [](const RaceData& r) { return r.CurrentRaceStage ? r.CurrentRaceStage->PlayerLevelInRace : 0; });
}
BehaviorTree::ReadOnlyStateCollectionPtr<std::pair<int, std::shared_ptr<RacerData>>> Racers(Race raceData) {
    using Pair = std::pair<int, std::shared_ptr<RacerData>>;
    // Each access copies the entries into a new list, so racers added or removed later don't
    // disturb a caller going through it. The RacerData objects themselves are shared, and changes
    // to them do show.
    return std::make_shared<BehaviorTree::FuncStateCollection<Pair>>([race = std::move(raceData)]() -> BehaviorTree::Seq<Pair> {
        std::vector<Pair> racers;
        if (race->CurrentRaceStage) racers.assign(race->CurrentRaceStage->Racers.begin(), race->CurrentRaceStage->Racers.end());
        return racers;
    });
}
BehaviorTree::ReadOnlyPropertyPtr<int> RaceBotsUpdateCount(Race raceData) {
    return Read(std::move(raceData), [](const RaceData& r) { return r.CurrentRaceStage ? r.CurrentRaceStage->RaceBotsUpdateCount : 0; });
}
BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<RaceStage>> CurrentRaceStage(Race raceData) {
    return Read(std::move(raceData), [](const RaceData& r) { return r.CurrentRaceStage; });
}
} // namespace RaceExtensions

} // namespace Client::Runtime
