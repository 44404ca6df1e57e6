/*
 * Arithmetic on the milestone track, where each milestone's segment runs from the previous Target
 * to its own, plus the month's figures used by the analytics events.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeTrack.h"

#include <exception>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeData.h"

namespace Client::Runtime::DailyChallengeTrack {

const Milestones& Of(const DailyChallengeData& data) {
    // Static, so the returned reference stays valid when the data has no milestones.
    static const Milestones none;
    return data.Milestones() ? *data.Milestones() : none;
}

int SegmentStart(const Milestones& track, int index) {
    // Targets 5, 10 and 20 give starts 0, 5 and 10; index 3, just past the end, gives 20.
    return index > 0 && index <= static_cast<int>(track.size()) ? track[static_cast<std::size_t>(index - 1)].Target : 0;
}

int SegmentLength(const Milestones& track, int index) {
    if (index < 0 || index >= static_cast<int>(track.size())) return 0;
    return track[static_cast<std::size_t>(index)].Target - SegmentStart(track, index);
}

float Fill(const Milestones& track, int index, int progress) {
    const int length = SegmentLength(track, index);
    const int p = progress - SegmentStart(track, index);
    // Also prevents a division by zero, since an index outside the track has length 0. With those
    // Targets, index 2 and progress 13 give 3 / 10 = 0.3.
    if (length <= 0 || p >= length) return 1.0f;
    return static_cast<float>(p) / static_cast<float>(length);
}

int CompletedDaysOfMonth(const DailyChallengeData& data, const Engine::DateTime& now) {
    int days = 0;
    // The year is compared too, so the same month of another year is not counted.
    for (const auto& [day, status] : data.ProgressionStatus())
        days += status == DailyChallengeDayStatus::Completed && day.Year() == now.Year() && day.Month() == now.Month() ? 1 : 0;
    return days;
}

std::string MonthId(const std::shared_ptr<IConfigurationProvider<DailyChallengeConfiguration>>& provider) {
    // An exception from the provider is logged and becomes an empty id, so analytics cannot
    // interrupt the tree.
    try {
        const auto month = provider ? provider->Get() : nullptr;
        if (month) return month->Id().value_or("");
    } catch (const std::exception& e) {
        Engine::Log::Error("Daily challenge: no month configuration for the analytics: {}", e.what());
        return "";
    }
    Engine::Log::Error("Daily challenge: no month configuration for the analytics");
    return "";
}

} // namespace Client::Runtime::DailyChallengeTrack
