#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/liveops/CreativeContainers/LastingCreativeContainer.h"
#include "packages/liveops/DataCaching/FileDataCache.h"
#include "packages/liveops/LastingCreativeLoader/ILastingCreativeLoader.h"
#include "packages/liveops/LastingCreativeLoader/LastingCreativeDistributor.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Mediators/Receivers.h"
#include "packages/liveops/RequestHandling/IResponseDistributor.h"

namespace SolVendar::LiveOpsSdk {

// A request waiting for its set and the cancellation of its time-out.
struct LastingCreativeLoaderPending {
    Engine::TaskCompletionSource<LastingCreativeList> source;
    std::shared_ptr<Engine::CancellationTokenSource> timeout = std::make_shared<Engine::CancellationTokenSource>();
};

// Owns the lasting container, the stored answer "/LiveOps/LastingCreatives.json", the lasting
// distributor and the campaigns composite [cache distributor, lasting distributor].
// - LoadLastingCreatives: one pending request (a newer call replaces it), then
//   DistributeCachedResponse; answered when the container reports its set (an empty set at
//   once), with the lasting creatives of the set that are loaded.
// - A request still pending after AnswerTimeout is answered with the lasting creatives of the
//   current set that are loaded, so one part that never arrives holds up nothing.
// - Every answered set logs its count and one line per lasting creative.
// Destroyed with a request pending, that request ends cancelled. Not copyable: the
// container's handler refers to it.
class LastingCreativeLoader final : public ILastingCreativeLoader {
public:
    static constexpr const char* LastingCreativesResponseCacheFilePath = "/LiveOps/LastingCreatives.json";
    static constexpr std::chrono::milliseconds DefaultAnswerTimeout{60'000};

    // The current runtime's persistent-data folder.
    explicit LastingCreativeLoader(std::shared_ptr<ILiveOpsLogger> logger);
    LastingCreativeLoader(std::shared_ptr<ILiveOpsLogger> logger, const std::filesystem::path& persistentDataPath);
    ~LastingCreativeLoader() override;
    LastingCreativeLoader(const LastingCreativeLoader&) = delete;
    LastingCreativeLoader& operator=(const LastingCreativeLoader&) = delete;

    Engine::Task<LastingCreativeList> LoadLastingCreatives() override;
    Engine::Connection LastingCreativeModelsAvailable(std::function<void()> handler) override;
    // Ends a pending request cancelled, with its time-out: what waits for it lets go of it.
    void CancelPending();

    const std::shared_ptr<LiveOpsSdk::LastingCreativeContainer>& LastingCreativeContainer() const noexcept { return m_container; }
    // The receiver the lasting creatives' processor mediator listens to.
    std::shared_ptr<ICreativeReceiver> CreativeReceiver() const noexcept { return m_distributor; }
    const std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>>& CampaignsResponseDistributor() const noexcept {
        return m_campaignsResponseDistributor;
    }
    const std::shared_ptr<LastingCreativeDistributor>& Distributor() const noexcept { return m_distributor; }

    std::chrono::milliseconds AnswerTimeout() const noexcept { return m_answerTimeout; }
    void SetAnswerTimeout(std::chrono::milliseconds timeout) noexcept { m_answerTimeout = timeout; }

private:
    using Pending = LastingCreativeLoaderPending;
    static Engine::Task<> AnswerAfterTimeout(Pending pending, std::chrono::milliseconds timeout,
                                             std::shared_ptr<LiveOpsSdk::LastingCreativeContainer> container,
                                             std::shared_ptr<ILiveOpsLogger> logger);
    static void Answer(const Pending& pending, const LastingCreativeList& lastingCreatives, ILiveOpsLogger& logger);

    std::shared_ptr<ILiveOpsLogger> m_logger;
    std::shared_ptr<LiveOpsSdk::LastingCreativeContainer> m_container;
    std::shared_ptr<FileDataCache<std::optional<LiveOpsCampaignsResponse>>> m_dataCache;
    std::shared_ptr<LastingCreativeDistributor> m_distributor;
    std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>> m_campaignsResponseDistributor;
    std::optional<Pending> m_pending;
    std::chrono::milliseconds m_answerTimeout = DefaultAnswerTimeout;
    Engine::Connection m_loadedConnection;
};

} // namespace SolVendar::LiveOpsSdk
