#pragma once

#include <memory>

#include "packages/platform/GameServer/InitCallResponse.h"

namespace Client::Runtime {

// The init-call response of the run: the one received in this run, else the one cached
// from an earlier run, else null.
class IGetCachedInitCallResponseCommand {
public:
    virtual ~IGetCachedInitCallResponseCommand() = default;
    virtual std::shared_ptr<const SolVendar::GameServer::InitCallResponse> Execute() = 0;
};

// Hands out the response it was given (tests, tools).
class FixedInitCallResponseCommand final : public IGetCachedInitCallResponseCommand {
public:
    explicit FixedInitCallResponseCommand(std::shared_ptr<const SolVendar::GameServer::InitCallResponse> response)
        : m_response(std::move(response)) {}
    std::shared_ptr<const SolVendar::GameServer::InitCallResponse> Execute() override { return m_response; }

private:
    std::shared_ptr<const SolVendar::GameServer::InitCallResponse> m_response;
};

} // namespace Client::Runtime
