/*
 * Turns the live-operations events response into the streak and race configurations the game reads
 * from its two providers. ProcessLiveOpsEvents picks a reader by each event's type key, and the
 * readers build their result from the event's parameters, its activities and the JSON payloads
 * inside them. Reading is strict: a missing, mistyped or repeated value throws, which drops that
 * one event and leaves the others standing. The exception is a stage's start reward, which is
 * logged and left out. The providers are written once, after the whole list has been read.
 */
#include "game/Sources/Runtime/System/LiveOps/LiveOpsEventsService.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/Net/Http/LogText.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/RaceConstants.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsEventType.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsPayloadModels.h"

namespace Client::Runtime {

namespace {

using SolVendar::LiveOpsSdk::ActivityModel;
using SolVendar::LiveOpsSdk::EventModel;
using SolVendar::LiveOpsSdk::CachedItemContent;

constexpr int RaceVersion = RaceConstants::Version;

// Turns a payload that gave no record into an exception, so the readers need no check of their
// own.
template <typename T>
T Required(std::optional<T> record) {
    if (!record) throw Engine::FormatError("a payload of the event does not read");
    return std::move(*record);
}

// A repeated item type is refused, neither summed nor overwritten: "coins" 5 followed by "coins"
// 10 is an error of the event.
RewardsMap Rewards(const std::vector<CachedItemContent>& items) {
    RewardsMap rewards;
    for (const CachedItemContent& item : items) {
        if (rewards.Contains(item.ItemType)) throw Engine::DuplicateKeyError("the reward item type \"" + item.ItemType + "\" is repeated");
        rewards.Set(item.ItemType, item.Quantity);
    }
    return rewards;
}

// One key of the race settings; missing or of another type is an error of the event.
const Engine::Json& Setting(const Engine::Json& settings, const char* key) {
    const auto it = settings.find(key);
    if (it == settings.end()) throw Engine::FormatError(std::string("the race setting \"") + key + "\" is missing");
    return *it;
}

// Being noreturn, it lets the value-returning readers below end in this call without a return
// statement.
[[noreturn]] void Malformed(const char* key, const char* expected) {
    throw Engine::FormatError(std::string("the race setting \"") + key + "\" is not " + expected);
}

// An integral JSON number within int's range.
std::optional<int> AsInt(const Engine::Json& value) {
    // Unsigned values are handled first and compared as 64-bit unsigned, so a huge one cannot wrap
    // into range. 2147483647 passes, 2147483648 gives none.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) return static_cast<int>(number);
    }
    return std::nullopt;
}

int IntSetting(const Engine::Json& settings, const char* key) {
    if (const auto number = AsInt(Setting(settings, key))) return *number;
    Malformed(key, "an int");
}

float FloatSetting(const Engine::Json& settings, const char* key) {
    const Engine::Json& value = Setting(settings, key);
    // Integers are accepted too, so 2 reads as 2.0. The range is checked as a double because
    // converting a value outside float's range is undefined.
    if (value.is_number()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
    }
    Malformed(key, "a float");
}

bool BoolSetting(const Engine::Json& settings, const char* key) {
    const Engine::Json& value = Setting(settings, key);
    // Nothing is converted: 1 or "true" is refused.
    if (!value.is_boolean()) Malformed(key, "a bool");
    return value.get<bool>();
}

std::string TextSetting(const Engine::Json& settings, const char* key) {
    const Engine::Json& value = Setting(settings, key);
    if (!value.is_string()) Malformed(key, "a text");
    return value.get<std::string>();
}

// "start_reward": empty → none; a JSON object of reward id → amount; anything else is logged
// and gives none.
std::optional<RewardsMap> StartReward(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        const Engine::Json json = Engine::Json::parse(text);
        if (!json.is_object()) throw Engine::FormatError("the start reward is no JSON object");
        RewardsMap rewards;
        for (const auto& [id, amount] : json.items()) {
            const auto number = AsInt(amount);
            // One bad amount discards the whole start reward, not just its entry.
            if (!number) throw Engine::FormatError("the start reward \"" + id + "\" is no int amount");
            rewards.Set(id, *number);
        }
        return rewards;
    } catch (const std::exception& error) {
        std::string message = "Exception when parsing start reward string: ";
        message.append(Engine::LogText::Excerpt(text)).append(" (").append(Engine::LogText::Excerpt(error.what())).append(")");
        Engine::Log::Error("{}", message);
        // Swallowed here, so the stage is still built, only without a start reward.
        return std::nullopt;
    }
}

