/*
 * Turns the outcome of opening chests into one notification on whichever mediator was set last.
 */
#pragma once

#include <memory>
#include <optional>

#include "packages/liveops/Mediators/Receivers.h"
#include "packages/liveops/RequestHandling/IResponseDistributor.h"

namespace SolVendar::LiveOpsSdk {

// A chests answer (none after a failure) to its mediator.
class OpenChestResponseDistributor final : public IResponseDistributor<std::optional<EventsCurrentResponse>>,
                                           public IEventsCurrentReceiver {
public:
    void SetEventsCurrentReceivedMediator(std::shared_ptr<IMediator<EventsCurrentResponse>> mediator) override {
        m_mediator = std::move(mediator);
    }
    void Distribute(const std::optional<EventsCurrentResponse>& response) override {
        // Without a mediator the answer is dropped. An empty response is passed on as a null
        // pointer, so receivers tell a failure by null; otherwise they get a new shared copy that
        // does not depend on the caller's response.
        if (m_mediator) m_mediator->Notify(SenderOf(this), response ? std::make_shared<EventsCurrentResponse>(*response) : nullptr);
    }

private:
    std::shared_ptr<IMediator<EventsCurrentResponse>> m_mediator;
};

} // namespace SolVendar::LiveOpsSdk
