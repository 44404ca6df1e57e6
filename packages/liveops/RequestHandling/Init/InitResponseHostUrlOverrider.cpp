/*
 * Lets an init answer move the client to another base URL. Distribute ignores an unset or empty
 * override, asks Allowed about any other, and changes the client's URL only after a yes.
 */
#include "packages/liveops/RequestHandling/Init/InitResponseHostUrlOverrider.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Net/WebRequest.h"

namespace SolVendar::LiveOpsSdk {

InitResponseHostUrlOverrider::InitResponseHostUrlOverrider(std::shared_ptr<IHttpClient> client,
                                                           std::shared_ptr<ILiveOpsLogger> logger,
                                                           LiveOpsEnvironment environment,
                                                           std::vector<std::string> allowedHosts)
    : m_client(std::move(client)), m_logger(std::move(logger)), m_environment(environment),
      m_allowedHosts(std::move(allowedHosts)) {
    if (!m_client || !m_logger) throw Engine::ArgumentNullError("The host overrider needs a client and a logger.");
    // Hosts are later compared exactly, so the list is lower-cased once here. The cast to unsigned
    // char is needed because tolower is undefined for negative char values.
    for (auto& host : m_allowedHosts)
        for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

void InitResponseHostUrlOverrider::Distribute(const InitResponseWithRequest& response) {
    const auto& debug = response.InitResponse().DebugResponse;
    if (!debug || debug->BaseHostOverride.empty()) return;
    const std::string& url = debug->BaseHostOverride;
    if (!Allowed(url)) {
        m_logger->LogError(fmt::format("[SVDLiveOps] Ignored base_host_override \"{}\"", url));
        return;
    }
    m_client->SetUrl(url);
}

bool InitResponseHostUrlOverrider::Allowed(const std::string& url) const {
    // A std::string can hold a NUL in its middle, where code reading it as a C string would stop.
    // Refusing it keeps the checked URL and the used one the same.
    if (url.find('\0') != std::string::npos || !Engine::IsAllowedWebUrl(url)) return false;
    if (m_environment != LiveOpsEnvironment::Production) return true;
    const auto host = Engine::WebUrlHost(url);
    // Outside Production this point is not reached. The whole host must be equal, so a subdomain
    // of a listed host does not match, and an empty list refuses every override.
    return host && std::find(m_allowedHosts.begin(), m_allowedHosts.end(), *host) != m_allowedHosts.end();
}

} // namespace SolVendar::LiveOpsSdk
