/*
 * Sends one analytics record to two places, with a separate error guard around each. Execute takes
 * the record by value but reaches its payload through a pointer, so the absent values filled in by
 * the platform step are seen by the attribution step and by any other holder of that payload. The
 * platform gets a fresh copy of the map, while the attribution service gets a text version built
 * anew for each name. Both leave through the replaceable functions held in the outlets.
 */
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"

#include <exception>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime::Analytics {

namespace SVA = ::SolVendar::Analytics;

AnalyticsOutlets AnalyticsOutlets::Platform() {
    AnalyticsOutlets outlets;
    outlets.LogEvent = [](const std::string& eventName, const Text& argumentType, const Text& argumentValue, const Text& gameType,
                          const Text& screenName, std::shared_ptr<SVA::ObjectPayload> payload) {
        ::SolVendar::SDK::Analytics().LogEvent(eventName, argumentType, argumentValue, gameType, screenName, std::move(payload));
    };
    outlets.SendAttributionEvent = [](const std::string& eventName, const std::optional<SVA::TextPayload>& values) {
        ::SolVendar::SDK::AppsFlyer().SendEvent(eventName, values);
    };
    return outlets;
}

std::string SendGenericAnalyticsEventCommand::TextOf(const SVA::PayloadValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // The branch is chosen by exact type, so the const reference the visitor receives has
            // to be decayed first; otherwise none of these tests would match.
            if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, Engine::Decimal>)
                return v.ToString();
            else if constexpr (std::is_same_v<T, Engine::Json>)
                return v.dump();
            else
                return Engine::Strings::ToString(v);
        },
        value.Value());
}

std::optional<SVA::TextPayload> SendGenericAnalyticsEventCommand::AttributionValues(const AnalyticsEventData& data) {
    std::optional<SVA::TextPayload> values;
    if (data.Payload) {
        // A payload without entries still gives an engaged, empty map; nullopt is left for a
        // record with neither a payload nor a usable argument type.
        values.emplace();
        for (const auto& [key, value] : *data.Payload) values->Set(key, value ? TextOf(*value) : std::string());
    }
    // Runs after the payload loop so that the argument wins over an equal key. Payload level = 5
    // with argument amount = "3" gives level "5" and amount "3"; a missing argument value becomes
    // "".
    if (data.ArgumentType && !data.ArgumentType->empty()) {
        if (!values) values.emplace();
        values->Set(*data.ArgumentType, data.ArgumentValue.value_or(std::string()));
    }
    return values;
}

void SendGenericAnalyticsEventCommand::Execute(AnalyticsEventData data) {
    try {
        LogOnPlatform(data);
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "[Analytics] '" + data.EventName() + "' to the platform analytics");
    }
    SendAttributionEvents(data);
}

void SendGenericAnalyticsEventCommand::LogOnPlatform(const AnalyticsEventData& data) {
    std::shared_ptr<SVA::ObjectPayload> payload;
    if (data.Payload) {
        // Cleared on entry as well, since an exception in an earlier call can leave keys behind.
        m_absentKeys.clear();
        for (const auto& [key, value] : *data.Payload)
            if (!value) m_absentKeys.push_back(key);
        // Done in a second pass so that the map is not written while it is being iterated. The
        // copy loop below dereferences each value untested and relies on this step.
        for (const std::string& key : m_absentKeys) data.Payload->Set(key, SVA::PayloadValue(std::string()));
        m_absentKeys.clear();
        payload = std::make_shared<SVA::ObjectPayload>();
        for (const auto& [key, value] : *data.Payload) payload->Set(key, *value);
    }
    m_outlets.LogEvent(data.EventName(), data.ArgumentType, data.ArgumentValue, data.GameType, data.ScreenName, std::move(payload));
}

void SendGenericAnalyticsEventCommand::SendAttributionEvents(const AnalyticsEventData& data) {
    if (!data.AttributionEventsNames()) return;
    for (const std::string& name : *data.AttributionEventsNames()) {
        try {
            // Built inside the try, so a value that fails to convert costs only this name's event
            // and the loop goes on.
            const std::optional<SVA::TextPayload> values = AttributionValues(data);
            m_outlets.SendAttributionEvent(name, values);
            // The text is put together only when it will be written, and after the send, so an
            // exception here cannot hold the event back.
            if (::SolVendar::Logger::IsEnabled(::SolVendar::LogLevel::Verbose)) {
                std::string line = "[Analytics] Attribution event ";
                line.append(name).append("\n{\n");
                if (values)
                    for (const auto& [key, value] : *values) line.append(key).append(" : ").append(value).append("\n");
                line.append("}");
                ::SolVendar::Logger::LogVerbose(std::string_view(line));
            }
        } catch (...) {
            Engine::Log::Exception(std::current_exception(), "[Analytics] attribution event '" + name + "'");
        }
    }
}

} // namespace Client::Runtime::Analytics
