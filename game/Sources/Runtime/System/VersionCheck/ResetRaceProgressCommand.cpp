/*
 * Pays a started race the player has already won, then reports and ends it, even if the payment
 * threw.
 */
#include "game/Sources/Runtime/System/VersionCheck/ResetRaceProgressCommand.h"

#include <algorithm>
#include <exception>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/PlayerProfile/ProfileAnalytics.h"
#include "game/Sources/Runtime/System/VersionCheck/IRaceService.h"

namespace Client::Runtime {

void ResetRaceProgressCommand::PayWinner() {
    const std::shared_ptr<RaceData>& race = m_profile->RaceData;
    if (!race || !race->StageStarted) return;
    const std::shared_ptr<RaceStage>& stage = race->CurrentRaceStage;
    const int* playerKey = nullptr;
    if (stage)
        for (const auto& [key, racer] : stage->Racers)
            if (racer && racer->IsPlayer) {
                playerKey = &key;
                break;
            }
    // Also catches a missing stage, so the code below may dereference it. The pointer refers to a
    // key inside Racers, which must stay unchanged until the search is done.
    if (!playerKey) {
        Engine::Log::Error("Race reset: the started stage has no racer of the player; nothing is paid");
        return;
    }
    if (std::find(stage->WinnersIds.begin(), stage->WinnersIds.end(), *playerKey) != stage->WinnersIds.end())
        m_service->CollectRewards(stage->WinReward);
}

void ResetRaceProgressCommand::Execute() {
    if (!m_profile || !m_service) throw Engine::InvalidOperationError("The race reset is missing a dependency.");
    // A failed payment is held back so that the event is still ended, and rethrown last so the
    // caller learns of it. Paying comes first because it needs StageStarted, which ResetEvent
    // clears.
    std::exception_ptr error;
    try {
        PayWinner();
    } catch (...) {
        error = std::current_exception();
    }
    if (m_analytics) m_analytics->SendConfigurationReset({"Race"});
    m_service->ResetEvent();
    if (error) std::rethrow_exception(error);
}

} // namespace Client::Runtime
