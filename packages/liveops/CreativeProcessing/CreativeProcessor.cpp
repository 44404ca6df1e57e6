/*
 * Takes a creative model through its pictures, its file and the building of the creative, and
 * hands the result or the failure to the container. Two queues share the tickets: m_line lets one
 * picture step run at a time, while m_creativeModelsQueue lists a call until its whole turn is
 * over. File downloads may therefore overlap, and turns can end in another order than they began.
 * A creative's close handler later undoes the work by releasing pictures and container entry.
 */
#include "packages/liveops/CreativeProcessing/CreativeProcessor.h"

#include <algorithm>
#include <exception>

#include "engine/Core/Errors.h"
#include "packages/liveops/LiveOps/LogText.h"

namespace SolVendar::LiveOpsSdk {

CreativeProcessor::CreativeProcessor(std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader,
                                     std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                                     std::shared_ptr<ILiveOpsLogger> logger,
                                     std::shared_ptr<ILayoutInteractivityFabric> layoutInteractivityFabric,
                                     std::shared_ptr<ICreativeContainer> creativeContainer, std::shared_ptr<ITime> time,
                                     std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor,
                                     std::shared_ptr<ICreativeInstantiateTemplateFactory> instantiateFactory)
    : m_liveFileDownloader(std::move(liveFileDownloader)), m_liveOpsProcessDelegate(std::move(liveOpsProcessDelegate)),
      m_logger(std::move(logger)), m_layoutInteractivityFabric(std::move(layoutInteractivityFabric)),
      m_creativeContainer(std::move(creativeContainer)), m_time(std::move(time)),
      m_creativeModelProcessor(std::move(creativeModelProcessor)), m_instantiateFactory(std::move(instantiateFactory)) {
    if (!m_liveFileDownloader || !m_liveOpsProcessDelegate || !m_logger || !m_layoutInteractivityFabric || !m_creativeContainer ||
        !m_time || !m_instantiateFactory)
        throw Engine::ArgumentNullError("The creative processor needs all its services (only the model processor may be absent).");
}

Engine::Task<> CreativeProcessor::DownloadCreativeModelAsync(std::shared_ptr<CreativeModel> creativeModel) {
    // Checked before a ticket is taken, so a null model enters neither queue.
    if (!creativeModel) throw Engine::ArgumentNullError("creativeModel");
    const std::uint64_t ticket = m_nextTicket++;
    Engine::TaskCompletionSource<> turn;
    // The copies of turn must share one state: LeaveLine completes the copy in m_line, while this
    // call awaits its own.
    m_creativeModelsQueue.push_back({ticket, creativeModel, turn});
    m_line.push_back({ticket, creativeModel, turn});
    // A ticket that joins an empty line has no predecessor to wake it, so it starts itself.
    if (m_line.size() == 1) turn.TrySetResult();
    co_await turn.Task();

    // The error is kept instead of leaving at once, so that the failure report and the queue
    // cleanup below still run.
    std::exception_ptr error;
    bool created = false;
    bool inLine = true;
    try {
        if (m_creativeModelProcessor) co_await m_creativeModelProcessor->ProcessCreativeModelAsync(creativeModel);
        // Leaving before the download lets the next model's pictures start while this file is
        // still on its way. For tickets 1 and 2, ticket 2 starts once the pictures of 1 are done.
        LeaveLine(ticket);
        inLine = false;
        std::shared_ptr<ILiveOpsFile> file = co_await m_liveFileDownloader->DownloadFileAsync(creativeModel->DownloadFileModel);
        // A null file is logged and reported as a failure, but the call's task still completes
        // without an error.
        if (file) {
            HandleCreativeModel(creativeModel, std::move(file));
            // Set only after the creative has been handed over, so an exception while building or
            // enqueuing it counts as a failure too.
            created = true;
        } else {
            m_logger->LogError("[SVDLiveOps][Creative] Failed to download creative " + LogText::Escaped(creativeModel->InternalName));
        }
    } catch (...) {
        error = std::current_exception();
    }
    // Containers that wait for a number of parts depend on this report; without it their wait
    // would not end.
    if (!created) {
        try {
            m_creativeContainer->ReportFailedCreative(*creativeModel);
        } catch (...) {
            // The first error wins; one raised by the report does not replace it.
            if (!error) error = std::current_exception();
        }
    }
    // Still in line here means the picture step threw. Without this the tickets behind would wait
    // forever.
    if (inLine) LeaveLine(ticket);
    Remove(ticket);
    if (error) std::rethrow_exception(error);
}

void CreativeProcessor::ProcessCreativeModel(std::shared_ptr<CreativeModel> creativeModel) {
    DownloadCreativeModelAsync(std::move(creativeModel)).Forget();
}

std::vector<std::shared_ptr<CreativeModel>> CreativeProcessor::CreativeModelsQueue() const {
    std::vector<std::shared_ptr<CreativeModel>> models;
    models.reserve(m_creativeModelsQueue.size());
    for (const auto& entry : m_creativeModelsQueue) models.push_back(entry.model);
    return models;
}

void CreativeProcessor::HandleCreativeModel(const std::shared_ptr<CreativeModel>& creativeModel,
                                            std::shared_ptr<ILiveOpsFile> liveOpsFile) {
    auto layoutInteractivity = m_layoutInteractivityFabric->CreateLayoutInteractivity(creativeModel);
    auto creative = std::make_shared<Creative>(
        creativeModel, std::move(liveOpsFile),
        Creative::Services{m_liveOpsProcessDelegate, m_logger, std::move(layoutInteractivity), m_time, m_instantiateFactory});

    // Weak: the creative must not keep its container (which holds it) or the pictures alive.
    auto subscription = std::make_shared<Engine::Connection>();
    const std::weak_ptr<ICreativeModelProcessor> modelProcessor = m_creativeModelProcessor;
    const std::weak_ptr<ICreativeContainer> container = m_creativeContainer;
    *subscription = creative->Closed.Connect([subscription, modelProcessor, container](Creative& closed) {
        // The handler reaches its own connection through the shared pointer because it is built
        // before Connect returns that connection.
        subscription->Disconnect();
        // Keeps the creative alive through the rest of the handler, as the container may let go of
        // its last other owner.
        const auto keep = closed.shared_from_this();
        if (const auto processor = modelProcessor.lock()) processor->ReleaseCreativeModel(closed.Model());
        if (const auto owner = container.lock()) owner->ReleaseCreative(keep);
    });
    // Enqueued after the close handler is connected, because a container may raise events from
    // inside this call and their handlers may already close the creative.
    m_creativeContainer->EnqueueCreative(std::move(creative));
}

// Looks up the ticket, not the model, because one model can be queued twice; the entry may also
// sit anywhere in the queue.
void CreativeProcessor::Remove(std::uint64_t ticket) {
    const auto it = std::find_if(m_creativeModelsQueue.begin(), m_creativeModelsQueue.end(),
                                 [ticket](const Ticket& entry) { return entry.id == ticket; });
    if (it != m_creativeModelsQueue.end()) m_creativeModelsQueue.erase(it);
}

void CreativeProcessor::LeaveLine(std::uint64_t ticket) {
    const auto it = std::find_if(m_line.begin(), m_line.end(), [ticket](const Ticket& entry) { return entry.id == ticket; });
    if (it == m_line.end()) return;
    // Taken before the erase, which invalidates the iterator. With 5, 6, 7 in line, 5 leaving
    // starts 6; if 6 left first, nobody would be woken, as the turn of 5 still runs.
    const bool wasHead = it == m_line.begin();
    m_line.erase(it);
    if (wasHead && !m_line.empty()) m_line.front().turn.TrySetResult();
}

} // namespace SolVendar::LiveOpsSdk
