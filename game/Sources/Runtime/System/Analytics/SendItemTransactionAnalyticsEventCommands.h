#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/Configuration/BoosterType.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"

namespace Client::Runtime {
class PlayerProfile;
}

// The three "Item_Transaction" commands: boosters, infinite lives and lives. Each has argument
// "amount" and ends its payload with "subtype" = the moves count unless it is -1.
namespace Client::Runtime::Analytics {

struct BoosterUpdateAnalyticsEventData {
    int BalanceUpdate = 0;
    std::string ScreenName;
    ::Client::Runtime::BoosterType BoosterType = ::Client::Runtime::BoosterType::Hammer;
    ::Client::Runtime::GameMode GameMode = ::Client::Runtime::GameMode::Journey;
    int MovesCount = -1; // -1: none
    std::shared_ptr<AnalyticsPayload> AdditionalPayload;
    std::string TransactionType;
};

// Game type of the record's mode. Payload: "level", "itemtype" = the booster's name, "balance" =
// its owned count, "type"; the additional entries; "subtype". A booster type outside the three
// raises ArgumentOutOfRangeError "unknown type {0}" and sends nothing.
class SendBoosterUpdateAnalyticsEventCommand : public ::Commands::INoResponseCommand<BoosterUpdateAnalyticsEventData> {
public:
    using EventData = BoosterUpdateAnalyticsEventData;
    SendBoosterUpdateAnalyticsEventCommand(std::shared_ptr<SendGenericAnalyticsEventCommand> sender,
                                           std::shared_ptr<PlayerProfile> profile)
        : m_sender(std::move(sender)), m_profile(std::move(profile)) {}
    void Execute(EventData data) override;

private:
    std::shared_ptr<SendGenericAnalyticsEventCommand> m_sender;
    std::shared_ptr<PlayerProfile> m_profile;
};

struct InfiniteLivesUpdateAnalyticsEventData {
    std::string ScreenName;
    int MovesCount = -1; // -1: none
    int Amount = 0;      // seconds of infinite lives
    std::shared_ptr<AnalyticsPayload> AdditionalPayload;
    ::Client::Runtime::GameMode GameMode = ::Client::Runtime::GameMode::Journey;
    std::string ItemTransactionType;
};

// Game type of the record's mode. Payload: "type", "level", "itemtype" "InfiniteLives"; the
// additional entries; "subtype".
class SendInfiniteLivesUpdateAnalyticsEventCommand
    : public ::Commands::INoResponseCommand<InfiniteLivesUpdateAnalyticsEventData> {
public:
    using EventData = InfiniteLivesUpdateAnalyticsEventData;
    SendInfiniteLivesUpdateAnalyticsEventCommand(std::shared_ptr<SendGenericAnalyticsEventCommand> sender,
                                                 std::shared_ptr<PlayerProfile> profile)
        : m_sender(std::move(sender)), m_profile(std::move(profile)) {}
    void Execute(EventData data) override;

private:
    std::shared_ptr<SendGenericAnalyticsEventCommand> m_sender;
    std::shared_ptr<PlayerProfile> m_profile;
};

struct LivesUpdateAnalyticsEventData {
    int BalanceUpdate = 0;
    std::string ScreenName;
    int MovesCount = -1; // -1: none
    std::string ItemTransactionType;
};

// Game type of the current mode. Payload: "level", "itemtype" "Life", "balance" = lives now,
// "type"; "subtype" (no additional entries).
class SendLivesUpdateAnalyticsEventCommand : public ::Commands::INoResponseCommand<LivesUpdateAnalyticsEventData> {
public:
    using EventData = LivesUpdateAnalyticsEventData;
    SendLivesUpdateAnalyticsEventCommand(std::shared_ptr<SendGenericAnalyticsEventCommand> sender,
                                         std::shared_ptr<PlayerProfile> profile, std::shared_ptr<GameModeState> gameMode)
        : m_sender(std::move(sender)), m_profile(std::move(profile)), m_gameMode(std::move(gameMode)) {}
    void Execute(EventData data) override;

private:
    std::shared_ptr<SendGenericAnalyticsEventCommand> m_sender;
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<GameModeState> m_gameMode;
};

} // namespace Client::Runtime::Analytics
