/*
 * Turns events into JSON texts and collects them in a function-local static list, so all instances
 * share it and reading it through GetLoggedEvents also empties it.
 */
#include "packages/platform/Analytics/AltTesterTracker.h"

#include <utility>

namespace SolVendar::Analytics {

namespace {

std::vector<std::string>& Logged() {
    static std::vector<std::string> logged;
    return logged;
}

// An absent text becomes JSON null, so its key is still written; an empty text stays an empty
// string.
Engine::Json OptionalText(const std::optional<std::string>& text) { return text ? Engine::Json(*text) : Engine::Json(nullptr); }

} // namespace

std::vector<std::string> AltTesterTracker::GetLoggedEvents() { return std::exchange(Logged(), {}); }

// The custom timestamp is ignored and doesn't appear in the recorded text.
void AltTesterTracker::LogEventImplementation(Event e, std::optional<Engine::DateTime>) {
    Engine::Json json = Engine::Json::object();
    json["Name"] = e.Name;
    json["GameType"] = OptionalText(e.GameType);
    json["ScreenName"] = OptionalText(e.ScreenName);
    json["ArgumentType"] = OptionalText(e.ArgumentType);
    json["ArgumentValue"] = OptionalText(e.ArgumentValue);
    json["Subgame"] = OptionalText(e.Subgame);
    json["Payload"] = e.Payload ? ToJson(*e.Payload) : Engine::Json(nullptr);
    Logged().push_back(Engine::DumpJson(json));
}

} // namespace SolVendar::Analytics
