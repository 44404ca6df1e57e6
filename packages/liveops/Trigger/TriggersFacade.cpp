/*
 * Turns triggers into entries in the user's queue and then starts the campaigns handler. Queuing
 * comes before invoking, so the handler can find the new entries, and the caller gets back the
 * request that the user made for each one.
 */
#include "packages/liveops/Trigger/TriggersFacade.h"

#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Json/Json.h"

namespace SolVendar::LiveOpsSdk {

TriggersFacade::TriggersFacade(std::shared_ptr<IRequestHandler> sendTriggersRequestHandler, std::shared_ptr<LiveOpsUser> liveOpsUser,
                               std::shared_ptr<ILiveOpsLogger> logger)
    : m_sendTriggersRequestHandler(std::move(sendTriggersRequestHandler)), m_liveOpsUser(std::move(liveOpsUser)), m_logger(std::move(logger)) {
    if (!m_sendTriggersRequestHandler || !m_liveOpsUser || !m_logger)
        throw Engine::ArgumentNullError("The triggers facade needs the campaigns handler, the user and a logger.");
}

TriggerRequest TriggersFacade::SendTrigger(const std::string& name, const TriggerArguments& arguments) {
    TriggerRequest request = PushTrigger(name, arguments);
    m_sendTriggersRequestHandler->Invoke();
    return request;
}

TriggerRequest TriggersFacade::SendTrigger(const ILiveOpsTrigger& trigger) { return SendTrigger(trigger.Name(), trigger.Arguments()); }

std::vector<TriggerRequest> TriggersFacade::SendTriggers(const TriggerList& triggers) {
    std::vector<TriggerRequest> requests;
    requests.reserve(triggers.size());
    // Null entries are skipped, so the result can be shorter than the input: three entries with a
    // null in the middle give two requests, and positions no longer match.
    for (const auto& trigger : triggers)
        if (trigger) requests.push_back(PushTrigger(trigger->Name(), trigger->Arguments()));
    // One call after the loop covers the whole list. It is made for an empty list too.
    m_sendTriggersRequestHandler->Invoke();
    return requests;
}

void TriggersFacade::SendTriggers() { m_sendTriggersRequestHandler->Invoke(); }

TriggerRequest TriggersFacade::PushTrigger(const std::string& name, const TriggerArguments& arguments) {
    // Starting from an object turns missing arguments into {}, so the queue gets an object, not
    // null.
    Engine::Json json = Engine::Json::object();
    if (arguments)
        for (const auto& [key, value] : *arguments) json[key] = value;
    // Logged first, because the next line moves the JSON away.
    if (m_logger->Enabled()) m_logger->Log("[SVDLiveOps] Trigger \"" + name + "\" -> " + Engine::DumpJson(json));
    return m_liveOpsUser->AddTrigger(name, std::move(json));
}

} // namespace SolVendar::LiveOpsSdk
