/*
 * Answers the client's calls locally, with empty results or a Verbose log line, and its tasks
 * finish without waiting.
 */
#include "packages/liveops/LiveOps/IdleLiveOps.h"

#include "engine/Core/Log.h"

namespace SolVendar::LiveOpsSdk {

Engine::Task<> IdleLiveOps::Init(const std::string&) { co_return; }

Engine::Task<std::shared_ptr<const EventsCurrentResponse>> IdleLiveOps::LoadEvents() {
    auto answer = std::make_shared<EventsCurrentResponse>();
    // Makes the list present but empty; left unset, it would mean that no events were sent.
    answer->Events.emplace();
    co_return answer;
}

void IdleLiveOps::SetAttribute(const std::string& key, const Engine::Json& value) {
    Engine::Log::Verbose("[LiveOps] attribute {} = {}", key, value.dump());
}

void IdleLiveOps::Trigger(const std::string& name, const TriggerArguments& arguments) {
    Engine::Log::Verbose("[LiveOps] trigger {} ({} arguments)", name, arguments ? arguments->size() : 0);
}

Engine::Task<> IdleLiveOps::FetchCatalog() {
    // Until this first runs, CurrentShop returns null rather than an empty shop.
    m_shop = std::make_shared<Shop>();
    co_return;
}

} // namespace SolVendar::LiveOpsSdk
