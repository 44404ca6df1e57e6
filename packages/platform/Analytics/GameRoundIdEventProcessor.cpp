/*
 * Stamps events with the id of the current game round, which lives in the settings store. The
 * order in ProcessEvent matters: the id is renewed before it is read and overwritten only after
 * tagging, so both boundary events can carry it.
 */
#include "packages/platform/Analytics/GameRoundIdEventProcessor.h"

#include "engine/Crypto/Crypto.h"

namespace SolVendar::Analytics {

Event GameRoundIdEventProcessor::ProcessEvent(Event e) {
    // A second Game_Start without a Game_End replaces the id.
    if (e.Name == "Game_Start") m_settings.SetString(GameRoundIdKey, Engine::Crypto::NewGuid());
    const std::string roundId = GameRoundId();
    const bool carried = (e.Payload && e.Payload->Contains("game_round_id")) ||
                         (e.PayloadString && e.PayloadString->Contains("game_round_id"));
    if (!roundId.empty() && !carried) {
        if (e.PayloadString && !e.Payload) {
            e.PayloadString->Set("game_round_id", roundId);
        } else {
            if (!e.Payload) e.Payload = std::make_shared<ObjectPayload>();
            e.Payload->Set("game_round_id", roundId);
        }
    }
    if (e.Name == "Game_End") m_settings.SetString(GameRoundIdKey, "");
    return e;
}

} // namespace SolVendar::Analytics
