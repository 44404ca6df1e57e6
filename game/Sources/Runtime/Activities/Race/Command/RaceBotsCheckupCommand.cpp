/*
 * Brings the bots of the running stage up to date with the check periods that have passed. Execute
 * works out how many periods are due, gathers the bots, gets the weights and hands all of it to
 * the promotion command, which moves the racers. RaceBotsUpdateCount carries the state from one
 * call to the next. RaceData must be set before Execute is called.
 */
#include "game/Sources/Runtime/Activities/Race/Command/RaceBotsCheckupCommand.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/Race/Command/RaceBotsPromotionCommand.h"
#include "game/Sources/Runtime/Configuration/ClampedArithmetic.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/BotProgress.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/RaceStageChoice.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

float RaceBotsCheckupCommand::CalculateSpeedUp(const StageConfiguration& stage) const {
    float speedUp = stage.BotsSpeedUp;
    const int starts = m_profile->RaceData ? m_profile->RaceData->StageStartsCount : 1;
    // With BotsSpeedUp 1, an add of 0.5 and a multiplier of 2, a third start runs the rule twice:
    // 0.5 + 1 x 2 = 2.5, then 0.5 + 2.5 x 2 = 5.5. A count of 1 or less leaves BotsSpeedUp
    // unchanged.
    for (int i = 1; i < std::min(starts, MaxRepeatSteps + 1); ++i)
        speedUp = stage.BotsSpeedUpRepeatAdd + speedUp * stage.BotsSpeedUpRepeatMultiplier;
    return speedUp;
}

void RaceBotsCheckupCommand::Execute() {
    RaceData& race = *m_profile->RaceData;
    const std::shared_ptr<RaceStage> stage = race.CurrentRaceStage;
    const auto configuration = m_configuration->ActiveConfiguration();
    const StageConfiguration* stageConfiguration = RaceStageChoice::Current(configuration.get(), race);
    if (!stage || !stageConfiguration) {
        Engine::Log::Error("Race bots: no running stage or no stage configuration; nothing to apply");
        return;
    }
    const int period = stageConfiguration->BotsCheckPeriod;
    const int due = BotProgress::PeriodsDue(stage->StartTime, stage->StageDuration, period, stage->RaceBotsUpdateCount,
                                            Engine::Clock::Get().UtcNow());
    // The division by period below needs a period of at least 1.
    if (period < 1) return;
    RaceBotsPromotionCommand::Racers bots;
    for (const auto& [key, racer] : stage->Racers)
        if (racer && !racer->IsPlayer) bots.Append(key, racer);
    // Integer division counts whole periods only: a StageDuration of 3600 with a period of 500
    // gives 7.
    const BotProgress::Weights weights = m_beta->Execute(stage->StageDuration / period, period, stage->StageDuration);
    m_promotion->Execute(bots, weights, stage->RaceBotsUpdateCount, due, CalculateSpeedUp(*stageConfiguration), stage->StageDuration);
    // Raised only after the promotion, which takes the old count as its first period: with 4
    // applied and 3 due it covers 4, 5 and 6, and the count becomes 7.
    stage->RaceBotsUpdateCount = AddClamped(stage->RaceBotsUpdateCount, due, "race bot periods");
}

} // namespace Client::Runtime
