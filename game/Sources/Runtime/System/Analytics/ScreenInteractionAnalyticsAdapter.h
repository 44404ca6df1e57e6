#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"

namespace Client::Runtime::Analytics {

// The settings switches' screen interactions through the typed command: element, screen and
// the extra entries (as text) in a fresh payload (none when there are none). The game mode is
// a member name ("Journey", "DailyChallenge") or a game type ("Daily_Challenge"); none is the
// current mode, and any other text is logged as a warning and read as none.
class ScreenInteractionAnalyticsAdapter final : public ISendScreenInteractionAnalyticsEventCommand {
public:
    explicit ScreenInteractionAnalyticsAdapter(std::shared_ptr<SendScreenInteractionAnalyticsEventCommand> command)
        : m_command(std::move(command)) {}
    void Execute(ScreenInteractionEventData data) override;

private:
    std::shared_ptr<SendScreenInteractionAnalyticsEventCommand> m_command;
};

} // namespace Client::Runtime::Analytics
