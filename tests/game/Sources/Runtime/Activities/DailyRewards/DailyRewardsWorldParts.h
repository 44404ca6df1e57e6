#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"

namespace Client::Runtime::Testing::DailyRewardsParts {

// The provider's answer, as the test sets it (null, the shared empty one, or a ladder).
class ScriptedProvider final : public DailyRewardsConfigurationProvider {
public:
    using DailyRewardsConfigurationProvider::DailyRewardsConfigurationProvider;
    std::shared_ptr<const DailyRewardsConfiguration> configuration;
    std::shared_ptr<const DailyRewardsConfiguration> GetConfiguration() override { return configuration; }
};

inline DailyRewardItemConfiguration Coins(int id, int value, bool free = false) {
    return {id, free, DailyRewardType::Coins, std::nullopt, value};
}
inline DailyRewardItemConfiguration Life(int id, int seconds, bool free = false) {
    return {id, free, DailyRewardType::InfinityLife, std::nullopt, seconds};
}
inline DailyRewardItemConfiguration Booster(int id, std::optional<BoosterType> kind, int count, bool free = false) {
    return {id, free, DailyRewardType::Booster, kind, count};
}

// The platform events of that name, described ("name | argType=argValue | gameType | screen | payload").
inline std::vector<std::string> Sent(const Analytics::Testing::RecordingAnalyticsOutlets& outlets, const std::string& name) {
    std::vector<std::string> described;
    for (const auto& event : outlets.platform)
        if (event.name == name) described.push_back(Analytics::Testing::DescribeEvent(event));
    return described;
}
// The names of the platform events, in order.
inline std::vector<std::string> Names(const Analytics::Testing::RecordingAnalyticsOutlets& outlets) {
    std::vector<std::string> names;
    for (const auto& event : outlets.platform) names.push_back(event.name);
    return names;
}
// The messages logged as errors, in order.
inline std::vector<std::string> Errors(Engine::ScopedLogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& entry : log->Entries())
        if (entry.level == Engine::LogLevel::Error) lines.push_back(entry.message);
    return lines;
}

} // namespace Client::Runtime::Testing::DailyRewardsParts
