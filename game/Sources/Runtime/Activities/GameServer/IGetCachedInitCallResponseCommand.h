#pragma once

#include <memory>
#include <utility>

#include "game/Sources/Runtime/System/SDK/IGetCachedInitCallResponseCommand.h"

namespace Client::Runtime {

// Hands out the response it was given (tests, tools).
class FixedInitCallResponseCommand final : public IGetCachedInitCallResponseCommand {
public:
    explicit FixedInitCallResponseCommand(InitCallResponsePtr response) : m_response(std::move(response)) {}
    InitCallResponsePtr Execute() override { return m_response; }
    Engine::Task<InitCallResponsePtr> ExecuteAsync() override { co_return m_response; }

private:
    InitCallResponsePtr m_response;
};

} // namespace Client::Runtime
