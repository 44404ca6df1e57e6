/*
 * Turns the behaviour configuration into per-type Beta weights that later split a bot's expected
 * levels over the check periods. Each type's density is sampled at the end of each period, and the
 * running sum is kept beside the samples as their normaliser.
 */
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"

#include <cmath>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/Features/BetaPDF.h"

namespace Client::Runtime {

BotProgress::Weights CalculateBetaDistributionCommand::Execute(int stageCount, int botsCheckPeriod, int duration) const {
    BotProgress::Weights weights;
    const std::shared_ptr<const BotsBehaviorConfiguration> configuration = m_behaviour ? m_behaviour->Get() : nullptr;
    if (!configuration) {
        Engine::Log::Error("Bots: no bot behaviour configuration; no weights");
        return weights;
    }
    if (stageCount > BotProgress::MaxPeriods) {
        Engine::Log::Error("Bots: {} check periods asked for; weights are computed for the first {}", stageCount, BotProgress::MaxPeriods);
        stageCount = BotProgress::MaxPeriods;
    }
    for (const auto& [key, behaviour] : configuration->BotsBehavior) {
        BotProgress::TypeWeights type;
        for (int i = 0; i < stageCount; ++i) {
            // Widened before multiplying, since a long period times a high index can exceed int.
            // With a period of 3600 and a duration of 86400, i = 0 gives t = 3600 and x of about
            // 0.042, while i = 23 gives t = 86400 and keeps weight 0.
            const long long t = static_cast<long long>(botsCheckPeriod) * (i + 1);
            float w = 0.0f;
            if (t != duration) {
                const float x = static_cast<float>(t) / static_cast<float>(duration);
                if (x >= 0.0f && x <= 1.0f) w = static_cast<float>(BetaPDF::Execute(x, behaviour.BotDistAlpha, behaviour.BotDistBeta));
                else Engine::Log::Error("Bots: check period {} ends outside the duration of {} s; weight 0", i, duration);
            }
            if (std::isnan(w)) w = 0.0f;
            type.Weights.push_back(w);
            // An infinite density is added as it is, which makes Sum infinite too.
            type.Sum += w;
        }
        weights.Set(behaviour.BotType, std::move(type));
    }
    return weights;
}

} // namespace Client::Runtime
