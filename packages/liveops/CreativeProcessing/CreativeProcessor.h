#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/liveops/CreativeContainers/ICreativeContainer.h"
#include "packages/liveops/CreativeProcessing/ICreativeModelProcessor.h"
#include "packages/liveops/Downloading/ILiveOpsFileDownloader.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/LiveOps/ILiveOpsProcessDelegate.h"
#include "packages/liveops/Mediators/Receivers.h"
#include "packages/liveops/Popup/ICreativeInstantiateTemplateFactory.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivityFabric.h"
#include "packages/liveops/Trigger/ITime.h"

namespace SolVendar::LiveOpsSdk {

// Turns creative models into ready creatives of one container.
// - Each DownloadCreativeModelAsync call takes its own ticket at the back of a first-in
//   first-out line and waits until its ticket is at the head, so the same model notified
//   twice runs two turns, one after the other.
// - A turn: the model processor's pictures (when there is one), in the line; then, having
//   left the line, the file (the file downloader keeps the files of one host in order, so a
//   host that never answers holds up only its own creatives); with a file a creative is built
//   with the fabric's interactivity and enqueued; without one
//   "[SVDLiveOps][Creative] Failed to download creative <internal name>" is logged.
// - A turn without a creative (no file, or an error) is reported to the container through
//   ReportFailedCreative. The ticket leaves the queue whatever happened; the call's task
//   then completes, with the error if one was raised.
// - When a creative closes (the first time only): its pictures are released through the
//   model processor and the creative is released from the container.
// The processor must outlive its calls.
class CreativeProcessor final : public ICreativeProcessor {
public:
    CreativeProcessor(std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader,
                      std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ILiveOpsLogger> logger,
                      std::shared_ptr<ILayoutInteractivityFabric> layoutInteractivityFabric,
                      std::shared_ptr<ICreativeContainer> creativeContainer, std::shared_ptr<ITime> time,
                      std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor,
                      std::shared_ptr<ICreativeInstantiateTemplateFactory> instantiateFactory);

    Engine::Task<> DownloadCreativeModelAsync(std::shared_ptr<CreativeModel> creativeModel) override;
    // Starts a turn without waiting for it.
    void ProcessCreativeModel(std::shared_ptr<CreativeModel> creativeModel);

    // The models whose turn has not ended, in arrival order.
    std::vector<std::shared_ptr<CreativeModel>> CreativeModelsQueue() const;
    std::size_t QueueLength() const noexcept { return m_creativeModelsQueue.size(); }

private:
    struct Ticket {
        std::uint64_t id;
        std::shared_ptr<CreativeModel> model;
        Engine::TaskCompletionSource<> turn;
    };
    void HandleCreativeModel(const std::shared_ptr<CreativeModel>& creativeModel, std::shared_ptr<ILiveOpsFile> liveOpsFile);
    void Remove(std::uint64_t ticket);
    // Lets the next ticket of the line take its turn once `ticket` has left it.
    void LeaveLine(std::uint64_t ticket);

    std::shared_ptr<ILiveOpsFileDownloader> m_liveFileDownloader;
    std::shared_ptr<ILiveOpsProcessDelegate> m_liveOpsProcessDelegate;
    std::shared_ptr<ILiveOpsLogger> m_logger;
    std::shared_ptr<ILayoutInteractivityFabric> m_layoutInteractivityFabric;
    std::shared_ptr<ICreativeContainer> m_creativeContainer;
    std::shared_ptr<ITime> m_time;
    std::shared_ptr<ICreativeModelProcessor> m_creativeModelProcessor; // may be null
    std::shared_ptr<ICreativeInstantiateTemplateFactory> m_instantiateFactory;
    std::deque<Ticket> m_creativeModelsQueue;
    // The tickets still in the line (their pictures not yet processed); the head's turn runs.
    std::deque<Ticket> m_line;
    std::uint64_t m_nextTicket = 1;
};

} // namespace SolVendar::LiveOpsSdk
