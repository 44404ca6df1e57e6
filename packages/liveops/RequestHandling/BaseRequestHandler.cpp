/*
 * Runs a request under a token that other handlers can wait on. Run drops the call, waits or goes
 * on according to the request order, then holds the token while it awaits the blocking tokens and
 * HandleAsync.
 */
#include "packages/liveops/RequestHandling/BaseRequestHandler.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {
namespace {

// Frees the token however the run ends.
class FreeOnExit final {
public:
    explicit FreeOnExit(std::shared_ptr<RequestToken> token) : m_token(std::move(token)) {}
    ~FreeOnExit() { m_token->SetFree(); }
    FreeOnExit(const FreeOnExit&) = delete;
    FreeOnExit& operator=(const FreeOnExit&) = delete;

private:
    std::shared_ptr<RequestToken> m_token;
};

} // namespace

BaseRequestHandler::BaseRequestHandler(bool completed, RequestOrder requestOrder,
                                       std::shared_ptr<ILiveOpsLogger> liveOpsLogger, std::shared_ptr<IHttpClient> client)
    : m_requestToken(std::make_shared<LiveOpsSdk::RequestToken>(completed)), m_requestOrder(requestOrder),
      m_liveOpsLogger(std::move(liveOpsLogger)), m_client(std::move(client)) {
    if (!m_liveOpsLogger) throw Engine::ArgumentNullError("A request handler needs a logger.");
}

void BaseRequestHandler::AddBlockingRequestToken(std::shared_ptr<LiveOpsSdk::RequestToken> token) {
    if (!token) throw Engine::ArgumentNullError("A blocking request token is null.");
    m_blockingRequestTokens.push_back(std::move(token));
}

void BaseRequestHandler::Invoke() { InvokeAsync().Forget(); }

// shared_from_this throws std::bad_weak_ptr when no shared_ptr owns the handler.
Engine::Task<> BaseRequestHandler::InvokeAsync() { return Run(shared_from_this()); }

// Static with the pointer by value: the coroutine frame then owns the handler, where a member
// coroutine would keep a bare this.
Engine::Task<> BaseRequestHandler::Run(std::shared_ptr<BaseRequestHandler> self) {
    const auto token = self->m_requestToken;
    if (self->m_requestOrder == RequestOrder::Interruption && !token->Free()) co_return;
    if (self->m_requestOrder == RequestOrder::Waiting)
        while (!token->Free()) co_await token->Task();
    token->SetBusy();
    // Made after the checks above, so a dropped run doesn't free a token that another run holds.
    FreeOnExit free(token);
    // A copy, because a token added while this run is suspended could reallocate the member vector
    // and break the loop; it counts from the next run.
    const auto blocking = self->m_blockingRequestTokens;
    for (const auto& blocker : blocking) co_await blocker->Task();
    co_await self->HandleAsync();
}

} // namespace SolVendar::LiveOpsSdk
