#pragma once

#include <cstdint>
#include <string>

#include "engine/Json/JsonFields.h"
#include "engine/Net/Http/HttpMessages.h"

namespace SolVendar::GameServer {

// Base of every authenticated request: the body carries "token" beside the request's own
// members. A derived request lists "token" among its own fields (GAME_SERVER_REQUEST_FIELDS).
struct GameServerRequest : Engine::RequestMessage {
    std::string Token;
};
HEX_JSON_FIELDS(GameServerRequest, (Token, "token"));

// The error body of every answer from 400 to 499.
struct GameServerErrorResponse {
    std::int64_t ErrorCode = 0;
    std::string Message;
};
HEX_JSON_FIELDS(GameServerErrorResponse, (ErrorCode, "code"), (Message, "message"));

// The success body of calls whose answer carries no data.
struct GameServerEmptyResponse {};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const GameServerEmptyResponse&) {
    j = BasicJsonType::object();
}
template <typename BasicJsonType>
void from_json(const BasicJsonType&, GameServerEmptyResponse&) {}

} // namespace SolVendar::GameServer

// The JSON fields of a request derived from GameServerRequest: "token" first, then its own.
//   struct ConsumeRequest : GameServerRequest { std::vector<std::int64_t> ids; };
//   GAME_SERVER_REQUEST_FIELDS(ConsumeRequest, (ids, "user_reward_ids"));
#define GAME_SERVER_REQUEST_FIELDS(Type, ...) HEX_JSON_FIELDS(Type, (Token, "token"), __VA_ARGS__)
