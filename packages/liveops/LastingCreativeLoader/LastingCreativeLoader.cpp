/*
 * Turns campaign answers, stored or new, into the result of one pending request.
 * LoadLastingCreatives records the request, has the distributor replay the stored answer and
 * waits; the request is then answered by the container's loaded handler or by the time-out
 * coroutine, whichever comes first. Both go through Answer, which logs the set and completes the
 * task. Copies of a Pending act on the same request, so a local copy stays usable after m_pending
 * is reset.
 */
#include "packages/liveops/LastingCreativeLoader/LastingCreativeLoader.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Tasks/Delay.h"
#include "packages/liveops/CreativeContainers/LastingCreativeDataCacheProxy.h"
#include "packages/liveops/LastingCreativeLoader/LastingCreativeCacheDistributor.h"
#include "packages/liveops/LastingCreativeLoader/LastingCreativeModelCompilers.h"
#include "packages/liveops/LiveOps/LogText.h"
#include "packages/liveops/RequestHandling/CompositeResponseDistributor.h"

namespace SolVendar::LiveOpsSdk {
namespace {

// A missing creative gives "NONE", in quotes like a real name, so the log line keeps its shape.
std::string Quoted(const std::shared_ptr<Creative>& creative) {
    return "\"" + (creative ? LogText::Escaped(creative->Model().InternalName) : std::string("NONE")) + "\"";
}

// Drops null entries as well as unloaded ones, which is why Answer may dereference each element
// unchecked. Order is kept.
LastingCreativeList LoadedOnly(const LastingCreativeList& lastingCreatives) {
    LastingCreativeList loaded;
    std::copy_if(lastingCreatives.begin(), lastingCreatives.end(), std::back_inserter(loaded),
                 [](const auto& lasting) { return lasting && lasting->IsLoaded(); });
    return loaded;
}

} // namespace

LastingCreativeLoader::LastingCreativeLoader(std::shared_ptr<ILiveOpsLogger> logger)
    : LastingCreativeLoader(std::move(logger), Engine::Runtime::Current().App().PersistentDataPath()) {}

LastingCreativeLoader::LastingCreativeLoader(std::shared_ptr<ILiveOpsLogger> logger, const std::filesystem::path& persistentDataPath)
    : m_logger(std::move(logger)) {
    if (!m_logger) throw Engine::ArgumentNullError("The lasting-creative loader needs a logger.");
    // 1. The container, whose complete sets answer the pending request.
    m_container = std::make_shared<LiveOpsSdk::LastingCreativeContainer>();
    m_loadedConnection = m_container->LastingCreativesLoaded().Connect(
        [this](ILastingCreativeContainer&, const LastingCreativeList& lastingCreatives) {
            // Sets also arrive when nobody has asked, for example from a new campaigns answer;
            // those complete no request.
            if (!m_pending) return;
            // Taken out and reset before answering, so a load started by the resumed caller is not
            // wiped by this handler.
            const Pending pending = std::move(*m_pending);
            m_pending.reset();
            // The time-out coroutine has no access to m_pending and leaves an answered request
            // there; this is where such a leftover is dropped.
            if (pending.source.Task().IsCompleted()) return; // answered at its time-out
            Answer(pending, LoadedOnly(lastingCreatives), *m_logger);
        });
    // 2. The stored answer, seen by the distributor through the proxy.
    m_dataCache = std::make_shared<FileDataCache<std::optional<LiveOpsCampaignsResponse>>>(
        m_logger, persistentDataPath / "LiveOps" / "LastingCreatives.json");
    // Wraps the same cache object that the cache distributor below writes, so a campaigns answer
    // stored there is what a later cached load reads.
    auto proxy = std::make_shared<LastingCreativeDataCacheProxy>(m_dataCache);
    // 3. and 4. The compiler and the distributor.
    m_distributor = std::make_shared<LastingCreativeDistributor>(std::make_shared<LiveOpsLastingCreativeModelCompiler>(), m_container,
                                                                 std::move(proxy), m_logger);
    // 5. The campaigns answer: stored whole (the plain cache), then distributed.
    m_campaignsResponseDistributor = std::make_shared<CompositeResponseDistributor<LiveOpsCampaignsResponse>>(
        std::vector<std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>>>{
            std::make_shared<LastingCreativeCacheDistributor>(m_dataCache), m_distributor});
}

// A request still pending ends cancelled, which also frees the call waiting for it.
LastingCreativeLoader::~LastingCreativeLoader() { CancelPending(); }

void LastingCreativeLoader::CancelPending() {
    if (!m_pending) return;
    // The copy lets m_pending be emptied first, so code resumed by the cancellation finds no
    // pending request. Stopping the time-out before that keeps it from logging an error.
    const Pending pending = *m_pending;
    m_pending.reset();
    pending.timeout->Cancel();
    pending.source.TrySetCanceled();
}

Engine::Task<LastingCreativeList> LastingCreativeLoader::LoadLastingCreatives() {
    if (m_pending) m_pending->timeout->Cancel();
    // Must come before DistributeCachedResponse: the container may report its set during that
    // call, and the handler ignores a set while nothing is pending.
    m_pending.emplace();
    const Pending pending = *m_pending;
    m_distributor->DistributeCachedResponse();
    // No time-out is started when the cached answer has already completed the request, as with an
    // empty set.
    if (!pending.source.Task().IsCompleted())
        AnswerAfterTimeout(pending, m_answerTimeout, m_container, m_logger).Forget();
    co_return co_await pending.source.Task();
}

Engine::Connection LastingCreativeLoader::LastingCreativeModelsAvailable(std::function<void()> handler) {
    // Refused here, because an empty function would otherwise throw only when the event fires.
    if (!handler) throw Engine::ArgumentNullError("A lasting-creative handler is null.");
    return m_distributor->LastingCreativeModelsAvailable.Connect([handler = std::move(handler)](LastingCreativeDistributor&) { handler(); });
}

// Static, with shared ownership of the container and logger, so it can finish without the loader.
Engine::Task<> LastingCreativeLoader::AnswerAfterTimeout(Pending pending, std::chrono::milliseconds timeout,
                                                         std::shared_ptr<LiveOpsSdk::LastingCreativeContainer> container,
                                                         std::shared_ptr<ILiveOpsLogger> logger) {
    try {
        co_await Engine::Delay(timeout, pending.timeout->Token());
    } catch (const Engine::OperationCanceledError&) {
        co_return; // answered in time, replaced, or the runtime ended
    }
    if (pending.source.Task().IsCompleted()) co_return;
    // The set may not exist yet; the answer is then an empty list, logged as 0 of 0. With five in
    // the set and three loaded, the line says 3 of 5.
    const LastingCreativeList* current = container->LastingCreatives();
    const LastingCreativeList loaded = current ? LoadedOnly(*current) : LastingCreativeList();
    logger->LogError(fmt::format("[SVDLiveOps][LastingCreative] Lasting creatives not all loaded after {} ms, answered with {} of {}.",
                                 timeout.count(), loaded.size(), current ? current->size() : 0));
    Answer(pending, loaded, *logger);
}

void LastingCreativeLoader::Answer(const Pending& pending, const LastingCreativeList& lastingCreatives, ILiveOpsLogger& logger) {
    // Ends the waiting time-out when the container answered; when the time-out itself answers, its
    // delay is already over.
    pending.timeout->Cancel();
    logger.Log(fmt::format("[SVDLiveOps][LastingCreative] New lastingCreatives collection loaded, Num LastingCreatives {}",
                           lastingCreatives.size()));
    for (const auto& lasting : lastingCreatives)
        logger.Log("[SVDLiveOps][LastingCreative] LastingCreative loaded, Creative " + Quoted(lasting->Creative()) + ", Icon " +
                   Quoted(lasting->Icon()) + ", ShopCreative " + Quoted(lasting->ShopCreative()));
    // Comes last, so the log lines are written before the waiting caller goes on.
    pending.source.TrySetResult(lastingCreatives);
}

} // namespace SolVendar::LiveOpsSdk