Engine::DateTime UtcFromUnixSeconds(std::int64_t seconds) { return Engine::DateTime::FromUnixTimeSeconds(seconds); }

struct StreakEvent {
    std::vector<StreakConfiguration> streaks;
    int breakInterval = 0;
};

// Makes one streak configuration per activity. The result is returned only at the end, so an error
// in a later activity also discards the streaks already read from this event.
StreakEvent ReadStreakEvent(const EventModel& event) {
    const auto parameters = Required(LiveOpsEventsService::GetCustomData<LiveOpsStreakEventParametersModel>(event.ParametersModel.Payload));
    StreakEvent read;
    read.breakInterval = parameters.StreaksBreakInterval;
    for (const ActivityModel& activity : event.Activities()) {
        if (!activity.Objective) throw Engine::FormatError("a streak activity has no objective");
        StreakConfiguration streak;
        streak.StartAt = UtcFromUnixSeconds(activity.StartAt);
        // An activity without an end leaves EndAt as the configuration's default.
        if (activity.EndAt) streak.EndAt = UtcFromUnixSeconds(*activity.EndAt);
        const auto settings =
            Required(LiveOpsEventsService::GetCustomData<LiveOpsStreakEventObjectiveSettings>(activity.Objective->ObjectiveSettings.Payload));
        for (const auto& goal : activity.Objective->ObjectiveGoals) {
            // The target is the key of the reward map: goals 3 and 5 make two entries, a second 3
            // is an error.
            if (streak.WinStreak.Contains(goal.Target))
                throw Engine::DuplicateKeyError("the streak goal target " + std::to_string(goal.Target) + " is repeated");
            streak.WinStreak.Set(goal.Target, Rewards(goal.Rewards));
        }
        // The id is the event's, so all streaks of one event share it; ConfigRef and ObjectiveId
        // come from the activity.
        streak.Id = std::to_string(event.Id);
        streak.ConfigRef = activity.ConfigRef;
        streak.ObjectiveId = std::to_string(activity.Objective->Id);
        streak.Title = settings.Title;
        streak.Duration = settings.Duration;
        streak.TimeBased = settings.TimeBased;
        // These settings belong to the event and are copied into each of its streaks.
        streak.StreakAutoShowNumberOnExitToLobby = parameters.AutoShowNumberExitToLobby;
        streak.StreakAutoShowNumberOnGameStart = parameters.AutoShowNumberGameStart;
        streak.Version = parameters.Version;
        read.streaks.push_back(std::move(streak));
    }
    return read;
}

StageConfiguration ReadStage(const ActivityModel& activity) {
    // Also guarantees that ranked.front() below has an element.
    if (!activity.Race || activity.Race->RankedRewards.empty())
        throw Engine::FormatError("a race activity has no ranked rewards");
    std::vector<RewardsMap> ranked;
    // Each rank is read although only the first is used, so a repeated item type in a lower rank
    // still rejects the event.
    for (const auto& entry : activity.Race->RankedRewards) ranked.push_back(Rewards(entry.Rewards));

    const std::string& payload = activity.Race->ActivitySettings.Payload;
    // Kept as plain JSON and read key by key, so that an error names the setting at fault.
    const auto settings = Required(LiveOpsEventsService::GetCustomData<Engine::Json>(payload));
    StageConfiguration stage;
    stage.ConfigRef = activity.ConfigRef;
    // The setting is a text that itself holds JSON. It may be empty, but a missing key is an
    // error.
    stage.StartReward = StartReward(TextSetting(settings, "start_reward"));
    stage.StageDuration = IntSetting(settings, "stage_duration");
    stage.StageRepeat = BoolSetting(settings, "stage_repeat");
    stage.LevelPopUpActiveCooldown = IntSetting(settings, "level_pop_up_active_cooldown");
    stage.WinCompleteLevels = IntSetting(settings, "win_complete_levels");
    stage.BotsNumber = IntSetting(settings, "bots_number");
    stage.BotsSpeedUp = FloatSetting(settings, "bots_speed_up");
    stage.BotsSpeedUpRepeatMultiplier = FloatSetting(settings, "bots_speed_up_repeat_mult");
    stage.BotsSpeedUpRepeatAdd = FloatSetting(settings, "bots_speed_up_repeat_add");
    stage.BotsCheckPeriod = IntSetting(settings, "bots_check_period");
    stage.BotsHandicapSize = IntSetting(settings, "bots_handicap_size");
    stage.BotsHandicapPart = FloatSetting(settings, "bots_handicap_part");
    stage.BotType = TextSetting(settings, "bot_type");
    // The first ranked entry becomes the win reward.
    stage.WinReward = std::move(ranked.front());
    return stage;
}

