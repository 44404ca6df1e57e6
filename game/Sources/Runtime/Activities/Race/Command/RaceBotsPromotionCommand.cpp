/*
 * Moves race bots through the check periods they are due. For each bot, Execute looks up the
 * behaviour of its type and lets BotProgress run the checks, with callbacks that read both
 * positions and take a step. No position is written here: a step goes out through m_step with the
 * racer's key.
 */
#include "game/Sources/Runtime/Activities/Race/Command/RaceBotsPromotionCommand.h"

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

int RaceBotsPromotionCommand::PlayerPosition() const {
    const auto& stage = m_profile->RaceData ? m_profile->RaceData->CurrentRaceStage : nullptr;
    // The first racer marked as the player counts; without race data, a stage or such a racer the
    // position is 0.
    if (stage)
        for (const auto& [key, racer] : stage->Racers)
            if (racer && racer->IsPlayer) return racer->CurrentRacePosition;
    return 0;
}

void RaceBotsPromotionCommand::Execute(const Racers& bots, const BotProgress::Weights& weights, int currentStage, int updateTimes,
                                       float speedUp, int duration) const {
    const std::shared_ptr<const BotsBehaviorConfiguration> configuration = m_behaviour ? m_behaviour->Get() : nullptr;
    if (!configuration) {
        Engine::Log::Error("Race bots: no bot behaviour configuration; nobody moves");
        return;
    }
    for (const auto& [key, racer] : bots) {
        if (!racer || !racer->BotSaveModel) {
            Engine::Log::Error("Race bots: racer {} has no bot; skipped", key);
            continue;
        }
        const BotSaveModel& bot = *racer->BotSaveModel;
        const BotBehaviorConfiguration* behaviour = BotProgress::Behaviour(*configuration, bot.BotType);
        // A bot whose type has no behaviour stays where it is, and the loop goes on with the next.
        if (!behaviour) continue;
        const int racerKey = key;
        const std::shared_ptr<RacerData>& held = racer;
        // Positions are passed as functions, not numbers, so a check reads them as earlier steps
        // left them. The contest refers to held and must not be kept beyond this pass of the loop.
        const BotProgress::Contest contest{[this] { return PlayerPosition(); }, [&held] { return held->CurrentRacePosition; },
                                           [this, racerKey] { m_step(racerKey); }};
        BotProgress::RunChecks(bot, weights, currentStage, updateTimes, speedUp, duration, [&](float multiplier) {
            BotProgress::Check(*behaviour, bot.BotLevelWinRate, multiplier, contest);
        });
    }
}

} // namespace Client::Runtime
