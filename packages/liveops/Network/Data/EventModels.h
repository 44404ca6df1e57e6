/*
 * Defines the tree of records for timed events. An EventsCurrentResponse holds events, an event
 * holds activities, and an activity holds up to five kinds of content: objective, collection,
 * race, leaderboard or leagues. Plain records are tied to their JSON keys by LIVEOPS_DATA_FIELDS,
 * while those with a payload or with times have hand-written conversions in the source file. Code
 * that wants just the activities it can handle asks EventModel::Activities(), since the stored
 * list also keeps unknown ones.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Json/JsonEnum.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/liveops/Network/Data/DataFields.h"

// The timed events of the init, events-current and open-chests answers. Read strictly by the
// client's JSON layer; the "payload" members are JSON objects held as their compact text.
namespace SolVendar::LiveOpsSdk {

// An unknown string reads as None.
enum class ActivityType { None = 0, Collection = 1, Objective = 2, Race = 3, Leaderboard = 4, Leagues = 5 };
// Ties each value to its JSON string. The names do not all match: Leaderboard is
// "client_leaderboard", the same word as the key of its content. A string outside the list, say
// "puzzle", becomes None, and Activities() then leaves that activity out.
HEX_JSON_ENUM(ActivityType, (None, "none"), (Collection, "collection"), (Objective, "objective"), (Race, "race"),
              (Leaderboard, "client_leaderboard"), (Leagues, "leagues"));

// Wraps a lone payload so that it can be nested under different keys: "parameters" of an event,
// "bots_settings" of a bot set and "leaderboard_settings" of a leaderboard.
struct ParametersModel {
    std::string Payload;
};

// Shared by objectives, their goals and races, so a change to its keys affects all three.
struct ObjectiveSettingsModel {
    std::string Key;
    std::string Payload;
};

// The payloads through ToStringConverter.
void to_json(Engine::Json& json, const ParametersModel& value);
// Produces the same members as the Engine::Json overload, because both run one template.
void to_json(Engine::JsonTextWriter& json, const ParametersModel& value);
void from_json(const Engine::Json& json, ParametersModel& value);
// Takes the same keys as the Engine::Json overload, without a need to build an Engine::Json first.
void from_json(const Engine::JsonView& json, ParametersModel& value);
void to_json(Engine::Json& json, const ObjectiveSettingsModel& value);
void to_json(Engine::JsonTextWriter& json, const ObjectiveSettingsModel& value);
void from_json(const Engine::Json& json, ObjectiveSettingsModel& value);
void from_json(const Engine::JsonView& json, ObjectiveSettingsModel& value);

struct LocalisationKey {
    std::string Key;
    std::string Value;
};
// Pairs each member with its JSON key. A member added to the struct but not to this list would be
// neither read nor written, and the same holds for the other lists below.
LIVEOPS_DATA_FIELDS(LocalisationKey, (Key, "key"), (Value, "value"));

// Has rewards and settings of its own, apart from those of the ObjectiveModel that holds it.
struct ObjectiveGoalModel {
    ObjectiveSettingsModel ObjectiveSettings;
    std::int32_t Target = 0;
    std::vector<CachedItemContent> Rewards;
    std::vector<LocalisationKey> LocalisationKeys;
};
LIVEOPS_DATA_FIELDS(ObjectiveGoalModel, (ObjectiveSettings, "objective_settings"), (Target, "target"), (Rewards, "rewards"),
                    (LocalisationKeys, "localisation_keys"));

// Rewards here belong to the objective as a whole; those of the single steps sit in
// ObjectiveGoals.
struct ObjectiveModel {
    std::int32_t Id = 0;
    std::vector<CachedItemContent> Rewards;
    std::vector<ObjectiveGoalModel> ObjectiveGoals;
    ObjectiveSettingsModel ObjectiveSettings;
};
LIVEOPS_DATA_FIELDS(ObjectiveModel, (Id, "id"), (Rewards, "rewards"), (ObjectiveGoals, "objective_goals"),
                    (ObjectiveSettings, "objective_settings"));

struct CollectionChest {
    std::uint32_t Tier = 0;
    std::vector<std::uint32_t> MinRarities;
};
LIVEOPS_DATA_FIELDS(CollectionChest, (Tier, "tier"), (MinRarities, "min_rarities"));

// DuplicateConversion and Rewards hold the same item type but come from separate keys, so they
// must not be merged.
struct CollectionCard {
    std::string AssetKey;
    std::uint32_t Rarity = 0;
    std::uint32_t Quantity = 0;
    std::uint32_t New = 0; // non-zero for a card newly obtained
    std::uint32_t Position = 0;
    std::vector<CachedItemContent> DuplicateConversion;
    std::vector<CachedItemContent> Rewards;
};
LIVEOPS_DATA_FIELDS(CollectionCard, (AssetKey, "asset_key"), (Rarity, "rarity"), (Quantity, "quantity"), (New, "new"),
                    (Position, "position"), (DuplicateConversion, "duplicate_conversion"), (Rewards, "rewards"));

struct CollectionModel {
    std::uint32_t Id = 0;
    std::vector<CachedItemContent> Rewards;
    std::vector<CollectionChest> Chests;
    std::vector<CollectionCard> Cards;

    // The cards whose "new" is not 0, in order.
    std::vector<CollectionCard> GetNewCards() const;
};
LIVEOPS_DATA_FIELDS(CollectionModel, (Id, "id"), (Rewards, "rewards"), (Chests, "chests"), (Cards, "cards"));

// Used by both races and leaderboards; one entry ties a rank to its list of rewards.
struct RankedRewardsModel {
    std::int32_t Rank = 0;
    std::vector<CachedItemContent> Rewards;
};
LIVEOPS_DATA_FIELDS(RankedRewardsModel, (Rank, "rank"), (Rewards, "rewards"));

struct RaceBotSpeedModel {
    std::int32_t Target = 0;
    float Speed = 0.0f;
};
LIVEOPS_DATA_FIELDS(RaceBotSpeedModel, (Target, "target"), (Speed, "speed"));

// Speeds is a list of target and speed pairs, so one bot can have several speeds.
struct RaceBotModel {
    std::int32_t BotNumber = 0;
    std::int32_t MinimumRange = 0;
    std::int32_t MaximumRange = 0;
    std::vector<RaceBotSpeedModel> Speeds;
};
LIVEOPS_DATA_FIELDS(RaceBotModel, (BotNumber, "bot_number"), (MinimumRange, "minimum_range"), (MaximumRange, "maximum_range"),
                    (Speeds, "speeds"));

// PlayerSpeedReference is optional so that a missing value stays distinct from 0. ActivitySettings
// reuses ObjectiveSettingsModel, which means its payload is held as text too.
struct RaceModel {
    std::uint32_t Id = 0;
    std::int32_t Target = 0;
    std::optional<std::int32_t> PlayerSpeedReference;
    std::vector<RankedRewardsModel> RankedRewards;
    std::vector<RaceBotModel> Bots;
    ObjectiveSettingsModel ActivitySettings;
};
LIVEOPS_DATA_FIELDS(RaceModel, (Id, "id"), (Target, "target"), (PlayerSpeedReference, "player_speed_reference"),
                    (RankedRewards, "ranked_rewards"), (Bots, "bots"), (ActivitySettings, "activity_settings"));

struct LeaderboardBotModel {
    std::int32_t SetNumber = 0;
    std::int32_t BotsNumber = 0;
    std::int32_t MinimumRange = 0;
    std::int32_t MaximumRange = 0;
    ParametersModel ParametersSettingsModel; // "bots_settings"
};
LIVEOPS_DATA_FIELDS(LeaderboardBotModel, (SetNumber, "set_number"), (BotsNumber, "bots_number"), (MinimumRange, "minimum_range"),
                    (MaximumRange, "maximum_range"), (ParametersSettingsModel, "bots_settings"));

// Reached by two paths: straight from an activity, or inside a ClientLeaderboardModel when the
// activity is a league.
struct LeaderboardModel {
    std::int32_t Id = 0;
    bool WinFlowAnimation = false;
    std::vector<RankedRewardsModel> RankedRewards;
    std::vector<LeaderboardBotModel> Bots; // "bot_sets"
    ParametersModel ParametersSettingsModel; // "leaderboard_settings"
};
LIVEOPS_DATA_FIELDS(LeaderboardModel, (Id, "id"), (WinFlowAnimation, "win_flow_animation"), (RankedRewards, "ranked_rewards"),
                    (Bots, "bot_sets"), (ParametersSettingsModel, "leaderboard_settings"));

// Adds the tier and the two level numbers to an ordinary leaderboard. Its "client_leaderboard" key
// has the same content as that key in an activity.
struct ClientLeaderboardModel {
    std::int32_t Tier = 0;
    std::int32_t PromotionLevel = 0;
    std::int32_t DemotionLevel = 0;
    LeaderboardModel ClientLeaderboard;
};
LIVEOPS_DATA_FIELDS(ClientLeaderboardModel, (Tier, "tier"), (PromotionLevel, "promotion_level"), (DemotionLevel, "demotion_level"),
                    (ClientLeaderboard, "client_leaderboard"));

struct LeaguesModel {
    std::vector<ClientLeaderboardModel> ClientLeaderboards;
};
LIVEOPS_DATA_FIELDS(LeaguesModel, (ClientLeaderboards, "client_leaderboards"));

// One activity of an event; the member matching its type carries the content.
struct ActivityModel {
    std::int64_t StartAt = 0;          // Unix seconds
    std::optional<std::int64_t> EndAt; // Unix seconds; none: no end
    // None is also the default, so an activity whose type was not filled in is treated like an
    // unknown one.
    ActivityType Type = ActivityType::None;
    std::string ConfigRef;
    // Test the optional before use, here and for the four members below: a Type of Objective does
    // not prove that the objective was present.
    std::optional<ObjectiveModel> Objective;
    std::optional<CollectionModel> Collection;
    std::optional<RaceModel> Race;
    std::optional<LeaderboardModel> Leaderboard; // "client_leaderboard"
    std::optional<LeaguesModel> Leagues;
};

struct EventModel {
    std::int32_t Id = 0; // "event_id"
    std::int64_t StartAt = 0;          // Unix seconds
    std::optional<std::int64_t> EndAt; // Unix seconds; none: no end
    std::string TypeKey;
    // The type is qualified because the member has the same name, which hides it inside this
    // struct.
    LiveOpsSdk::ParametersModel ParametersModel; // "parameters"
    std::vector<ActivityModel> ActivityModels;   // "activities" as read, unknown types included

    // A new list of the activities of known types, in order.
    std::vector<ActivityModel> Activities() const;
};

// "/api/v2/events/current" and "/api/v2/events/open_chests"; the events cache file.
struct EventsCurrentResponse {
    // No list and an empty list are different states, so test the optional before going through
    // the events.
    std::optional<std::vector<EventModel>> Events;
};
LIVEOPS_DATA_FIELDS(EventsCurrentResponse, (Events, "events"));
// Its payloads are all read through ToStringConverter (JSON.h).
constexpr bool PayloadsAsText(const EventsCurrentResponse*) { return true; }

// Written by hand rather than through LIVEOPS_DATA_FIELDS: the two times are read with
// UnixSecondsField.
void to_json(Engine::Json& json, const ActivityModel& value);
void to_json(Engine::JsonTextWriter& json, const ActivityModel& value);
void from_json(const Engine::Json& json, ActivityModel& value);
void from_json(const Engine::JsonView& json, ActivityModel& value);
// As with activities, hand-written for the sake of the times; a new member of EventModel must be
// added to both its Write and its Read.
void to_json(Engine::Json& json, const EventModel& value);
void to_json(Engine::JsonTextWriter& json, const EventModel& value);
void from_json(const Engine::Json& json, EventModel& value);
void from_json(const Engine::JsonView& json, EventModel& value);

} // namespace SolVendar::LiveOpsSdk
