#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"

namespace Client::Runtime::Analytics {

struct ScreenInteractionAnalyticsEventData {
    std::string ScreenElement;
    std::string ScreenName;
    std::optional<::Client::Runtime::GameMode> GameMode;
    std::shared_ptr<AnalyticsPayload> AdditionalPayload;
};

// "Screen_Interaction", argument "screen_element" = the element, the game type of the given
// mode (else of the current one), the record's screen; the payload is the caller's map itself
// (not a copy), or none.
class SendScreenInteractionAnalyticsEventCommand final
    : public ::Commands::INoResponseCommand<ScreenInteractionAnalyticsEventData> {
public:
    using EventData = ScreenInteractionAnalyticsEventData;
    SendScreenInteractionAnalyticsEventCommand(std::shared_ptr<SendGenericAnalyticsEventCommand> sender,
                                               std::shared_ptr<GameModeState> gameMode)
        : m_sender(std::move(sender)), m_gameMode(std::move(gameMode)) {}
    void Execute(EventData data) override;

private:
    std::shared_ptr<SendGenericAnalyticsEventCommand> m_sender;
    std::shared_ptr<GameModeState> m_gameMode;
};

} // namespace Client::Runtime::Analytics
