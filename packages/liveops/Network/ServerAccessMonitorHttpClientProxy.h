#pragma once

#include <memory>

#include "packages/liveops/Network/IHttpClient.h"
#include "packages/liveops/Network/IServerAccessMonitor.h"

namespace SolVendar::LiveOpsSdk {

// The wrapped client, with the monitor told IsSuccessful after every call that returned
// (before its caller resumes). A call that faults reports nothing. Url is the wrapped one.
class ServerAccessMonitorHttpClientProxy final : public IHttpClient {
public:
    ServerAccessMonitorHttpClientProxy(std::shared_ptr<IHttpClient> httpClient, std::shared_ptr<IServerAccessMonitor> serverAccessMonitor);

    std::optional<std::string> Url() const override { return m_httpClient->Url(); }
    void SetUrl(std::optional<std::string> url) override { m_httpClient->SetUrl(std::move(url)); }

    Engine::Task<> SendCallAsync(std::string path, HttpMethod method, HttpCall& call) override;

private:
    std::shared_ptr<IHttpClient> m_httpClient;
    std::shared_ptr<IServerAccessMonitor> m_serverAccessMonitor;
};

} // namespace SolVendar::LiveOpsSdk
