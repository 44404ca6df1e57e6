#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "packages/liveops/Mediators/Receivers.h"

namespace SolVendar::LiveOpsSdk {

// The campaign sender's models raise CreativeModelReceived, then go to the main processor;
// the piggy-bank sender's go to the piggy-bank processor; other senders are ignored.
// Create registers the mediator with both senders.
class CreativeModelReceivedMediator final : public IMediator<CreativeModel> {
public:
    static std::shared_ptr<CreativeModelReceivedMediator> Create(
        std::shared_ptr<ICreativeProcessor> creativeProcessor,
        std::shared_ptr<ICreativeProcessor> piggyBankCreativeProcessor,
        const std::shared_ptr<ICreativeReceiver>& creativesRequestHandler,
        const std::shared_ptr<ICreativeReceiver>& piggyBankCreativesRequestHandler);

    void Notify(const void* sender, std::shared_ptr<CreativeModel> model) override;

    Engine::Event<CreativeModelReceivedMediator&, const std::shared_ptr<CreativeModel>&> CreativeModelReceived;

    CreativeModelReceivedMediator(std::shared_ptr<ICreativeProcessor> creativeProcessor,
                                  std::shared_ptr<ICreativeProcessor> piggyBankCreativeProcessor,
                                  const void* creativesRequestHandler, const void* piggyBankCreativesRequestHandler);

private:
    std::shared_ptr<ICreativeProcessor> m_creativeProcessor;
    std::shared_ptr<ICreativeProcessor> m_piggyBankCreativeProcessor;
    const void* m_creativesRequestHandler;          // identity only
    const void* m_piggyBankCreativesRequestHandler; // identity only
};

// The receiver's models go to its processor; other senders are ignored.
class CreativeModelReceivedProcessorMediator final : public IMediator<CreativeModel> {
public:
    static std::shared_ptr<CreativeModelReceivedProcessorMediator> Create(
        std::shared_ptr<ICreativeProcessor> creativeProcessor, const std::shared_ptr<ICreativeReceiver>& creativeReceiver);

    CreativeModelReceivedProcessorMediator(std::shared_ptr<ICreativeProcessor> creativeProcessor,
                                           const void* creativeReceiver);

    void Notify(const void* sender, std::shared_ptr<CreativeModel> model) override;

private:
    std::shared_ptr<ICreativeProcessor> m_creativeProcessor;
    const void* m_creativeReceiver; // identity only
};

// Keeps the receiver's last response, a null one too; other senders are ignored.
class EventsCurrentReceivedMediator final : public IMediator<EventsCurrentResponse> {
public:
    static std::shared_ptr<EventsCurrentReceivedMediator> Create(const std::shared_ptr<IEventsCurrentReceiver>& eventsCurrentReceiver);

    explicit EventsCurrentReceivedMediator(const void* eventsCurrentReceiver) : m_eventsCurrentReceiver(eventsCurrentReceiver) {}

    void Notify(const void* sender, std::shared_ptr<EventsCurrentResponse> response) override {
        if (sender == m_eventsCurrentReceiver) m_eventsCurrentResponse = std::move(response);
    }
    const std::shared_ptr<LiveOpsSdk::EventsCurrentResponse>& EventsCurrentResponse() const noexcept {
        return m_eventsCurrentResponse;
    }

private:
    const void* m_eventsCurrentReceiver; // identity only
    std::shared_ptr<LiveOpsSdk::EventsCurrentResponse> m_eventsCurrentResponse;
};

} // namespace SolVendar::LiveOpsSdk
