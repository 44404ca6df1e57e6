#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Json/JsonFields.h"
#include "packages/platform/GameServer/GameServerModels.h"
#include "packages/platform/Rewards/JsonValue.h"

namespace SolVendar::Rewards {

using JsonMap = std::optional<std::map<std::string, Engine::Json>>;

struct AttributesData {
    std::int32_t ResultsNumber = 0;
};
HEX_JSON_FIELDS(AttributesData, (ResultsNumber, "results_number"));

// How the nested rewards of a bundle are handed out; carried as received.
struct RewardOperation {
    static constexpr const char* TypeFixed = "each";
    static constexpr const char* TypeRandom = "random_subset";

    std::string Type;
    AttributesData Attributes;
};
HEX_JSON_FIELDS(RewardOperation, (Type, "type"), (Attributes, "attributes"));

// What a grant gives; also the game's own description of a reward (the shop builds them).
struct Reward {
    static constexpr const char* TypeCoins = "coins";
    static constexpr const char* TypeDisableAds = "remove_ads";
    static constexpr const char* TypeBundle = "bundle";

    Reward() = default;
    Reward(std::string rewardType, std::int64_t quantity) : RewardType(std::move(rewardType)), Quantity(quantity) {}

    std::int32_t Name = 0;
    std::string RewardType;
    std::string InternalId;
    std::int64_t Quantity = 0;
    std::int64_t PrediscountAmount = 0;
    std::vector<Reward> Rewards;
    JsonMap Attributes;
    RewardOperation Operation;

    // The attribute converted (see ConvertJsonValue); T's default when absent.
    template <typename T>
    T GetAttribute(std::string_view key) const {
        return ConvertJsonEntry<T>(Attributes, key);
    }
};
HEX_JSON_FIELDS(Reward, (Name, "id"), (RewardType, "reward_type"), (InternalId, "internal_id"), (Quantity, "quantity"),
                (PrediscountAmount, "pre_discount_amount"), (Rewards, "content"), (Attributes, "attributes"),
                (Operation, "operation"));

// One grant held by the server for the player; only Status 0 is announced.
struct UserReward {
    std::int64_t Id = 0;
    std::int64_t Status = 0;
    Rewards::Reward Reward;
    std::optional<std::int32_t> ProductId;
    std::string Source;
    std::string TransactionId;
    JsonMap Metadata;

    // The metadata value converted (see ConvertJsonValue); T's default when absent.
    template <typename T>
    T GetFromMetadata(std::string_view key) const {
        return ConvertJsonEntry<T>(Metadata, key);
    }
};
HEX_JSON_FIELDS(UserReward, (Id, "user_reward_id"), (Status, "status"), (Reward, "reward"), (ProductId, "product_id"),
                (Source, "source"), (TransactionId, "transaction_id"), (Metadata, "metadata"));

struct UnconsumedRequest : GameServer::GameServerRequest {};
HEX_JSON_FIELDS(UnconsumedRequest, (Token, "token"));

struct ConsumeCallRequest : GameServer::GameServerRequest {
    std::vector<std::int64_t> Ids;
};
GAME_SERVER_REQUEST_FIELDS(ConsumeCallRequest, (Ids, "user_reward_ids"));

// An answer without "items" reads as no rewards.
struct UnconsumedResponse {
    std::vector<UserReward> Items;
};
HEX_JSON_FIELDS(UnconsumedResponse, (Items, "items"));

} // namespace SolVendar::Rewards
