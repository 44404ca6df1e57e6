/*
 * Turns one screen interaction into an analytics record and passes it to the generic sender.
 */
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"

#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventBuilder.h"

namespace Client::Runtime::Analytics {

void SendScreenInteractionAnalyticsEventCommand::Execute(EventData data) {
    // A mode given by the caller wins, and m_gameMode is then not touched; without one it must be
    // non-null.
    const GameMode mode = data.GameMode ? *data.GameMode : m_gameMode->Value();
    m_sender->Execute(EventBuilder::Record(Events::ScreenInteraction, "screen_element", data.ScreenElement, GameModeName(mode),
                                           data.ScreenName, data.AdditionalPayload));
}

} // namespace Client::Runtime::Analytics
