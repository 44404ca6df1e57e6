/*
 * Assembles the weekly-quests logic without a scene, with one profile, one configuration provider
 * and one analytics recorder shared by all its parts. A test edits the configuration, serves it,
 * moves the clock and calls the service or observer; the effects are then read from the profile's
 * week and from the recorded events. Derived fixtures can generate a week in their own
 * constructors, because the time and configuration are set up by then.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsObserver.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsService.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"

namespace Client::Runtime::Testing {

// The real weekly-quests service and observer over a fresh profile, a stand-alone
// configuration provider serving `configuration` (set it, then Serve) and the real analytics
// commands over recording outlets; the clock starts at 2030-03-01 12:00 UTC.
struct WeeklyQuestsFixture : Engine::Testing::EngineTest {
    // Members are initialized in the order they are declared, and the later ones are built from
    // the earlier: the sender needs these outlets, the commands need the sender and profile, the
    // service needs the commands and provider. Moving a declaration above one it uses would hand
    // over an unset pointer.
    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender =
        std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<GameModeState> gameMode = std::make_shared<GameModeState>();
    std::shared_ptr<WeeklyQuestsConfigurationProvider> provider = std::make_shared<WeeklyQuestsConfigurationProvider>();
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> currency =
        std::make_shared<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(sender, profile);
    std::shared_ptr<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand> lives =
        std::make_shared<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand>(sender, profile);
    std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand> boosters =
        std::make_shared<Analytics::SendBoosterUpdateAnalyticsEventCommand>(sender, profile);
    std::shared_ptr<WeeklyQuestsService> service = std::make_shared<WeeklyQuestsService>(
        profile, provider, std::make_shared<Analytics::SendEventCompleteAnalyticsEventCommand>(sender, profile),
        std::make_shared<Analytics::SendRewardsAnalyticsCommand>(currency, lives, boosters));
    std::shared_ptr<WeeklyQuestsObserver> observer = std::make_shared<WeeklyQuestsObserver>(
        profile, std::make_shared<Analytics::SendEventProgressAnalyticsEventCommand>(sender, profile), gameMode);
    // A working draft: editing it has no effect on the service until Serve is called.
    WeeklyQuestsConfiguration configuration = ThreeQuestWeek();

    WeeklyQuestsFixture() {
        clock->SetUtcNow(Engine::DateTime(2030, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc));
        Serve();
    }

    Engine::DateTime Now() const { return clock->UtcNow(); }
    // Looks the week up in the profile at each call. After SetWeeklyQuests a reference kept from
    // earlier no longer means the current week, so call this again.
    WeeklyQuests& Week() { return *profile->WeeklyQuests(); }
    // Hands over a new constant copy each time, so later edits of the draft cannot alter what was
    // served before.
    void Serve() { provider->SetDownloaded(std::make_shared<const WeeklyQuestsConfiguration>(configuration)); }

    static WeeklyQuestsConfiguration::WeeklyQuest Template(std::string type, int objective, int reward, std::string rank = "easy",
                                                           std::string group = "") {
        WeeklyQuestsConfiguration::WeeklyQuest quest;
        quest.Description = "Do it {n} times";
        quest.Objective = objective;
        quest.Reward = reward;
        quest.Rank = std::move(rank);
        // Must stay ahead of the move of `type` below, as it may still read it. With no group
        // given the quest gets its own type as group: "use_hammer" is in group "use_hammer".
        quest.Group = group.empty() ? type : std::move(group);
        quest.Type = std::move(type);
        return quest;
    }

    // One start week: levels (5, 10 stars), hammer (3, 20) and row (4, 30); chests at 20 %,
    // 50 % and 100 % of the week's 60 stars.
    static WeeklyQuestsConfiguration ThreeQuestWeek() {
        WeeklyQuestsConfiguration c;
        c.WeeklyQuests.Set("levels", Template("complete_levels", 5, 10));
        c.WeeklyQuests.Set("hammer", Template("use_hammer", 3, 20));
        c.WeeklyQuests.Set("row", Template("complete_levels_in_row", 4, 30));
        // The entries name keys of the WeeklyQuests map, not quest types; a key without a template
        // makes the generation of the week fail.
        c.StartQuests.Set(1, {{"row", {}, {}}, {"hammer", {}, {}}, {"levels", {}, {}}});
        // The targets are percentages here: of 10 + 20 + 30 = 60 stars they come to 12, 30 and 60
        // stars.
        c.WeeklyRewards = {{20, RewardsMap{{"coins", 50}}}, {50, RewardsMap{{"powerup_low", 1}}}, {100, RewardsMap{{"coins", 200}}}};
        c.Version = 3;
        return c;
    }

    // Gives the events of exactly this name in the order they were sent, each as one line of text
    // for substring matching; empty if there were none.
    std::vector<std::string> Sent(const std::string& name) const {
        std::vector<std::string> described;
        for (const auto& event : outlets.platform)
            if (event.name == name) described.push_back(Analytics::Testing::DescribeEvent(event));
        return described;
    }
};

} // namespace Client::Runtime::Testing
