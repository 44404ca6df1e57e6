#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Json/JsonFields.h"
#include "packages/liveops/LiveOps/ItemContent.h"

namespace SolVendar::LiveOpsSdk {

// The client's current-events answer as far as the game reads it. Read by the JSON
// conventions: missing keys keep their defaults, unknown keys are ignored, a value of the
// wrong type is logged and keeps its default. The "payload" texts are JSON carried as text.

struct PayloadModel {
    std::string Payload;
};
HEX_JSON_FIELDS(PayloadModel, (Payload, "payload"));

struct ObjectiveGoalModel {
    int Target = 0;
    std::vector<ItemContent> Rewards;
};
HEX_JSON_FIELDS(ObjectiveGoalModel, (Target, "target"), (Rewards, "rewards"));

struct ObjectiveModel {
    int Id = 0;
    std::vector<ObjectiveGoalModel> ObjectiveGoals;
    PayloadModel ObjectiveSettings;
};
HEX_JSON_FIELDS(ObjectiveModel, (Id, "id"), (ObjectiveGoals, "objective_goals"), (ObjectiveSettings, "objective_settings"));

struct RankedRewardsModel {
    int Rank = 0;
    std::vector<ItemContent> Rewards;
};
HEX_JSON_FIELDS(RankedRewardsModel, (Rank, "rank"), (Rewards, "rewards"));

struct RaceModel {
    std::optional<std::vector<RankedRewardsModel>> RankedRewards; // none: not sent
    PayloadModel ActivitySettings;
};
HEX_JSON_FIELDS(RaceModel, (RankedRewards, "ranked_rewards"), (ActivitySettings, "activity_settings"));

struct ActivityModel {
    std::string ConfigRef;
    std::int64_t StartAt = 0;              // Unix seconds
    std::optional<std::int64_t> EndAt;     // Unix seconds; none: no end
    std::optional<ObjectiveModel> Objective;
    std::optional<RaceModel> Race;
};
HEX_JSON_FIELDS(ActivityModel, (ConfigRef, "config_ref"), (StartAt, "start_at"), (EndAt, "end_at"), (Objective, "objective"),
                (Race, "race"));

struct EventModel {
    int EventId = 0;
    std::string TypeKey;
    PayloadModel Parameters;
    std::vector<ActivityModel> Activities;
};
HEX_JSON_FIELDS(EventModel, (EventId, "event_id"), (TypeKey, "type_key"), (Parameters, "parameters"), (Activities, "activities"));

struct EventsCurrentResponse {
    std::optional<std::vector<EventModel>> Events; // none: not sent
};
HEX_JSON_FIELDS(EventsCurrentResponse, (Events, "events"));

// The answer read from a text; FormatError when the text is no JSON.
EventsCurrentResponse ParseEventsCurrentResponse(std::string_view text);

} // namespace SolVendar::LiveOpsSdk
