/*
 * Restores the player's id, attributes and triggers on construction, then saves after changes made
 * through SetUserId, SetAttribute, ClearSentAttributes and AddTrigger. Code that edits the two
 * queues through the references their accessors return has to keep them in step and call
 * SaveTriggerQueue itself.
 */
#include "packages/liveops/User/LiveOpsUser.h"

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Json/Json.h"
#include "engine/Storage/ISettingsStore.h"
#include "packages/liveops/Json/JSON.h"

namespace SolVendar::LiveOpsSdk {
namespace {

Engine::Json LoadCachedAttributes(const Engine::ISettingsStore& settings) {
    if (!settings.HasKey(LiveOpsUser::AttributesPrefsKey)) return Engine::Json::object();
    const Engine::JsonParseResult parsed = Engine::TryParseJson(settings.GetString(LiveOpsUser::AttributesPrefsKey));
    // Text that fails to parse, or parses to something else such as [1], counts as no attributes,
    // since SetAttribute indexes the value by name and needs an object.
    if (!parsed.Value || !parsed.Value->is_object()) return Engine::Json::object();
    return *parsed.Value;
}

// Numbers compare by value whatever their JSON kind (5 and 5.0 and 5u are one value).
bool SameValue(const Engine::Json& held, const Engine::Json& sent) {
    if (held.is_number() && sent.is_number()) {
        // A float on either side makes both doubles, so 5 equals 5.0; integers above 2^53 may be
        // rounded here.
        if (held.is_number_float() || sent.is_number_float()) return held.get<double>() == sent.get<double>();
        if (held.is_number_unsigned() && sent.is_number_unsigned()) return held.get<std::uint64_t>() == sent.get<std::uint64_t>();
        if (held.is_number_unsigned() || sent.is_number_unsigned()) {
            const Engine::Json& u = held.is_number_unsigned() ? held : sent;
            const Engine::Json& i = held.is_number_unsigned() ? sent : held;
            // The sign is checked before the cast: -1 cast to unsigned would be
            // 18446744073709551615 and would match that value.
            return i.get<std::int64_t>() >= 0 && static_cast<std::uint64_t>(i.get<std::int64_t>()) == u.get<std::uint64_t>();
        }
        return held.get<std::int64_t>() == sent.get<std::int64_t>();
    }
    return held == sent;
}

} // namespace

LiveOpsUser::LiveOpsUser(std::shared_ptr<ILiveOpsLogger> logger)
    : LiveOpsUser(std::move(logger), Engine::Runtime::Current().Settings(),
                  Engine::Runtime::Current().App().PersistentDataPath()) {}

LiveOpsUser::LiveOpsUser(std::shared_ptr<ILiveOpsLogger> logger, Engine::ISettingsStore& settings,
                         const std::filesystem::path& persistentDataPath)
    : m_triggerQueueFilePath(persistentDataPath / "LiveOps" / "trigger_queue.json"), m_settings(settings) {
    if (!logger) throw Engine::ArgumentNullError("The live-ops user needs a logger.");
    m_userId = m_settings.HasKey(UserIdPrefsKey) ? m_settings.GetString(UserIdPrefsKey) : std::string();
    m_attributes = LoadCachedAttributes(m_settings);
    LoadState();
    m_logger = std::move(logger);
}

void LiveOpsUser::SetUserId(std::string value) {
    // The first id set over an empty one keeps the attributes gathered so far, and so does setting
    // the same id again; going from "a" to "b" drops them.
    if (!m_userId.empty() && m_userId != value) {
        m_attributes = Engine::Json::object();
        SaveAttributes();
    }
    m_userId = std::move(value);
    m_settings.SetString(UserIdPrefsKey, m_userId);
}

void LiveOpsUser::SetAttribute(const std::string& key, Engine::Json value) {
    m_attributes[key] = std::move(value);
    SaveAttributes();
}

void LiveOpsUser::SaveAttributes() { m_settings.SetString(AttributesPrefsKey, Engine::DumpJson(m_attributes)); }

void LiveOpsUser::ClearSentAttributes(const std::vector<LiveOpsRequest::Attribute>& sentAttributes) {
    for (const auto& sent : sentAttributes) {
        const auto held = m_attributes.find(sent.Key);
        // If an attribute was sent as 5 and has since been set to 6, the 6 stays pending.
        if (held != m_attributes.end() && SameValue(*held, sent.Arguments.Value)) m_attributes.erase(held);
    }
    SaveAttributes();
}

TriggerRequest LiveOpsUser::AddTrigger(std::string trigger, Engine::Json arguments) {
    TriggerRequest request;
    m_triggerRequestQueue.push_back(request);
    // Pushed together with the request above so that positions match; null arguments become an
    // empty object.
    m_triggerQueue.push_back({std::move(trigger), arguments.is_null() ? Engine::Json::object() : std::move(arguments)});
    SaveTriggerQueue();
    return request;
}

void LiveOpsUser::SaveTriggerQueue() {
    const std::vector<LiveOpsRequest::Trigger> queue(m_triggerQueue.begin(), m_triggerQueue.end());
    JSON::SerializeToFile(m_triggerQueueFilePath, queue, *m_logger);
}

void LiveOpsUser::LoadState() {
    const auto triggers = JSON::DeserializeFromFile<std::vector<LiveOpsRequest::Trigger>>(m_triggerQueueFilePath, {});
    for (const auto& trigger : triggers) {
        m_triggerQueue.push_back(trigger);
        // Requests are not stored in the file, so each restored trigger gets a new one. Nothing is
        // cleared first: calling LoadState again would append the file's triggers a second time.
        m_triggerRequestQueue.emplace_back();
    }
}

void LiveOpsUser::SetShop(ShopPtr shop) {
    if (m_logger->Enabled()) m_logger->Log("[SVDLiveOps] Shop updated");
    m_shop = std::move(shop);
}

} // namespace SolVendar::LiveOpsSdk
