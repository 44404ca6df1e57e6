#include "packages/liveops/Network/ServerAccessMonitorHttpClientProxy.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

ServerAccessMonitorHttpClientProxy::ServerAccessMonitorHttpClientProxy(std::shared_ptr<IHttpClient> httpClient,
                                                                       std::shared_ptr<IServerAccessMonitor> serverAccessMonitor)
    : m_httpClient(std::move(httpClient)), m_serverAccessMonitor(std::move(serverAccessMonitor)) {
    if (!m_httpClient || !m_serverAccessMonitor) throw Engine::ArgumentNullError("The proxy needs a client and a monitor.");
}

Engine::Task<> ServerAccessMonitorHttpClientProxy::SendCallAsync(std::string path, HttpMethod method, HttpCall& call) {
    co_await m_httpClient->SendCallAsync(std::move(path), method, call);
    m_serverAccessMonitor->SetServerAccessed(call.response.IsSuccessful());
}

} // namespace SolVendar::LiveOpsSdk
