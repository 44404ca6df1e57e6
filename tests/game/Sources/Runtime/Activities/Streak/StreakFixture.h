/*
 * Wires the streak service to one profile, one configuration provider and analytics commands that
 * share a single sender, which ends in recording outlets. A test offers configurations through the
 * provider, has the service generate the profile's streak, changes that streak through its record
 * and reads the recorded events back as text. The profile is the shared state: the provider, the
 * service and the record all work on the same object.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Sources/Runtime/Activities/Streak/StreakService.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"

namespace Client::Runtime::Testing {

// The real streak service over a fresh profile, a provider whose snapshot lives in the test's
// folder (live operations ready) and the real analytics commands over recording outlets; the
// clock starts at 2030-03-01 12:00 UTC.
struct StreakFixture : Engine::Testing::EngineTest {
    // Members are built in declaration order and later ones read earlier ones: `sender` reads
    // `outlets`, `provider` reads `profile` and `liveOpsReady`, and `service` reads `profile`,
    // `provider` and `sender`. Moving one above what it reads would hand on a member that is not
    // built yet.
    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender =
        std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<LiveOpsReadyState> liveOpsReady = std::make_shared<LiveOpsReadyState>(true);
    std::shared_ptr<StreaksConfigurationProvider> provider =
        std::make_shared<StreaksConfigurationProvider>(profile, liveOpsReady, dataFolder.path);
    std::shared_ptr<StreakService> service = std::make_shared<StreakService>(
        profile, provider, std::make_shared<Analytics::SendBoosterUpdateAnalyticsEventCommand>(sender, profile),
        std::make_shared<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand>(sender, profile),
        std::make_shared<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(sender, profile),
        std::make_shared<Analytics::SendObjectiveProgressAnalyticsEventCommand>(sender));

    StreakFixture() { clock->SetUtcNow(Engine::DateTime(2030, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc)); }

    Engine::DateTime Now() const { return clock->UtcNow(); }
    Streak& Record() { return *profile->Streak(); }

    // A rotating configuration with milestones 3, 5 and 10 (one coin chest each) lasting a day.
    static StreakConfiguration Rotating(std::string id) {
        StreakConfiguration c;
        // `id` is moved from here, so the two names below are built from `c.Id`: "a" gives "ref_a"
        // and "objective_a".
        c.Id = std::move(id);
        c.ConfigRef = "ref_" + c.Id;
        c.ObjectiveId = "objective_" + c.Id;
        c.Duration = 86400;
        // The rewards come to 30, 50 and 100 coins.
        for (int target : {3, 5, 10}) c.WinStreak.Set(target, RewardsMap{{"coins", target * 10}});
        return c;
    }
    static StreakConfiguration TimeBased(std::string id, Engine::DateTime start, std::optional<Engine::DateTime> end) {
        // Keeps the milestones and the duration of the rotating streak; an `end` without a value
        // leaves `EndAt` empty.
        StreakConfiguration c = Rotating(std::move(id));
        c.TimeBased = true;
        c.StartAt = start;
        c.EndAt = end;
        return c;
    }

    void Offer(std::vector<StreakConfiguration> streaks, int breakInterval = 0) {
        provider->SetStreaksConfiguration(std::make_shared<const StreaksConfiguration>(std::move(streaks), breakInterval));
    }

    // Installs `configuration` as the player's joined streak holding `wins`.
    void Running(const StreakConfiguration& configuration, int wins) {
        // The offer comes first because the service generates the streak from it, and the record
        // is touched only once that streak exists.
        Offer({configuration});
        service->GenerateNewStreak();
        Record().Join();
        Record().SetProgress(wins);
    }

    std::vector<std::string> Sent(const std::string& name) const {
        std::vector<std::string> described;
        // Matches the whole name and keeps the order in which the events were recorded.
        for (const auto& event : outlets.platform)
            if (event.name == name) described.push_back(Analytics::Testing::DescribeEvent(event));
        return described;
    }
};

} // namespace Client::Runtime::Testing
