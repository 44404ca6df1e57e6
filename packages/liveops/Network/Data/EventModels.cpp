/*
 * Reads and writes the event records that need more than a plain field list: payloads kept as text
 * and times in Unix seconds. Each record has one Write and one Read template, and the public
 * to_json and from_json overloads pass it either an Engine::Json or a JsonTextWriter or JsonView,
 * so both forms share one list of keys. Nested records have public overloads too, which is how an
 * event reaches its parameters and activities. Two filters hand out the new cards and the
 * activities of known type.
 */
#include "packages/liveops/Network/Data/EventModels.h"

#include "packages/liveops/Json/ToStringConverter.h"

namespace SolVendar::LiveOpsSdk {

using DataFields::Field;
using DataFields::UnixSecondsField;
using Engine::JsonFields::IsRecord;

// Copies the cards, so changing the result leaves Cards untouched. Any non-zero number passes: New
// values of 0, 2 and 1 give the second and third card.
std::vector<CollectionCard> CollectionModel::GetNewCards() const {
    std::vector<CollectionCard> cards;
    for (const auto& card : Cards)
        if (card.New != 0) cards.push_back(card);
    return cards;
}

// Type is None both for an unknown string and for "none", and either is dropped here.
// ActivityModels keeps them, so an index into one list may not fit the other.
std::vector<ActivityModel> EventModel::Activities() const {
    std::vector<ActivityModel> known;
    for (const auto& activity : ActivityModels)
        if (activity.Type != ActivityType::None) known.push_back(activity);
    return known;
}

namespace {

// Each record's writing once, to an Engine::Json or straight to text.
template <typename J>
void Write(J& json, const ParametersModel& value) {
    json = J::object();
    // Payload already holds JSON text; plain assignment would store it as a quoted string, so the
    // converter writes it instead.
    ToStringConverter::WriteMember(json, "payload", value.Payload);
}

template <typename J>
void Write(J& json, const ObjectiveSettingsModel& value) {
    json = J::object();
    json["key"] = value.Key;
    ToStringConverter::WriteMember(json, "payload", value.Payload);
}

// All five content members are assigned whatever the Type, not just the one that matches it.
template <typename J>
void Write(J& json, const ActivityModel& value) {
    json = J::object();
    json["start_at"] = value.StartAt;
    json["end_at"] = value.EndAt;
    json["type"] = value.Type;
    json["config_ref"] = value.ConfigRef;
    json["objective"] = value.Objective;
    json["collection"] = value.Collection;
    json["race"] = value.Race;
    json["client_leaderboard"] = value.Leaderboard;
    json["leagues"] = value.Leagues;
}

template <typename J>
void Write(J& json, const EventModel& value) {
    json = J::object();
    json["event_id"] = value.Id;
    json["start_at"] = value.StartAt;
    json["end_at"] = value.EndAt;
    json["type_key"] = value.TypeKey;
    json["parameters"] = value.ParametersModel;
    // Takes the full list rather than Activities(), so activities of type None are written too.
    json["activities"] = value.ActivityModels;
}

} // namespace

void to_json(Engine::Json& json, const ParametersModel& value) { Write(json, value); }
void to_json(Engine::JsonTextWriter& json, const ParametersModel& value) { Write(json, value); }
void to_json(Engine::Json& json, const ObjectiveSettingsModel& value) { Write(json, value); }
void to_json(Engine::JsonTextWriter& json, const ObjectiveSettingsModel& value) { Write(json, value); }
void to_json(Engine::Json& json, const ActivityModel& value) { Write(json, value); }
void to_json(Engine::JsonTextWriter& json, const ActivityModel& value) { Write(json, value); }
void to_json(Engine::Json& json, const EventModel& value) { Write(json, value); }
void to_json(Engine::JsonTextWriter& json, const EventModel& value) { Write(json, value); }

namespace {

// Each record's reading once, from an Engine::Json or from a document in place.
template <typename J>
void Read(const J& json, ParametersModel& value) {
    if (IsRecord(json, "ParametersModel")) ToStringConverter::ReadMember(json, "payload", value.Payload);
}

template <typename J>
void Read(const J& json, ObjectiveSettingsModel& value) {
    if (!IsRecord(json, "ObjectiveSettingsModel")) return;
    Field(json, "key", value.Key, "ObjectiveSettingsModel");
    // Has to stay paired with the WriteMember call for the same key, as both sides must agree on
    // the form of the payload.
    ToStringConverter::ReadMember(json, "payload", value.Payload);
}

template <typename J>
void Read(const J& json, ActivityModel& value) {
    if (!IsRecord(json, "ActivityModel")) return;
    UnixSecondsField(json, "start_at", value.StartAt, "ActivityModel");
    UnixSecondsField(json, "end_at", value.EndAt, "ActivityModel");
    // Type does not decide what is read below: each content member is looked up by its own key, so
    // the one that matches the Type may still be empty.
    Field(json, "type", value.Type, "ActivityModel");
    Field(json, "config_ref", value.ConfigRef, "ActivityModel");
    Field(json, "objective", value.Objective, "ActivityModel");
    Field(json, "collection", value.Collection, "ActivityModel");
    Field(json, "race", value.Race, "ActivityModel");
    Field(json, "client_leaderboard", value.Leaderboard, "ActivityModel");
    Field(json, "leagues", value.Leagues, "ActivityModel");
}

template <typename J>
void Read(const J& json, EventModel& value) {
    if (!IsRecord(json, "EventModel")) return;
    Field(json, "event_id", value.Id, "EventModel");
    UnixSecondsField(json, "start_at", value.StartAt, "EventModel");
    UnixSecondsField(json, "end_at", value.EndAt, "EventModel");
    Field(json, "type_key", value.TypeKey, "EventModel");
    Field(json, "parameters", value.ParametersModel, "EventModel");
    Field(json, "activities", value.ActivityModels, "EventModel");
}

} // namespace

// The templates are local to this file, so a further input or output kind needs its own overload
// here and a declaration in the header.
void from_json(const Engine::Json& json, ParametersModel& value) { Read(json, value); }
void from_json(const Engine::JsonView& json, ParametersModel& value) { Read(json, value); }
void from_json(const Engine::Json& json, ObjectiveSettingsModel& value) { Read(json, value); }
void from_json(const Engine::JsonView& json, ObjectiveSettingsModel& value) { Read(json, value); }
void from_json(const Engine::Json& json, ActivityModel& value) { Read(json, value); }
void from_json(const Engine::JsonView& json, ActivityModel& value) { Read(json, value); }
void from_json(const Engine::Json& json, EventModel& value) { Read(json, value); }
void from_json(const Engine::JsonView& json, EventModel& value) { Read(json, value); }

} // namespace SolVendar::LiveOpsSdk