// None for a race event of another version.
std::optional<RaceConfiguration> ReadRaceEvent(const EventModel& event) {
    const auto parameters = Required(LiveOpsEventsService::GetCustomData<LiveOpsRaceParametersModel>(event.ParametersModel.Payload));
    // Checked before any activity is read, so stages of another version are not parsed and cause
    // no error.
    if (parameters.Version != RaceVersion) return std::nullopt;
    RaceConfiguration race;
    race.EventId = std::to_string(event.Id);
    race.Duration = parameters.Duration;
    race.CooldownInterval = parameters.Cooldown;
    // Makes the list present even when no regular stage follows: empty, not none.
    race.RegularStages.emplace();
    const std::vector<ActivityModel> activities = event.Activities();
    for (std::size_t i = 0; i < activities.size(); ++i) {
        StageConfiguration stage = ReadStage(activities[i]);
        // Order matters: of three activities the first becomes FtueStage and the other two the
        // regular stages, in their order.
        if (i == 0) race.FtueStage = std::move(stage);
        else race.RegularStages->push_back(std::move(stage));
    }
    race.Version = RaceVersion;
    return race;
}

} // namespace

LiveOpsEventsService::LiveOpsEventsService(std::shared_ptr<StreaksConfigurationProvider> streaks,
                                           std::shared_ptr<RaceConfigurationProvider> race)
    : m_streaks(std::move(streaks)), m_race(std::move(race)) {
    if (!m_streaks || !m_race) throw Engine::ArgumentNullError("LiveOpsEventsService needs the streak and the race configuration providers.");
}

void LiveOpsEventsService::ProcessLiveOpsEvents(const std::shared_ptr<const SolVendar::LiveOpsSdk::EventsCurrentResponse>& events) {
    // Without a list both providers keep what they hold; an empty list goes on and replaces it
    // with defaults.
    if (!events || !events->Events) return;
    RaceConfiguration race;
    std::vector<StreakConfiguration> streaks;
    int breakInterval = 0;
    for (const EventModel& event : *events->Events) {
        // The try is inside the loop, so a malformed event costs only itself.
        try {
            if (event.TypeKey == LiveOpsEventType::StreakEventType) {
                StreakEvent read = ReadStreakEvent(event);
                // Streaks add up over events, while the break interval is that of the last streak
                // event read: two events with two streaks each and intervals 10 and 20 give four
                // streaks and 20.
                for (auto& streak : read.streaks) streaks.push_back(std::move(streak));
                breakInterval = read.breakInterval;
            } else if (event.TypeKey == LiveOpsEventType::RaceEventType) {
                // A later readable race event replaces an earlier one; one of another version
                // leaves it in place.
                if (auto read = ReadRaceEvent(event)) race = std::move(*read);
            }
        } catch (const std::exception& error) {
            Engine::Log::Error("The live-operations event {} ({}) is skipped: {}", event.Id, Engine::LogText::Escaped(event.TypeKey),
                               Engine::LogText::Excerpt(error.what()));
        }
    }
    // Written even when no event matched, so a race or streak that has left the response does not
    // linger from an earlier call.
    m_race->SetRemoteConfiguration(std::make_shared<const RaceConfiguration>(std::move(race)));
    m_streaks->SetStreaksConfiguration(std::make_shared<const StreaksConfiguration>(std::move(streaks), breakInterval));
}

} // namespace Client::Runtime
