/*
 * Decides which race stage is played from the configuration and the player's race data. Offered
 * filters out configurations with nothing to play, and Current builds on it to pick the stage.
 * Function-local statics remember what was last warned about, because these queries may be
 * repeated often.
 */
#include "game/Sources/Runtime/Configuration/Features/Competitions/RaceStageChoice.h"

#include <utility>

#include "engine/Core/Log.h"

namespace Client::Runtime::RaceStageChoice {

namespace {
// Compares addresses, not contents, so a reloaded configuration with the same event is reported
// again.
void LogEmptyOnce(const RaceConfiguration& configuration) {
    static const RaceConfiguration* logged = nullptr;
    if (logged == &configuration) return;
    logged = &configuration;
    Engine::Log::Warning("Race: the configuration in force has no stage (event '{}'); no race is offered",
                         configuration.EventId.value_or(""));
}
} // namespace

bool HasStages(const RaceConfiguration& configuration) {
    return configuration.FtueStage || (configuration.RegularStages && !configuration.RegularStages->empty());
}

const RaceConfiguration* Offered(const RaceConfiguration* configuration) {
    if (!configuration) return nullptr;
    if (HasStages(*configuration)) return configuration;
    LogEmptyOnce(*configuration);
    return nullptr;
}

const StageConfiguration* Current(const RaceConfiguration* configuration, const RaceData& race) {
    // Also covers a null configuration, so it can be dereferenced from here on.
    if (!Offered(configuration)) return nullptr;
    if (!race.FtuePassed) return configuration->FtueStage ? &*configuration->FtueStage : nullptr;
    const auto& regular = configuration->RegularStages;
    if (!regular || regular->empty()) {
        static const RaceConfiguration* logged = nullptr;
        if (logged != configuration) Engine::Log::Warning("Race: no regular stage follows the first-time stage");
        logged = configuration;
        return nullptr;
    }
    const int count = static_cast<int>(regular->size());
    // With 3 regular stages, index 2 gives the third, 3 falls through to the last and -1 to the
    // first. The pointer returned points into the configuration and is valid only as long as that
    // lives unchanged.
    if (race.CurrentStageIndex >= 0 && race.CurrentStageIndex < count) return &(*regular)[static_cast<std::size_t>(race.CurrentStageIndex)];
    // The index is part of the key, so a move to another index outside the list is logged anew.
    static std::pair<const RaceConfiguration*, int> logged{nullptr, 0};
    if (logged != std::pair{configuration, race.CurrentStageIndex}) {
        logged = {configuration, race.CurrentStageIndex};
        Engine::Log::Warning("Race: stage index {} is outside the {} regular stages; the {} one is played", race.CurrentStageIndex, count,
                             race.CurrentStageIndex < 0 ? "first" : "last");
    }
    // Both ends exist, as an empty list returned earlier.
    return race.CurrentStageIndex < 0 ? &regular->front() : &regular->back();
}

} // namespace Client::Runtime::RaceStageChoice
