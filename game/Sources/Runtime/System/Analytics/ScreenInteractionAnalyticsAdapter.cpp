/*
 * Turns the text-based interaction record into the typed one and passes it to the wrapped command.
 * ModeOf() translates the game mode text, and the extra entries become payload values.
 */
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionAnalyticsAdapter.h"

#include "engine/Core/Enum.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"

namespace Client::Runtime::Analytics {

namespace {
std::optional<GameMode> ModeOf(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // Member names are tried first, then the reported game type names, so both "DailyChallenge"
    // and "Daily_Challenge" give the same mode.
    if (const auto parsed = Engine::Enum::Parse<GameMode>(*text)) return parsed;
    for (const GameMode mode : Engine::Enum::Members<GameMode>())
        if (GameModeName(mode) == *text) return mode;
    // Unknown text costs only the mode: the interaction is still sent.
    Engine::Log::Warning("[Analytics] Screen_Interaction: unknown game mode \"{}\"; the current one is reported", *text);
    return std::nullopt;
}
} // namespace

void ScreenInteractionAnalyticsAdapter::Execute(ScreenInteractionEventData data) {
    ScreenInteractionAnalyticsEventData typed;
    typed.ScreenElement = std::move(data.ScreenElement);
    typed.ScreenName = std::move(data.ScreenName);
    typed.GameMode = ModeOf(data.GameMode);
    // The payload pointer stays unset when there are no entries, so the command can tell no
    // payload from an empty one.
    if (!data.AdditionalPayload.empty()) {
        typed.AdditionalPayload = MakeAnalyticsPayload();
        for (auto& [key, value] : data.AdditionalPayload) typed.AdditionalPayload->Set(key, ::SolVendar::Analytics::PayloadValue(value));
    }
    m_command->Execute(std::move(typed));
}

} // namespace Client::Runtime::Analytics
